// The touch-scrolled list view: rows follow the touch scroller's anchor and recycle, the scroll bar
// shows the anchor's share of the way down, and a lock stops the scroller without any blocker.
#include "toolkit/TouchScrollView.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollBar.h"
#include "tests/toolkit/NumberedRecords.h"
#include "tests/ui/UiTest.h"
#include "toolkit/GTouchScroll.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

using eng::Vec2;
using eng::Vec3;

// Drives a list whose scrolling is done by a touch scroller and not by the clip view. Setting the
// data gives the scroller its content and visible sizes; pointer drags then move its anchor, and
// the view places and recycles rows from that anchor and passes its share of the way to the scroll
// bar. Each row remembers the number of the record it was last given, so a test can compare where
// a row stands with where its record belongs. Sizes read from the scroller are valid at once, but
// rows and bar follow on the next frame.
class TouchRow : public TouchScrollView::ScrollItem {
    ENG_COMPONENT(TouchRow, TouchScrollView::ScrollItem)
public:
    eng::Rect getItemRange() override { return colliderRange(object().getComponent<eng::BoxCollider>()); }
    void setItemPosition(float x, float y) override { setWorldCentre(x, y); }
    void setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) override {
        // The cast is unchecked, so the list may be filled with records from numbered() and no
        // others.
        shown = std::static_pointer_cast<Numbered>(data)->index;
    }
    // Stays -1 until the row has been given a record.
    int shown = -1;
};

// A 600 x 400 visible area centred on the screen; rows of 80 with a gap of 10, the first one's top
// on the area's top. Units are pixels.
class TouchListTest : public UiTest {
protected:
    // Builds the scene in one go, with all references set before the first frame runs. The
    // scroller and the list view share one object, while the rows are children of the clip.
    void SetUp() override {
        UiTest::SetUp();
        build([&] {
            area = ui::Builder::widget(top(), "TouchArea", {0, 0}, {600, 400});
            eng::Object* viewObj = e().createObject("TouchList", top());
            scroller = viewObj->addComponent<GTouchScroll>();
            scroller->useCamera = top()->find("Camera")->getComponent<eng::Camera>();
            scroller->scrollAxisY = true;
            clip = ui::Builder::scrollView(viewObj, "Clip", {0, 0, 600, 400});
            bar = e().createObject("Bar", top())->addComponent<ui::ScrollBar>();
            // The clip and the test hold the same bar: the view reaches it through
            // scrollViewOfBar.
            clip->verticalScrollBar = bar;
            marker = e().createObject("Start", &clip->object());
            // Centre of the first row: half the visible height less half a row, 200 - 40 = 160.
            marker->transform().setLocalPosition({0, 160, 0});
            ui::Widget* w = ui::Builder::widget(&clip->object(), "Row", {0, 0}, {600, 80});
            ui::Builder::collider(*w);
            proto = w->object().addComponent<TouchRow>();
            view = viewObj->addComponent<TouchScrollView>();
            view->prototypeItem = proto;
            view->scrollViewOfBar = clip;
            view->anchorWidget = area;
            view->touchScroll = scroller;
            view->startPositionObj = marker;
            view->itemSpace = 10;
            return 0;
        });
        frames(1);
    }
    std::vector<TouchRow*> rows() const {
        std::vector<TouchRow*> out;
        // The downcast holds because every row here is made from the TouchRow prototype.
        for (WidgetScrollView::ScrollItem* r : view->getVisualItems())
            out.push_back(static_cast<TouchRow*>(r));
        return out;
    }
    // Every shown row sits where its record lies in the content moved up by the anchor.
    void expectRowsAtTheirRecords(int n) const {
        const float a = scroller->getAnchorPointY();
        int active = 0;
        for (TouchRow* r : rows()) {
            // Hidden rows are spares and may still carry an old record number.
            if (!r->object().activeSelf()) continue;
            ++active;
            ASSERT_GE(r->shown, 0);
            ASSERT_LT(r->shown, n);
            // World positions are not in pixels under the UI root, so they are turned into the
            // view's own space first.
            const float y = view->transform().inverseTransformPoint(r->transform().position()).y;
            // Records lie 80 + 10 = 90 apart and a positive anchor moves them up. Record 2 at
            // anchor 150 belongs at 160 - 180 + 150 = 130.
            EXPECT_NEAR(y, 160 - 90.0f * static_cast<float>(r->shown) + a, 0.5f) << "record " << r->shown;
        }
        // Without this the check would pass on a list that shows no rows.
        EXPECT_GT(active, 0);
    }

    ui::Widget* area = nullptr;
    GTouchScroll* scroller = nullptr;
    ui::ScrollView* clip = nullptr;
    ui::ScrollBar* bar = nullptr;
    eng::Object* marker = nullptr;
    TouchRow* proto = nullptr;
    TouchScrollView* view = nullptr;
};

TEST_F(TouchListTest, DraggingScrollsTheRowsWithTheAnchorAndRecyclesThem) {
    view->setItemData(numbered(30), false);
    // 30 rows and the 29 gaps between them: 2400 + 290 = 2690.
    EXPECT_EQ(scroller->scrollSize, Vec2(600, 80 * 30 + 10 * 29));
    EXPECT_EQ(scroller->touchSize, Vec2(600, 400));
    frames(1); // the area takes its new size in this frame's late step
    expectRowsAtTheirRecords(30);
    pointer->press(Vec2(360, 640));
    pointer->dragBy({0, 150}, 10);
    EXPECT_NEAR(scroller->getAnchorPointY(), 150, 1) << "the content follows the finger";
    pointer->release();
    // Ten seconds at 60 frames a second, enough for the slide to die out before the anchor is
    // read.
    frames(600);
    const float a = scroller->getAnchorPointY();
    EXPECT_GT(a, 250) << "and slides on";
    // The anchor may go no further than the content's height less the visible 400, which is 2290.
    EXPECT_LE(a, 2690 - 400);
    expectRowsAtTheirRecords(30);
    pointer->press(Vec2(360, 640));
    // 4000 px is more than the whole way of 2290, so the drag runs past the top from wherever the
    // slide ended and the anchor has to settle at 0.
    pointer->dragBy({0, -4000}, 40);
    pointer->release();
    frames(600);
    EXPECT_NEAR(scroller->getAnchorPointY(), 0, 1e-3) << "back at the top";
    expectRowsAtTheirRecords(30);
    EXPECT_EQ(rows()[0]->shown, 0);
}

TEST_F(TouchListTest, TheScrollBarShowsTheAnchorsShareOfTheWayDown) {
    view->setItemData(numbered(20), false); // content 1790, visible 400
    // The way down is 1790 - 400 = 1390, so an anchor of 695 is exactly half of it.
    const struct { float anchor, amount; } cases[] = {{0, 0}, {695, 0.5f}, {1390, 1}};
    for (const auto& c : cases) {
        scroller->setAnchorPointY(c.anchor);
        frames(1);
        EXPECT_NEAR(view->scrollAmount(), c.amount, 1e-5) << c.anchor;
        EXPECT_NEAR(bar->value(), c.amount, 1e-3) << c.anchor;
    }
}

TEST_F(TouchListTest, ContentAsTallAsTheViewReadsZeroNotNaN) {
    view->itemSpace = 0;
    view->setItemData(numbered(5), false); // 5 x 80 = 400
    // With the gap set to 0 the content is exactly as tall as the view. The way down is then 0,
    // and dividing the anchor by it would give NaN or infinity.
    ASSERT_EQ(scroller->scrollSize.y, scroller->touchSize.y);
    scroller->setAnchorPointY(50);
    frames(1);
    EXPECT_EQ(view->scrollAmount(), 0);
    EXPECT_FALSE(std::isnan(bar->value()));
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(TouchListTest, LockingStopsVerticalScrollingWithoutABlocker) {
    view->setItemData(numbered(30), false);
    const eng::Object* block = view->getScrollBlock();
    ASSERT_NE(block, nullptr);
    // The blocker's state is remembered and not assumed, since the test is about the lock leaving
    // it unchanged.
    const bool blockActive = block->activeSelf();
    view->setLockScroll(true);
    // The lock works by switching off the scroller's vertical axis; the horizontal setting is not
    // involved.
    EXPECT_FALSE(scroller->scrollAxisY);
    EXPECT_EQ(block->activeSelf(), blockActive) << "the lock does not touch the blocker";
    EXPECT_EQ(block->getComponent<ui::Widget>()->depth(), -99);

    eng::Object& second = rows()[1]->object();
    countClicks(second);
    pointer->press(Vec2(360, 640));
    pointer->dragBy({0, 300}, 10);
    pointer->release();
    frames(60);
    // A drag of 300 on the locked list leaves the anchor at the top, so the row tapped next is
    // still in its first place.
    EXPECT_NEAR(scroller->getAnchorPointY(), 0, 1e-3);
    pointer->tap(second);
    EXPECT_EQ(clicksOn(second), 1) << "rows still take presses";

    // New data must not switch the axis back on while the list is locked.
    view->setItemData(numbered(30), false);
    EXPECT_FALSE(scroller->scrollAxisY) << "kept across a rebuild";
    view->setLockScroll(false);
    pointer->press(Vec2(360, 640));
    pointer->dragBy({0, 300}, 10);
    // Read before the release, so this is the drag alone, without any slide after it.
    EXPECT_GT(scroller->getAnchorPointY(), 250);
}

} // namespace
} // namespace quiz::test
