// The widget list view on the toolkit's scroll view: the content-sized drag surface, the blocker of
// a locked list, rows recycled at both ends while the player drags, short and empty data.
#include "toolkit/WidgetScrollView.h"

#include "engine/physics/BoxCollider.h"
#include "engine/ui/DragForwarder.h"
#include "tests/toolkit/NumberedRecords.h"
#include "tests/ui/UiTest.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

using eng::Vec2;
using eng::Vec3;

// A list row as the menus make theirs: a widget with a collider that gives its range, and a drag
// forwarder so that dragging a row scrolls the list.
class NumberRow : public WidgetScrollView::ScrollItem {
    ENG_COMPONENT(NumberRow, WidgetScrollView::ScrollItem)
public:
    // The range comes from the collider, so a row without a BoxCollider cannot be measured.
    eng::Rect getItemRange() override { return colliderRange(object().getComponent<eng::BoxCollider>()); }
    void setItemPosition(float x, float y) override { setWorldCentre(x, y); }
    void setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) override {
        // Unchecked cast: the records must come from numbered().
        shown = std::static_pointer_cast<Numbered>(data)->index;
    }
    // -1 means that no record has been set yet.
    int shown = -1;
};

// A 600 x 400 clip region centred on the screen (units are pixels here); the first row's centre 40
// below its top, so that an 80-high prototype row starts at the top edge.
class ListViewTest : public UiTest {
protected:
    // The scroll view has to exist before row() is called, because each row's drag forwarder is
    // pointed at it there. The head row is 100 high and the recyclable ones 80, so a mix-up of the
    // two heights shows in the totals.
    void SetUp() override {
        UiTest::SetUp();
        build([&] {
            anchorWidget = ui::Builder::widget(top(), "ListArea", {0, 0}, {600, 400});
            scroll = ui::Builder::scrollView(top(), "List", {0, 0, 600, 400});
            scroll->dragEffect = ui::ScrollView::DragEffect::None;
            eng::Object* content = &scroll->object();
            marker = e().createObject("Start", content);
            // Centre of an 80-high row whose top touches the top of the region: 400 / 2 - 40 =
            // 160.
            marker->transform().setLocalPosition({0, 160, 0});
            head = row(content, "Head", 100);
            proto = row(content, "Row", 80);
            view = content->addComponent<WidgetScrollView>();
            view->prototypeItem = proto;
            // Head rows are existing objects that the list uses in place; the others are built
            // from the prototype.
            view->defaultItemObjs = {&head->object()};
            view->scrollView = scroll;
            view->scrollViewAnchorWidget = anchorWidget;
            view->startPositionObj = marker;
            view->itemSpace = 10;
            return 0;
        });
        frames(1);
    }
    NumberRow* row(eng::Object* parent, const std::string& name, float height) {
        ui::Widget* w = ui::Builder::widget(parent, name, {0, 0}, {600, height});
        ui::Builder::collider(*w);
        // The row's collider takes the press, so without the forwarder a drag that starts on a row
        // would not reach the scroll view.
        w->object().addComponent<ui::DragForwarder>()->scrollView = scroll;
        return w->object().addComponent<NumberRow>();
    }
    // The object must carry a Widget, as the result is dereferenced without a check.
    static const ui::Widget& widgetOf(const eng::Object* o) { return *o->getComponent<ui::Widget>(); }
    // The downcast holds for lists of NumberRow, head row included. The development test builds
    // rows of another type and must not call this.
    std::vector<NumberRow*> rows() const {
        std::vector<NumberRow*> out;
        for (WidgetScrollView::ScrollItem* r : view->getVisualItems())
            out.push_back(static_cast<NumberRow*>(r));
        return out;
    }
    // Active recyclable rows show consecutive records, all of them real ones.
    void expectRowsShowRecords(int n) const {
        const std::vector<NumberRow*> all = rows();
        int previous = -1;
        // Starts at 1 because entry 0 is the head row, which holds record 0. The check is
        // therefore meant for lists filled with heads on.
        for (size_t i = 1; i < all.size(); ++i) {
            if (!all[i]->object().activeSelf()) continue;
            EXPECT_GE(all[i]->shown, 1) << "row " << i;
            EXPECT_LT(all[i]->shown, n) << "row " << i;
            // The first active row has no predecessor to compare with; from then on each record
            // must be one more than the last, which catches gaps, repeats and rows out of order.
            if (previous >= 0) {
                EXPECT_EQ(all[i]->shown, previous + 1) << "row " << i;
            }
            previous = all[i]->shown;
        }
    }
    // A positive dy drags the content up, towards the end of the list. The two frames after the
    // release let the view recycle rows before anything is checked.
    void dragList(float dy) {
        pointer->press(Vec2(360, 640));
        pointer->dragBy({0, dy}, 10);
        pointer->release();
        frames(2);
    }

    ui::Widget* anchorWidget = nullptr;
    ui::ScrollView* scroll = nullptr;
    eng::Object* marker = nullptr;
    NumberRow* head = nullptr;
    NumberRow* proto = nullptr;
    WidgetScrollView* view = nullptr;
};

TEST_F(ListViewTest, TheDragSurfaceIsAsTallAsTheWholeContent) {
    view->setItemData(numbered(5), true);
    // (int)(10 + 100) + (int)(80 * 4 + 10 * 3)
    const eng::Object* dummy = view->getScrollDummy();
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->name(), "_ScrollDummy");
    EXPECT_EQ(dummy->parent(), &scroll->object());
    // The head row and its gap take 100 + 10 = 110 and the four others 80 * 4 + 10 * 3 = 350,
    // together 460.
    EXPECT_EQ(widgetOf(dummy).height(), 460);
    EXPECT_EQ(widgetOf(dummy).width(), 600);
    // The surface lies beneath the rows, so it catches drags that start in the gaps and leaves
    // presses on rows to the rows.
    EXPECT_EQ(widgetOf(dummy).depth(), -100);
    // The content's top is 160 + 40 = 200. A centred widget 460 high hangs from there when its
    // centre is at 200 - 230 = -30.
    EXPECT_NEAR(dummy->transform().localPosition().y, 40 + 160 - 230, 1e-3)
        << "its top half a row above the first";
    EXPECT_NE(dummy->getComponent<ui::DragForwarder>(), nullptr);
    EXPECT_EQ(dummy->getComponent<eng::BoxCollider>()->size.y, 460) << "the collider follows the widget";
}

TEST_F(ListViewTest, ContentHeightWithShortOrNoData) {
    const struct {
        int records;
        bool heads;
        // The head's 110 is counted whenever heads are asked for, even with no records. Two plain
        // rows give 80 * 2 + 10 = 170.
        int height;
    } cases[] = {{0, true, 110}, {1, true, 110}, {0, false, 0}, {2, false, 170}, {3, true, 110 + 170}};
    // One view is refilled for all cases, with counts going both up and down, so leftovers of an
    // earlier fill would show.
    for (const auto& c : cases) {
        view->setItemData(numbered(c.records), c.heads);
        EXPECT_EQ(widgetOf(view->getScrollDummy()).height(), c.height)
            << c.records << " records, heads " << c.heads;
        const std::vector<NumberRow*> all = rows();
        const size_t heads = c.heads ? 1 : 0;
        int active = 0;
        for (size_t i = heads; i < all.size(); ++i) active += all[i]->object().activeSelf() ? 1 : 0;
        // The head row uses up record 0, so one row fewer is needed when heads are on; the max
        // covers the case of no records at all.
        EXPECT_EQ(active, std::max(0, c.records - static_cast<int>(heads))) << c.records << " records";
        // Without a record to show, the head row is hidden although its height is still counted.
        EXPECT_EQ(head->object().activeSelf(), c.heads && c.records > 0);
    }
}

TEST_F(ListViewTest, RowsBeyondShortDataAreHiddenAndNothingRecycles) {
    view->setItemData(numbered(3), true);
    const std::vector<NumberRow*> built = rows();
    // More rows than records have to exist, or there would be no hidden ones to look at.
    ASSERT_GT(built.size(), 3u);
    for (size_t i = 0; i < built.size(); ++i) EXPECT_EQ(built[i]->object().activeSelf(), i < 3) << i;
    dragList(300);
    dragList(-300);
    const std::vector<NumberRow*> after = rows();
    // The vectors hold pointers, so equality means the same row objects in the same order.
    // Recycling would have moved a row from one end to the other.
    EXPECT_EQ(after, built) << "no row moved in the list";
    EXPECT_EQ(after[1]->shown, 1);
    EXPECT_EQ(after[2]->shown, 2);
}

TEST_F(ListViewTest, DraggingToTheEndAndBackRecyclesAtBothEnds) {
    view->setItemData(numbered(40), true);
    const Vec3 headAt = head->transform().localPosition();
    int deepest = 0;
    // The content is 110 + 80 * 39 + 10 * 38 = 3610 high, which leaves 3210 to scroll. 14 drags of
    // 300 make 4200, enough to reach the end.
    for (int i = 0; i < 14; ++i) {
        dragList(300);
        expectRowsShowRecords(40);
        for (NumberRow* r : rows())
            if (r->object().activeSelf()) deepest = std::max(deepest, r->shown);
        // Stops at the first bad drag, so that one fault is not reported again for every later
        // one.
        if (HasFailure()) return;
    }
    EXPECT_EQ(deepest, 39) << "the end of the list shows the last record";
    for (int i = 0; i < 14; ++i) {
        dragList(-300);
        expectRowsShowRecords(40);
        if (HasFailure()) return;
    }
    const std::vector<NumberRow*> all = rows();
    EXPECT_EQ(all[0], head);
    EXPECT_EQ(head->shown, 0);
    EXPECT_EQ(all[1]->shown, 1) << "the first recyclable row shows the first record after the head row";
    // The position is local to the content, so it stays the same while the content itself moves.
    EXPECT_NEAR(glm::distance(head->transform().localPosition(), headAt), 0, 1e-3)
        << "head rows stay in place";
}

TEST_F(ListViewTest, ALockedListShowsTheBlockerOverItsRowsAndKeepsTheLock) {
    view->setItemData(numbered(10), true);
    const eng::Object* block = view->getScrollBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->activeSelf());
    view->setLockScroll(true);
    // The list is refilled while locked, with a different number of records, so the blocker has to
    // be resized as well as kept.
    view->setItemData(numbered(12), true);
    EXPECT_TRUE(block->activeSelf()) << "kept across a rebuild";
    // Above the rows, where the drag surface at -100 is below them. That order is what lets the
    // blocker take a press before the row does.
    EXPECT_EQ(widgetOf(block).depth(), 1000);
    // The blocker covers the same rectangle as the drag surface, hence the whole content and not
    // just the visible part.
    EXPECT_EQ(widgetOf(block).height(), widgetOf(view->getScrollDummy()).height());
    EXPECT_EQ(block->transform().localPosition(), view->getScrollDummy()->transform().localPosition());

    eng::Object& second = rows()[1]->object();
    countClicks(second);
    const float before = scroll->transform().localPosition().y;
    pointer->tap(second);
    dragList(200);
    EXPECT_EQ(clicksOn(second), 0) << "the blocker takes the press";
    // Exact equality is right here: a locked list must not move at all.
    EXPECT_EQ(scroll->transform().localPosition().y, before) << "and the drag";

    view->setLockScroll(false);
    EXPECT_FALSE(block->activeSelf());
    // The same tap as before now reaches the row, which shows that the blocker and not the
    // pointer's aim stopped the first one.
    pointer->tap(second);
    EXPECT_EQ(clicksOn(second), 1);
}

TEST_F(ListViewTest, TheDevelopmentSwitchBuildsWithTestRows) {
    // The prototype is cleared and a bare object offered in its place. The collider sits on a
    // child, so the test row has to look below its own object to find a shape.
    build([&] {
        eng::Object* testRow = e().createObject("TestRow", &scroll->object());
        testRow->transform().setLocalScale({1, 2, 1});
        eng::Object* shape = e().createObject("Shape", testRow);
        shape->addComponent<eng::BoxCollider>()->size = {600, 40, 0};
        view->prototypeItem = nullptr;
        view->prototypeItemObjForTest = testRow;
        view->isRunOnTesting = true;
        return 0;
    });
    // The records must be of the view's own test type here, not Numbered.
    view->setItemData({std::make_shared<WidgetScrollView::DataItemForTest>()}, false);
    ASSERT_NE(view->prototypeItem.get(), nullptr);
    // The view has filled in prototypeItem itself; the cast checks that it chose its test row
    // type.
    auto* testRow = dynamic_cast<WidgetScrollView::ScrollItemForTest*>(view->prototypeItem.get());
    ASSERT_NE(testRow, nullptr);
    const eng::Rect range = testRow->getItemRange();
    const Vec3 at = testRow->transform().position();
    // Size of one pixel in world units: the UI root is 2 units high for 1280 pixels.
    const float unit = 2.0f / 1280;
    // The range's x and y are the row's own position, with width and height beside them.
    EXPECT_NEAR(range.x, at.x, 1e-6);
    EXPECT_NEAR(range.y, at.y, 1e-6);
    EXPECT_NEAR(range.width, 600 * unit, 1e-6);
    EXPECT_NEAR(range.height, 40 * 2 * unit, 1e-6) << "collider size times its world scale";
    // One record and no gap: the height equals the collider's own 40, without the row's scale of
    // 2.
    EXPECT_EQ(widgetOf(view->getScrollDummy()).height(), 40);
}

} // namespace
} // namespace quiz::test
