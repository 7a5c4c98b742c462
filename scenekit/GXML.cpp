/*
 * Turns XML text or serialized bytes into Node trees and keeps them in one table shared by the
 * process. At awake each listed resource is loaded and parsed by one of the two add functions, and
 * the component remembers the trees it added so that onDestroy removes just those. Trees are
 * walked with explicit stacks or a cursor instead of recursion, so nesting depth does not use up
 * the call stack. The byte reader checks lengths and counts before using them.
 */
#include "scenekit/GXML.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Resources.h"

#include <cstdint>
#include <pugixml.hpp>
#include <utility>

std::unique_ptr<GXML::XmlDataBase> GXML::XmlDataBase::database;

namespace {

eng::ResetRegistry::Hook resetXml([] { GXML::XmlDataBase::reset(); });

// The static add functions can be called with no engine running; the message is then dropped.
void logLine(const std::string& line) {
    if (eng::Engine::currentOrNull()) eng::Log::write(line);
}

constexpr std::string_view kMagic = "GXN\x01";
// The smallest node record: name length, attribute count and child count.
constexpr size_t kMinNodeBytes = 12;

// Writes the lowest byte first whatever the machine's own byte order: 258 becomes 02 01 00 00.
// ByteReader::u32 reads the same order.
void putU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void putStr(std::string& out, const std::string& s) {
    putU32(out, static_cast<uint32_t>(s.size()));
    out += s;
}

// Bounds-checked reads over untrusted bytes.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}
    bool u32(uint32_t& v) {
        if (rest_.size() < 4) return false;
        v = 0;
        // The step through unsigned char matters where char is signed: a byte of 0xff would
        // otherwise widen to 0xffffffff and overwrite the higher bytes.
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<unsigned char>(rest_[i])) << (8 * i);
        rest_.remove_prefix(4);
        return true;
    }
    bool str(std::string& s) {
        uint32_t n = 0;
        // The length is compared with what is left before anything is copied, so a false length
        // cannot cause a large allocation.
        if (!u32(n) || rest_.size() < n) return false;
        s.assign(rest_.substr(0, n));
        rest_.remove_prefix(n);
        return true;
    }
    size_t remaining() const { return rest_.size(); }

private:
    std::string_view rest_;
};

bool readNodeHead(ByteReader& in, GXML::Node& node, uint32_t& childCount) {
    uint32_t attrCount = 0;
    // An attribute takes at least 8 bytes, two lengths with empty strings. With 20 bytes left a
    // count above 2 is refused before the loop starts.
    if (!in.u32(attrCount) || attrCount > in.remaining() / 8) return false;
    for (uint32_t i = 0; i < attrCount; ++i) {
        std::string name, value;
        if (!in.str(name) || !in.str(value)) return false;
        node.addAttribute(std::move(name), std::move(value));
    }
    // The same bound for children: with 30 bytes left at most 2 records of 12 bytes can follow.
    return in.u32(childCount) && childCount <= in.remaining() / kMinNodeBytes;
}

void addAttributes(GXML::Node& node, const pugi::xml_node& element) {
    for (const pugi::xml_attribute& a : element.attributes()) node.addAttribute(a.name(), a.value());
}

// One root element and nothing but markup around it, as a well-formed document has.
bool wellFormed(const pugi::xml_parse_result& result, const pugi::xml_document& doc) {
    if (!result) return false;
    int elements = 0;
    for (const pugi::xml_node& n : doc.children()) {
        if (n.type() == pugi::node_element) ++elements;
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) return false;
    }
    // Two elements side by side, as in <a/><b/>, give a count of 2 and are refused, as is a
    // document with no element.
    return elements == 1;
}

} // namespace

GXML::Node::Node(const pugi::xml_document& reader) { parseXMLData(reader); }

GXML::Node::~Node() {
    // Deep trees are freed without recursion.
    std::vector<std::unique_ptr<Node>> pending = std::move(childNodes);
    while (!pending.empty()) {
        std::unique_ptr<Node> n = std::move(pending.back());
        pending.pop_back();
        for (auto& c : n->childNodes) pending.push_back(std::move(c));
        // The moved-from pointers are null but still in the vector. Without this clear, the
        // destructor of n would put them on its own pending list and dereference them.
        n->childNodes.clear();
    }
}

const std::string* GXML::Node::getAttribute(const std::string& key) const {
    const auto it = attributes.find(key);
    return it == attributes.end() ? nullptr : &it->second;
}

GXML::Node* GXML::Node::getChild(int index) const {
    return index >= 0 && index < getChildCount() ? childNodes[index].get() : nullptr;
}

GXML::Node* GXML::Node::addChild(std::string name) {
    auto child = std::make_unique<Node>();
    child->nodeName = std::move(name);
    child->parent = this;
    childNodes.push_back(std::move(child));
    // Children are held by pointer, so this address stays valid when the vector grows. The parent
    // links and the stack in deserialize depend on that.
    return childNodes.back().get();
}

void GXML::Node::addAttribute(std::string attrName, std::string attrValue) {
    // A repeated name overwrites the earlier value, so the last one counts.
    attributes.insert_or_assign(std::move(attrName), std::move(attrValue));
}

void GXML::Node::parseXMLData(const pugi::xml_document& reader) {
    const pugi::xml_node root = reader.document_element();
    if (!root) return;
    nodeName = root.name();
    addAttributes(*this, root);
    // Walks the elements in document order with a cursor, without recursion: text, comments and
    // processing instructions are passed over.
    Node* cursor = this;
    pugi::xml_node x = root.first_child();
    while (x) {
        if (x.type() == pugi::node_element) {
            Node* child = cursor->addChild(x.name());
            addAttributes(*child, x);
            // Invariant: cursor is the node made for the parent of x. Going down therefore moves
            // both, even if the first child is only text.
            if (x.first_child()) {
                cursor = child;
                x = x.first_child();
                continue;
            }
        }
        // Climbs until an element with a next sibling is found, moving cursor up in step. In
        // <a><b><c/></b><d/></a>, after c the walk returns to b with cursor at a, then adds d
        // under a. Stopping at the root keeps the walk from going on to nodes that follow it in
        // the document.
        while (!x.next_sibling()) {
            x = x.parent();
            if (x == root) return;
            cursor = cursor->parent;
        }
        x = x.next_sibling();
    }
}

std::string GXML::Node::serialize() const {
    std::string out(kMagic);
    std::vector<const Node*> pending{this};
    while (!pending.empty()) {
        const Node* n = pending.back();
        pending.pop_back();
        putStr(out, n->nodeName);
        putU32(out, static_cast<uint32_t>(n->attributes.size()));
        // The map has no fixed order, so equal trees may give different bytes; compare trees
        // rather than their serialized forms.
        for (const auto& [name, value] : n->attributes) {
            putStr(out, name);
            putStr(out, value);
        }
        putU32(out, static_cast<uint32_t>(n->childNodes.size()));
        // Pushed last to first, so that the first child is popped next and its whole subtree is
        // written before its sibling. deserialize expects this parent-first order.
        for (auto it = n->childNodes.rbegin(); it != n->childNodes.rend(); ++it) pending.push_back(it->get());
    }
    return out;
}

std::unique_ptr<GXML::Node> GXML::Node::deserialize(std::string_view bytes) {
    if (!bytes.starts_with(kMagic)) return nullptr;
    ByteReader in(bytes.substr(kMagic.size()));
    auto root = std::make_unique<Node>();
    uint32_t rootChildren = 0;
    if (!in.str(root->nodeName) || !readNodeHead(in, *root, rootChildren)) return nullptr;
    // Each entry: a node and how many of its children are still to be read.
    std::vector<std::pair<Node*, uint32_t>> open{{root.get(), rootChildren}};
    while (!open.empty()) {
        if (open.back().second == 0) {
            open.pop_back();
            continue;
        }
        // Counted down before emplace_back below, which may move the entries. For a root with two
        // children, the first having one, the stack goes (root,2), then (root,1)(a,1), then
        // (root,1)(a,0)(b,0); the finished entries are popped and the root's second child is read.
        --open.back().second;
        std::string name;
        uint32_t children = 0;
        if (!in.str(name)) return nullptr;
        Node* child = open.back().first->addChild(std::move(name));
        if (!readNodeHead(in, *child, children)) return nullptr;
        open.emplace_back(child, children);
    }
    // Bytes left over after the last node make the whole input invalid.
    return in.remaining() == 0 ? std::move(root) : nullptr;
}

// Creates the table on first use, also after a reset. A reference obtained before a reset must not
// be used after it.
GXML::XmlDataBase& GXML::XmlDataBase::DB() {
    if (!database) database = std::make_unique<XmlDataBase>();
    return *database;
}

void GXML::XmlDataBase::reset() { database.reset(); }

// The caller shares ownership, so a tree in use survives the removal of its key.
std::shared_ptr<GXML::Node> GXML::GetXMLData(const std::string& key) {
    auto& table = XmlDataBase::DB().xmlTable;
    const auto it = table.find(key);
    return it == table.end() ? nullptr : it->second;
}

bool GXML::AddXMLData(const std::string& key, std::string_view xmlData) {
    auto& table = XmlDataBase::DB().xmlTable;
    // Checked before parsing, so a key already taken costs no parse and logs nothing.
    if (table.contains(key)) return false;
    // Default parsing: no document type processing, no entities beyond the predefined ones.
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(xmlData.data(), xmlData.size());
    if (!wellFormed(result, doc)) {
        logLine("GXML: XML under key [" + key + "] is not well formed");
        return false;
    }
    table.emplace(key, std::make_shared<Node>(doc));
    return true;
}

bool GXML::AddSerializeXMLData(const std::string& key, std::string_view bytes) {
    auto& table = XmlDataBase::DB().xmlTable;
    if (table.contains(key)) return false;
    std::unique_ptr<Node> root = Node::deserialize(bytes);
    if (!root) {
        logLine("GXML: serialized data under key [" + key + "] is damaged");
        return false;
    }
    table.emplace(key, std::shared_ptr<Node>(std::move(root)));
    return true;
}

void GXML::RemoveXMLData(const std::string& key) { XmlDataBase::DB().xmlTable.erase(key); }

void GXML::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("xmlDatas", xmlDatas);
    v("generateToSerializable", generateToSerializable);
}

void GXML::awake() {
    eng::Resources& resources = engine().resources();
    for (const XMLData& d : xmlDatas) {
        const bool serialized = !d.serializeData.empty();
        const std::string& path = serialized ? d.serializeData : d.xmlData;
        const std::shared_ptr<const std::string> text = resources.loadText(path);
        if (!text) {
            logLine("GXML: no resource [" + path + "] for key [" + d.key + "]");
            continue;
        }
        // Only a successful add is recorded; when the key was already present, this component does
        // not become its owner.
        if (serialized ? AddSerializeXMLData(d.key, *text) : AddXMLData(d.key, *text))
            ownTrees_.emplace_back(d.key, GetXMLData(d.key));
    }
}

void GXML::onDestroy() {
    // Compares the tree as well as the key: if the key was removed and filled again by someone
    // else, or the table was reset, the entry is left alone.
    for (const auto& [key, tree] : ownTrees_)
        if (GetXMLData(key) == tree) RemoveXMLData(key);
    ownTrees_.clear();
}
