// Where the drawer puts things: label lines as the label laid them out, and the clip rectangle of a
// widget under nested clipping panels, both seen through the UI camera of a headless engine.
#include "engine/desktop/TextPainter.h"
#include "engine/desktop/UiDrawer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Builder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class DrawLayoutTest : public quiz::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        e().beginBatch();
        root = ui::Builder::root(e());
        e().endBatch();
        camera = e().find("Camera")->getComponent<eng::Camera>();
    }
    eng::Object* top() { return &root->object(); }

    ui::UIRoot* root = nullptr;
    eng::Camera* camera = nullptr;
};

void expectRect(eng::Rect actual, eng::Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2);
    EXPECT_NEAR(actual.y, expected.y, 1e-2);
    EXPECT_NEAR(actual.width, expected.width, 1e-2);
    EXPECT_NEAR(actual.height, expected.height, 1e-2);
}

TEST_F(DrawLayoutTest, LabelLinesStartWhereThePivotAndAlignmentPutThem) {
    using P = ui::Widget::Pivot;
    using A = ui::Label::Alignment;
    // Fixed metrics at size 20: Latin letters 10 wide, lines 20 tall. "abcd" is 40 wide, "ab" 20.
    struct Case {
        const char* name;
        P pivot;
        A alignment;
        int spacingY;
        eng::Vec2 first, second;
    } cases[] = {
        {"CentreLeft", P::Center, A::Left, 0, {-100, 20}, {-100, 0}},
        {"CentreCentred", P::Center, A::Center, 0, {-20, 20}, {-10, 0}},
        {"TopLeftRight", P::TopLeft, A::Right, 0, {160, 0}, {180, -20}},
        {"BottomLeftWithLineSpacing", P::Bottom, A::Left, 6, {-100, 46}, {-100, 20}},
    };
    for (const Case& c : cases) {
        ui::Label* label = ui::Builder::label(top(), c.name, {0, 0}, {200, 100}, {1, 1, 1, 1}, "", 20);
        label->setPivot(c.pivot);
        label->setAlignment(c.alignment);
        label->setOverflow(ui::Label::Overflow::ClampContent);
        label->setSpacing(0, c.spacingY);
        label->setText("abcd\nab");
        ASSERT_EQ(label->lines().size(), 2u) << c.name;
        const eng::Vec2 first = eng::TextPainter::lineOrigin(*label, 0, 20);
        const eng::Vec2 second = eng::TextPainter::lineOrigin(*label, 1, 20);
        EXPECT_NEAR(first.x, c.first.x, 1e-3) << c.name;
        EXPECT_NEAR(first.y, c.first.y, 1e-3) << c.name;
        EXPECT_NEAR(second.x, c.second.x, 1e-3) << c.name;
        EXPECT_NEAR(second.y, c.second.y, 1e-3) << c.name;
    }
}

TEST_F(DrawLayoutTest, AWidgetDrawsInsideEveryClippingPanelAboveIt) {
    // One layout unit is one screen pixel; the layout's origin is the screen centre (360, 640).
    ui::ScrollView* outer = ui::Builder::scrollView(top(), "Outer", {0, 0, 300, 200});
    ui::Panel* inner = ui::Builder::panel(&outer->object(), "Inner", 1);
    inner->object().transform().setLocalPosition({100, 0, 0});
    inner->setClipping(ui::Panel::Clipping::SoftClip);
    inner->setBaseClipRegion({0, 0, 300, 100});
    ui::Sprite* nested = ui::Builder::sprite(&inner->object(), "Nested", "row", {0, 0}, {50, 50});
    ui::Sprite* outerOnly = ui::Builder::sprite(&outer->object(), "OuterOnly", "row", {0, 0}, {50, 50});
    ui::Sprite* free = ui::Builder::sprite(top(), "Free", "row", {0, 0}, {50, 50});

    expectRect(eng::UiDrawer::clipFor(*nested, *camera), {310, 590, 200, 100});
    expectRect(eng::UiDrawer::clipFor(*outerOnly, *camera), {210, 540, 300, 200});
    expectRect(eng::UiDrawer::clipFor(*free, *camera), {0, 0, 720, 1280});

    // Scrolling moves the panel and shifts its offset back: the clip stays where it was.
    outer->moveContent({0, 120});
    expectRect(eng::UiDrawer::clipFor(*outerOnly, *camera), {210, 540, 300, 200});

    // A camera that covers half the screen cuts every clip to its viewport.
    camera->rect = {0, 0, 0.5f, 1};
    expectRect(eng::UiDrawer::clipFor(*free, *camera), {0, 0, 360, 1280});
}

TEST_F(DrawLayoutTest, APanelClipOutsideTheCameraLeavesNothingToDraw) {
    ui::ScrollView* list = ui::Builder::scrollView(top(), "List", {0, 0, 100, 100});
    list->object().transform().setLocalPosition({5000, 0, 0});
    ui::Sprite* row = ui::Builder::sprite(&list->object(), "Row", "row", {0, 0}, {50, 50});
    const eng::Rect clip = eng::UiDrawer::clipFor(*row, *camera);
    EXPECT_TRUE(clip.width <= 0 || clip.height <= 0);
}

TEST_F(DrawLayoutTest, WidgetsDrawWithTheAlphaOfTheWholeTreeAboveThem) {
    ui::Sprite* parent = ui::Builder::sprite(top(), "Parent", "panel", {0, 0}, {100, 100});
    parent->setAlpha(0.5f);
    ui::Label* text =
        ui::Builder::label(&parent->object(), "Text", {0, 0}, {80, 40}, {0.2f, 0.4f, 0.6f, 0.5f});
    const eng::Color c = eng::UiDrawer::drawColor(*text);
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);
    EXPECT_FLOAT_EQ(c.a, 0.25f);
}

} // namespace
