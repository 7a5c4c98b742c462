// XML trees under keys: the element walk, what is dropped, the first tree under a key staying,
// the serialized form and its damage checks, and the component's life.
#include "scenekit/GXML.h"

#include "tests/scenekit/AssetDirFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace quiz::test {
namespace {

// The tree as text: name[attr=value](children), with the listed attributes when present.
std::string shape(const GXML::Node* n, const std::vector<std::string>& attrNames = {}) {
    if (!n) return "null";
    std::string out = n->getName();
    for (const std::string& a : attrNames)
        if (const std::string* v = n->getAttribute(a)) out += "[" + a + "=" + *v + "]";
    if (n->getChildCount() == 0) return out;
    out += "(";
    for (int i = 0; i < n->getChildCount(); ++i) {
        if (i) out += ",";
        // Checks the link back to the parent at every node visited, so each test that compares a
        // shape also tests the parents. The walk recurses and is meant for small trees; the very
        // deep one is walked in a loop.
        EXPECT_EQ(n->getChild(i)->getParent(), n);
        out += shape(n->getChild(i), attrNames);
    }
    return out + ")";
}

class GXMLTest : public AssetDirFixture {};

TEST_F(GXMLTest, RootWithTwoChildrenTheSecondSelfClosing) {
    ASSERT_TRUE(
        GXML::AddXMLData("menu", "<?xml version=\"1.0\"?><menu><item>Start</item><sep width=\"2\"/></menu>"));
    std::shared_ptr<GXML::Node> root = GXML::GetXMLData("menu");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "menu");
    EXPECT_EQ(root->getParent(), nullptr);
    ASSERT_EQ(root->getChildCount(), 2);
    EXPECT_EQ(root->getChild(0)->getName(), "item");
    EXPECT_EQ(root->getChild(0)->getChildCount(), 0); // its text is not kept
    const GXML::Node* sep = root->getChild(1);
    EXPECT_EQ(sep->getName(), "sep");
    EXPECT_EQ(sep->getAttributeCount(), 1);
    ASSERT_TRUE(sep->getAttribute("width"));
    EXPECT_EQ(*sep->getAttribute("width"), "2");
    EXPECT_EQ(sep->getAttribute("height"), nullptr);
    EXPECT_EQ(sep->getChildCount(), 0);
    // An index past the end or below zero gives null, as a missing attribute does.
    EXPECT_EQ(root->getChild(2), nullptr);
    EXPECT_EQ(root->getChild(-1), nullptr);
}

TEST_F(GXMLTest, CursorFollowsNestingAndSkipsEverythingButElements) {
    // Each kind of node that is not an element stands between elements here. If the walk failed to
    // step back after the self-closing a, then b would end up inside it; d(e) followed by f asks
    // for two levels of stepping back.
    const char* xml = R"(<r a="1">
        <!-- a comment <x/> -->
        <a/>
        text <![CDATA[<notAnElement/>]]>
        <b k="v &amp; w"><c/><?pi data?><d><e/></d></b>
        <f x="1" y="2"/>
    </r>)";
    ASSERT_TRUE(GXML::AddXMLData("k", xml));
    const auto root = GXML::GetXMLData("k");
    EXPECT_EQ(shape(root.get(), {"a", "k", "x"}), "r[a=1](a,b[k=v & w](c,d(e)),f[x=1])");
    // The shape prints only the attributes it was asked for, so y of the third child shows up in
    // the count alone.
    EXPECT_EQ(root->getChild(2)->getAttributeCount(), 2);
}

TEST_F(GXMLTest, TextThatIsNotWellFormedAddsNothing) {
    // In turn: no root at all (twice), an unclosed element, a wrong closing name, two roots, bare
    // text, an unquoted value, and an entity and end tag both cut short.
    for (const char* bad :
         {"", "   ", "<a>", "<a></b>", "<a/><b/>", "loose text", "<a x=1/>", "<a>&bogus</a"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(GXML::AddXMLData("bad", bad));
        // A taken key also makes AddXMLData return false, so this check is what shows that the
        // earlier bad texts left nothing behind under the shared key.
        EXPECT_FALSE(GXML::GetXMLData("bad"));
    }
    EXPECT_TRUE(e().log().contains("GXML: XML under key [bad] is not well formed"));
}

TEST_F(GXMLTest, DocumentTypeEntitiesAreNeverExpanded) {
    // The file really exists, so its text staying out of the tree cannot be put down to a failed
    // lookup.
    writeAsset("secret.txt", "TOP SECRET");
    const std::string xml = "<!DOCTYPE r [<!ENTITY lol \"lollollol\"><!ENTITY ext SYSTEM \"" +
                            (dir / "secret.txt").string() + "\">]><r a=\"&lol;\" b=\"&ext;\"/>";
    ASSERT_TRUE(GXML::AddXMLData("dtd", xml));
    const auto root = GXML::GetXMLData("dtd");
    for (const char* name : {"a", "b"}) {
        const std::string* v = root->getAttribute(name);
        // The attribute has to be there, so that the two checks below judge a real value and not a
        // missing one.
        ASSERT_TRUE(v);
        EXPECT_EQ(v->find("lollol"), std::string::npos);
        EXPECT_EQ(v->find("SECRET"), std::string::npos);
    }
}

TEST_F(GXMLTest, FirstTreeUnderAKeyStaysAndRemovalIsByKey) {
    ASSERT_TRUE(GXML::AddXMLData("k", "<first/>"));
    EXPECT_FALSE(GXML::AddXMLData("k", "<second/>"));
    // An empty node serializes to valid bytes, so this refusal is due to the key being taken.
    EXPECT_FALSE(GXML::AddSerializeXMLData("k", GXML::Node().serialize()));
    EXPECT_EQ(GXML::GetXMLData("k")->getName(), "first");
    // The shared pointer is a second owner: removing the key drops only the table's share.
    const auto held = GXML::GetXMLData("k");
    GXML::RemoveXMLData("k");
    EXPECT_FALSE(GXML::GetXMLData("k"));
    EXPECT_EQ(held->getName(), "first"); // a holder keeps its tree alive
}

TEST_F(GXMLTest, SerializedTreeComesBackWhole) {
    // The root has no name, so the expected shape starts directly with its attribute.
    GXML::Node root;
    root.addAttribute("version", "3");
    GXML::Node* a = root.addChild("a");
    a->addAttribute("name", "\xE6\x97\xA5\xE6\x9C\xAC"); // UTF-8 survives
    // An empty value must stay distinct from a missing attribute: shape prints [empty=] for the
    // first and nothing for the second.
    a->addAttribute("empty", "");
    a->addChild("a1")->addChild("a11");
    root.addChild("b");
    const std::string bytes = root.serialize();

    ASSERT_TRUE(GXML::AddSerializeXMLData("tree", bytes));
    const auto back = GXML::GetXMLData("tree");
    EXPECT_EQ(shape(back.get(), {"version", "name", "empty"}),
              "[version=3](a[name=\xE6\x97\xA5\xE6\x9C\xAC][empty=](a1(a11)),b)");
    EXPECT_EQ(back->getChild(0)->getAttributeCount(), 2);
}

TEST_F(GXMLTest, DamagedSerializedBytesAreRefused) {
    GXML::Node root;
    root.addChild("a")->addAttribute("k", "v");
    root.addChild("b");
    const std::string bytes = root.serialize();
    // Every proper prefix is tried, from no bytes up to all but the last, so a cut inside any
    // field has to be noticed.
    for (size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(GXML::Node::deserialize(bytes.substr(0, n))) << n;
    // Left-over bytes after a complete tree count as damage too.
    EXPECT_FALSE(GXML::Node::deserialize(bytes + "x"));
    std::string wrongMagic = bytes;
    wrongMagic[0] = 'X';
    EXPECT_FALSE(GXML::Node::deserialize(wrongMagic));
    // A child count far beyond the data must not be trusted.
    std::string huge = bytes;
    // The node b is written last and has no children, so the final four bytes are its child count.
    // Read low byte first, the new value is 2147483647, with no data behind it.
    huge.replace(huge.size() - 4, 4, "\xff\xff\xff\x7f");
    EXPECT_FALSE(GXML::Node::deserialize(huge));

    EXPECT_FALSE(GXML::AddSerializeXMLData("k", "GXN"));
    EXPECT_TRUE(e().log().contains("GXML: serialized data under key [k] is damaged"));
}

TEST_F(GXMLTest, VeryDeepTreesNeedNoRecursion) {
    // With one call per level, 200000 levels could exhaust the stack, so parsing, serializing,
    // reading back and freeing all have to work without recursion.
    constexpr int depth = 200000;
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<n>";
    for (int i = 0; i < depth; ++i) xml += "</n>";
    ASSERT_TRUE(GXML::AddXMLData("deep", xml));
    const std::string bytes = GXML::GetXMLData("deep")->serialize();
    ASSERT_TRUE(GXML::AddSerializeXMLData("copy", bytes));
    // The temporary shared pointer is gone after this line; the raw pointer stays good because the
    // table keeps the tree until RemoveXMLData.
    const GXML::Node* n = GXML::GetXMLData("copy").get();
    int levels = 1;
    while (n->getChildCount() == 1) {
        n = n->getChild(0);
        ++levels;
    }
    EXPECT_EQ(levels, depth);
    // Nobody else holds the trees, so these two calls run the destruction of the deep chains
    // inside the test.
    GXML::RemoveXMLData("deep");
    GXML::RemoveXMLData("copy");
}

class GXMLComponentTest : public AssetDirFixture {
protected:
    // The entries are filled in before the batch ends, because the component loads them when it
    // wakes. Outside a batch it could wake with an empty list.
    GXML* addComponent(const std::string& name, std::vector<GXML::XMLData> datas) {
        e().beginBatch();
        GXML* c = e().createObject(name)->addComponent<GXML>();
        c->xmlDatas = std::move(datas);
        e().endBatch();
        return c;
    }
};

TEST_F(GXMLComponentTest, LoadsItsEntriesWhenCreatedAndRemovesThemWhenDestroyed) {
    writeAsset("menu.xml", "<menu><item/></menu>");
    GXML::Node tree;
    // The child has another name than the one in menu.xml, so the test can tell which of the two
    // sources was used.
    tree.addChild("fromBytes");
    writeAsset("menu.bytes", tree.serialize());
    GXML* c = addComponent(
        "Data", {{"plain", "menu", ""}, {"packed", "menu", "menu.bytes"}, {"lost", "nothing", ""}});
    ASSERT_TRUE(GXML::GetXMLData("plain"));
    EXPECT_EQ(GXML::GetXMLData("plain")->getName(), "menu");
    ASSERT_TRUE(GXML::GetXMLData("packed")); // the serialized form wins over the XML
    EXPECT_EQ(GXML::GetXMLData("packed")->getChild(0)->getName(), "fromBytes");
    // An entry without a resource is logged and skipped; the other entries of the same component
    // still load.
    EXPECT_TRUE(e().log().contains("GXML: no resource [nothing] for key [lost]"));

    // Destroys the component alone and not its object; the keys must go all the same.
    e().destroy(c);
    frame();
    EXPECT_FALSE(GXML::GetXMLData("plain"));
    EXPECT_FALSE(GXML::GetXMLData("packed"));
}

TEST_F(GXMLComponentTest, ALaterComponentNeitherReplacesNorTakesAwayAnEarlierKey) {
    writeAsset("one.xml", "<one/>");
    writeAsset("two.xml", "<two/>");
    GXML* first = addComponent("First", {{"shared", "one", ""}});
    GXML* second = addComponent("Second", {{"shared", "two", ""}, {"own", "two", ""}});
    EXPECT_EQ(GXML::GetXMLData("shared")->getName(), "one");

    // The second component never got "shared", since the key was taken, so its end must remove
    // only "own". Removing each listed key would take the first component's tree away.
    e().destroy(&second->object());
    frame();
    ASSERT_TRUE(GXML::GetXMLData("shared"));
    EXPECT_EQ(GXML::GetXMLData("shared")->getName(), "one");
    EXPECT_FALSE(GXML::GetXMLData("own"));

    e().destroy(first);
    frame();
    EXPECT_FALSE(GXML::GetXMLData("shared"));
}

TEST_F(GXMLComponentTest, TreesDoNotOutliveTheEngine) {
    ASSERT_TRUE(GXML::AddXMLData("k", "<a/>"));
    // The trees are reached through static calls, so without a clean-up tied to the engine they
    // would leak from one test into the next.
    engine = std::make_unique<eng::Engine>(headlessConfig());
    EXPECT_FALSE(GXML::GetXMLData("k"));
}

} // namespace
} // namespace quiz::test
