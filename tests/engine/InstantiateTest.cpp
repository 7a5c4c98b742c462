// Instantiate: deep copies that re-point references inside the copy, and the required-field check.
#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/RequiredFields.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

enum class Style { Plain, Bold };

// The record visits its own fields, so an icon held inside the row's slots array can be copied and
// re-pointed just like a direct reference of the row.
struct Slot {
    eng::Ref<eng::Object> icon;
    int count = 0;
    void visitFields(eng::FieldVisitor& v) {
        v("icon", icon);
        v("count", count);
    }
};

// A list row as a scene would set it: a button child, an outside listener, an array of records.
class Row : public eng::Component {
    ENG_COMPONENT(Row, eng::Component)
public:
    eng::Ref<eng::Object> btnObj;
    eng::Ref<eng::Object> listener;
    std::vector<Slot> slots;
    std::string title;
    Style style = Style::Plain;
    eng::Vec3 offset{0, 0, 0};
    int working = 0; // not a scene field: starts as constructed
    int awakeCount = 0;

    // Names what a copy carries over. working and awakeCount are left out, so a copy of a row
    // whose working is 99 starts at 0. The Required flag on btnObj is what puts an unset button in
    // the RequiredFields::missing list; listener may stay empty without a report.
    void visitFields(eng::FieldVisitor& v) override {
        Super::visitFields(v);
        v("btnObj", btnObj, eng::FieldVisitor::Required);
        v("listener", listener);
        v("slots", slots);
        v("title", title);
        v("style", style);
        v("offset", offset);
    }

protected:
    void awake() override { ++awakeCount; }
};

class InstantiateTest : public quiz::test::EngineFixture {
protected:
    // Gives the visited fields values that differ from their defaults, so a field lost in copying
    // would show. outside does not sit under row: references to it must come through unchanged,
    // while those to btn and icon must be swapped for their copies.
    eng::Object* makeRow(eng::Object* outside) {
        eng::Object* row = e().createObject("row");
        eng::Object* btn = e().createObject("btn", row);
        eng::Object* icon = e().createObject("icon", btn);
        auto* r = row->addComponent<Row>();
        r->btnObj = btn;
        r->listener = outside;
        r->slots = {{icon, 1}, {outside, 2}};
        r->title = "first";
        r->style = Style::Bold;
        r->offset = {1, 2, 3};
        r->working = 99;
        row->transform().setLocalPosition({5, 6, 7});
        btn->setActive(false);
        return row;
    }
};

TEST_F(InstantiateTest, CopyRepointsInnerReferencesAndKeepsOuterOnes) {
    eng::Object* outside = e().createObject("listener");
    eng::Object* row = makeRow(outside);
    eng::Object* parent = e().createObject("list");
    eng::Object* copy = e().instantiate(row, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), parent);
    auto* r = copy->getComponent<Row>();
    ASSERT_NE(r, nullptr);
    eng::Object* copyBtn = copy->find("btn");
    ASSERT_NE(copyBtn, nullptr);
    EXPECT_NE(copyBtn, row->find("btn"));
    EXPECT_EQ(r->btnObj.get(), copyBtn);
    EXPECT_EQ(r->listener.get(), outside);
    ASSERT_EQ(r->slots.size(), 2u);
    // Slot 0 pointed into the row and slot 1 outside it, so one array shows both rules: the first
    // icon becomes the copy's own, the second stays the original object.
    EXPECT_EQ(r->slots[0].icon.get(), copy->find("btn/icon"));
    EXPECT_EQ(r->slots[1].icon.get(), outside);
    EXPECT_EQ(r->slots[1].count, 2);
    EXPECT_EQ(r->title, "first");
    EXPECT_EQ(r->style, Style::Bold);
    EXPECT_EQ(r->offset, eng::Vec3(1, 2, 3));
    EXPECT_EQ(r->working, 0);
    // The source row already counted 1 from its own awake, so a copied counter would read 2 here.
    EXPECT_EQ(r->awakeCount, 1); // it wakes like a new object, after its fields are set
    EXPECT_FALSE(copyBtn->activeSelf());
    EXPECT_EQ(copy->transform().localPosition(), eng::Vec3(5, 6, 7));
}

// Registered during static initialisation, before the test bodies run. The builder sets btnObj
// itself, so rows from this path pass the required-field check.
const eng::SceneRegistry::Template rowTemplate("Prefabs/TestRow", [](eng::Engine& e) {
    eng::Object* row = e.createObject("TestRow");
    eng::Object* btn = e.createObject("btn", row);
    row->addComponent<Row>()->btnObj = btn;
    return row;
});

TEST_F(InstantiateTest, TemplateByPathIsBuiltThenWoken) {
    eng::Object* root = e().createObject("root");
    eng::Object* a = e().instantiate("Prefabs/TestRow", root);
    eng::Object* b = e().instantiate("Prefabs/TestRow", root);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), root);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getComponent<Row>()->btnObj.get(), a->find("btn"));
    EXPECT_EQ(a->getComponent<Row>()->awakeCount, 1);
    EXPECT_EQ(e().instantiate("Prefabs/Nothing"), nullptr);
    EXPECT_TRUE(e().log().contains("Prefabs/Nothing"));
}

// Two rows stand under root: the one made by hand has no button, the one from the template has.
// The single expected entry gives the object path, then component and field.
TEST_F(InstantiateTest, RequiredFieldsLeftUnsetAreReported) {
    eng::Object* root = e().createObject("root");
    eng::Object* row = e().createObject("row", root);
    row->addComponent<Row>();
    e().instantiate("Prefabs/TestRow", root);
    const auto missing = eng::RequiredFields::missing(e());
    EXPECT_EQ(missing, (std::vector<std::string>{"root/row: Row.btnObj"}));
}

} // namespace
