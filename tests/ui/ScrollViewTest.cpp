// A dragged list: its rows move in world space while the clip region stays put on screen, and the
// content never ends up past its bounds.
#include "engine/ui/ScrollView.h"

#include "engine/ui/DragForwarder.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "tests/ui/UiTest.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::Vec2;
using eng::Vec3;
using DragEffect = ui::ScrollView::DragEffect;

// Ten rows of 400 x 100 under a 400 x 400 clip region centred on the screen: content top 200,
// bottom -800, so it can scroll 600 units. One unit is one pixel on this screen.
class ScrollTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        build([&] {
            view = ui::Builder::scrollView(top(), "List", {0, 0, 400, 400});
            for (int i = 0; i < 10; ++i) {
                ui::Button* row =
                    button(&view->object(), "Row" + std::to_string(i), {0, 150.0f - 100.0f * i}, {400, 100});
                row->object().addComponent<ui::DragForwarder>()->scrollView = view;
                rows.push_back(&row->object());
            }
            return 0;
        });
        panel = view->panel();
        frames(1);
    }
    float contentTop() const { return view->bounds().y + view->bounds().height; }
    float clipTop() const { return panel->localClipRect().y + panel->localClipRect().height; }
    float scrolled() const { return panel->transform().localPosition().y; }

    ui::ScrollView* view = nullptr;
    ui::Panel* panel = nullptr;
    std::vector<eng::Object*> rows;
};

TEST_F(ScrollTest, DraggedRowsMoveInWorldSpaceWhileTheClipRegionStaysOnScreen) {
    view->dragEffect = DragEffect::None;
    const Vec3 clipCentre = panel->worldClipCenter();
    const float row0 = rows[0]->transform().position().y;
    pointer->press(*rows[1]);
    pointer->dragBy({0, 300});
    pointer->release();

    EXPECT_NEAR(scrolled(), 300, 1e-3);
    EXPECT_NEAR(panel->clipOffset().y, -300, 1e-3);
    EXPECT_NEAR(rows[0]->transform().position().y - row0, 300 * 2.0f / 1280, 1e-5);
    EXPECT_NEAR(glm::length(panel->worldClipCenter() - clipCentre), 0, 1e-5);
    EXPECT_NEAR(rows[0]->transform().localPosition().y, 150, 1e-5); // the rows themselves did not move

    // Row 0 is now above the clip region: its old place shows row 3, and row 0 cannot be hit.
    countClicks(*rows[0]);
    countClicks(*rows[3]);
    pointer->tap(*rows[0]);
    EXPECT_EQ(clicksOn(*rows[0]), 0);
    pointer->tap(Vec2(360, 640 + 150));
    EXPECT_EQ(clicksOn(*rows[3]), 1);
}

class ScrollBounds : public ScrollTest, public ::testing::WithParamInterface<DragEffect> {};

TEST_P(ScrollBounds, CannotBeDraggedPastItsContent) {
    view->dragEffect = GetParam();
    pointer->press(*rows[1]);
    pointer->dragBy({0, -250}); // down, past the top
    if (GetParam() != DragEffect::MomentumAndSpring) {
        EXPECT_NEAR(scrolled(), 0, 1e-3) << "held at the edge";
    }
    pointer->release();
    frames(120);
    EXPECT_NEAR(scrolled(), 0, 1e-3);
    EXPECT_NEAR(contentTop(), clipTop(), 1e-3);

    pointer->press(*rows[1]);
    pointer->dragBy({0, 2000}); // up, far past the bottom
    pointer->release();
    frames(120);
    EXPECT_NEAR(scrolled(), 600, 1e-3);
    EXPECT_FALSE(view->isMoving());
}

INSTANTIATE_TEST_SUITE_P(Effects, ScrollBounds,
                         ::testing::Values(DragEffect::None, DragEffect::Momentum,
                                           DragEffect::MomentumAndSpring));

TEST_F(ScrollTest, FlickKeepsMovingAfterReleaseThenStops) {
    pointer->press(*rows[2]);
    pointer->dragBy({0, 120}, 3);
    pointer->release();
    const float atRelease = scrolled();
    frames(5);
    EXPECT_GT(scrolled(), atRelease + 1);
    frames(300);
    EXPECT_FALSE(view->isMoving());
    EXPECT_LE(scrolled(), 600 + 1e-3);
}

TEST_F(ScrollTest, DragOnARowScrollsInsteadOfClicking) {
    countClicks(*rows[2]);
    pointer->press(*rows[2]);
    pointer->dragBy({0, 100});
    pointer->release();
    EXPECT_EQ(clicksOn(*rows[2]), 0);
    pointer->tap(*rows[2]);
    EXPECT_EQ(clicksOn(*rows[2]), 1);
}

TEST_F(ScrollTest, ResetPositionPutsTheContentTopAtTheClipTop) {
    view->moveContent({0, 437});
    view->resetPosition();
    EXPECT_NEAR(contentTop(), clipTop(), 1e-3);
    EXPECT_NEAR(scrolled(), 0, 1e-3);

    // A list shorter than its clip region also starts at the top.
    for (size_t i = 2; i < rows.size(); ++i) rows[i]->setActive(false);
    view->moveContent({0, -80});
    view->resetPosition();
    EXPECT_NEAR(contentTop(), clipTop(), 1e-3);
}

TEST_F(ScrollTest, ScrollBarShowsTheDragAmount) {
    ui::ScrollBar* bar = build([&] { return e().createObject("Bar", top())->addComponent<ui::ScrollBar>(); });
    view->verticalScrollBar = bar;
    view->resetPosition();
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_FLOAT_EQ(bar->barSize(), 0.4f);
    view->setDragAmount(0, 0.5f, true);
    EXPECT_NEAR(scrolled(), 300, 1e-3);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    bar->setValue(1);
    view->updatePosition();
    EXPECT_NEAR(scrolled(), 600, 1e-3);
}

} // namespace
} // namespace quiz::test
