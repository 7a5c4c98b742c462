// Widgets: alpha down the tree, size and collider, anchors, the root's layout height, drawing order
// and clipping of drawing.
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "tests/ui/UiTest.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::Vec2;
using eng::Vec3;

// The effective alpha is the product of the widgets on the path: 0.5 x 0.5 x 0.8 = 0.2. The plain
// group in between adds no factor, and the icon's own alpha stays as set. One zero anywhere above
// makes the product 0 and hides the icon.
TEST_F(UiTest, EffectiveAlphaMultipliesDownThreeLevels) {
    auto [page, row, icon] = build([&] {
        ui::Widget* p = ui::Builder::widget(top(), "Page", {0, 0}, {700, 1000});
        eng::Object* group = e().createObject("Group", &p->object()); // not a widget: passes alpha through
        ui::Widget* r = ui::Builder::widget(group, "Row", {0, 0}, {600, 100});
        ui::Sprite* i = ui::Builder::sprite(&r->object(), "Icon", "icon", {0, 0}, {50, 50});
        return std::tuple{p, r, i};
    });
    page->setAlpha(0.5f);
    row->setAlpha(0.5f);
    icon->setAlpha(0.8f);
    EXPECT_FLOAT_EQ(icon->finalAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(icon->alpha(), 0.8f);
    page->setAlpha(0);
    EXPECT_FALSE(icon->isVisible());
}

// The collider is centred on the widget's rectangle, not on its pivot. With a top-left pivot and y
// pointing up, a 100 x 50 widget has its centre at (50, -25). Both setters must refresh the box
// themselves, since no frame runs between the checks.
TEST_F(UiTest, BoxColliderFollowsTheWidgetsSizeAndPivot) {
    ui::Widget* w = build([&] {
        ui::Widget* widget = ui::Builder::widget(top(), "W", {0, 0}, {100, 50});
        widget->setPivot(ui::Widget::Pivot::TopLeft);
        ui::Builder::collider(*widget);
        return widget;
    });
    auto* box = w->object().getComponent<eng::BoxCollider>();
    EXPECT_EQ(box->size, Vec3(100, 50, 0));
    EXPECT_EQ(box->center, Vec3(50, -25, 0));
    w->setDimensions(300, 80);
    EXPECT_EQ(box->size, Vec3(300, 80, 0));
    EXPECT_EQ(box->center, Vec3(150, -40, 0));
    w->setPivot(ui::Widget::Pivot::Center);
    EXPECT_EQ(box->center, Vec3(0, 0, 0));
}

TEST_F(UiTest, ColliderAddedAfterTheWidgetTakesItsSizeBeforeTheFirstPress) {
    // The order a list view builds its drag surface in: widget first, collider second.
    eng::Object* dummy = e().createObject("_ScrollDummy", top());
    auto* w = dummy->addComponent<ui::Widget>();
    // There is no collider yet when the flag and the size are set, so neither call can size one.
    // The box must pick the size up by the end of the first frame.
    w->setAutoResizeBoxCollider(true);
    w->setDimensions(400, 900);
    auto* box = dummy->addComponent<eng::BoxCollider>();
    frames(1);
    EXPECT_EQ(box->size, Vec3(400, 900, 0));
}

// An anchored widget takes its rectangle from the target's edges, moved in by the insets. Its own
// starting size of 10 x 10 is overwritten.
TEST_F(UiTest, AnchoredWidgetFollowsItsTargetWhenUpdated) {
    auto [frame, inner] = build([&] {
        ui::Widget* f = ui::Builder::widget(top(), "Frame", {100, 50}, {400, 300});
        ui::Widget* i = ui::Builder::widget(top(), "Inner", {0, 0}, {10, 10});
        i->setAnchor(&f->object(), 10, 20, 30, 40);
        return std::pair{f, i};
    });
    frames(1);
    // Frame spans x -100..300, y -100..200; insets left 10, bottom 20, right 30, top 40.
    EXPECT_EQ(inner->width(), 360);
    // Across, -90..270 gives 360 with its centre at 90; upward, -80..160 gives 240 with its centre
    // at 40.
    EXPECT_EQ(inner->height(), 240);
    EXPECT_EQ(inner->transform().localPosition(), Vec3(90, 40, 0));

    frame->setDimensions(600, 300);
    EXPECT_EQ(inner->width(), 360); // only on request
    // The frame is now 600 wide and spans x -200..400, so the insets leave -190..370, which is
    // 560.
    inner->resetAnchors();
    inner->updateAnchors();
    EXPECT_EQ(inner->width(), 560);
}

// The layout width follows from the other three as width x manualHeight / height.
struct ScreenCase {
    int width, height, manualHeight;
    int layoutWidth; // the screen's width in layout units
};

class ScreenAnchor : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

// A widget anchored without a target or insets fills the screen, so its size reads back the screen
// in layout units. It starts at 1 x 1 and can reach those numbers only through the anchor.
TEST_P(ScreenAnchor, RootMakesTheScreenManualHeightUnitsTall) {
    const ScreenCase& c = GetParam();
    start({eng::PlatformKind::Other, c.width, c.height, c.manualHeight});
    ui::Widget* full = build([&] {
        ui::Widget* w = ui::Builder::widget(top(), "Full", {0, 0}, {1, 1});
        w->setAnchor(nullptr);
        return w;
    });
    frames(1);
    EXPECT_EQ(full->height(), c.manualHeight);
    EXPECT_EQ(full->width(), c.layoutWidth);
    EXPECT_EQ(root->activeHeight(), c.manualHeight);
}

// 1080 x 1440 / 2160 = 720, and 1536 x 960 / 2048 = 720. The last case keeps the second one's
// screen and changes only the manual height: 1080 x 1280 / 2160 = 640.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenAnchor,
                         ::testing::Values(ScreenCase{720, 1280, 1280, 720},
                                           ScreenCase{1080, 2160, 1440, 720},
                                           ScreenCase{1536, 2048, 960, 720},
                                           ScreenCase{1080, 2160, 1280, 640}));

// The widgets are built out of drawing order, so the list has to be sorted. FrontLow comes last
// despite its depth of -5, because its panel's depth of 2 outranks the clip panel's 1.
TEST_F(UiTest, DrawListOrdersByPanelThenWidgetDepthAndLeavesOutClippedWidgets) {
    build([&] {
        ui::Panel* front = ui::Builder::panel(top(), "Front", 2);
        ui::Panel* clip = ui::Builder::panel(top(), "Clip", 1);
        clip->setClipping(ui::Panel::Clipping::SoftClip);
        clip->setBaseClipRegion({0, 0, 200, 200});
        ui::Builder::widget(&front->object(), "FrontLow", {0, 0}, {50, 50}, -5);
        ui::Builder::widget(&clip->object(), "ClipHigh", {0, 0}, {50, 50}, 9);
        // Covers x 65..115 across the region's edge at 100. A widget is left out only when none of
        // it shows.
        ui::Builder::widget(&clip->object(), "ClipLow", {90, 0}, {50, 50}, 3); // half inside: drawn
        ui::Builder::widget(&clip->object(), "Outside", {0, 400}, {50, 50}, 4);
        // Left out for its zero alpha; no clip region applies to it.
        ui::Builder::widget(top(), "Faded", {0, 0}, {50, 50})->setAlpha(0);
        // build() stores and returns the callback's result, so the callback must return something.
        return 0;
    });
    std::vector<std::string> names;
    for (ui::Widget* w : root->drawList()) names.push_back(w->object().name());
    EXPECT_EQ(names, (std::vector<std::string>{"ClipLow", "ClipHigh", "FrontLow"}));
}

// A copy must be wired to its own components. Resizing the copied sprite has to move the copied
// collider and leave the original's at 120.
TEST_F(UiTest, InstantiatedWidgetTreeKeepsItsLayout) {
    ui::Button* original = build([&] { return button(top(), "Row", {0, 0}, {300, 120}, 7); });
    eng::Object* copy = e().instantiate(&original->object(), top());
    auto* sprite = copy->getComponent<ui::Sprite>();
    // Stops the test here, because the lines below dereference the sprite.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width(), 300);
    EXPECT_EQ(sprite->depth(), 7);
    EXPECT_EQ(copy->getComponent<eng::BoxCollider>()->size, Vec3(300, 120, 0));
    sprite->setHeight(60);
    EXPECT_EQ(copy->getComponent<eng::BoxCollider>()->size.y, 60);
    EXPECT_EQ(original->object().getComponent<eng::BoxCollider>()->size.y, 120);
}

// A label that is only ever instantiated must measure text as its base would, so the copy has to
// carry over font size, colour and overflow mode.
TEST_F(UiTest, CopiedLabelPrintsLikeItsBase) {
    ui::Label* base = build([&] {
        ui::Label* l = ui::Builder::label(top(), "Char", {0, 0}, {10, 10}, {1, 0, 0, 1}, "", 40);
        l->setOverflow(ui::Label::Overflow::ResizeFreely);
        return l;
    });
    base->object().transform().setLocalScale({0.5f, 0.5f, 1});
    eng::Object* copy = e().instantiate(&base->object(), top());
    copy->transform().setLocalScale(base->transform().localScale());
    auto* label = copy->getComponent<ui::Label>();
    label->setText("好");
    // One full-width character at font size 40 is 40 wide. The half scale on the transform doesn't
    // enter into the printed size.
    EXPECT_EQ(label->printedSize().x, 40);
    EXPECT_EQ(label->color(), (eng::Color{1, 0, 0, 1}));
    // The text set on the copy must not reach the base.
    EXPECT_EQ(base->text(), "");
}

} // namespace
} // namespace quiz::test
