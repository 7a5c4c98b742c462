// The recycled list on its own, with plain rows: the layout of a build, recycling at both ends as
// the rows move, short and empty data, head rows, and builds that must end.
#include "toolkit/GMenuList.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

// The index equals the record's position in the data, so a row's shown value can be compared
// directly with a data index.
struct Record : GMenuList::IDataItem {
    explicit Record(int i) : index(i) {}
    int index;
};

// A row that is only a rectangle: the list places it, the test moves it as a scrolling panel would.
struct Row : GMenuList::IVisualItem {
    // The owner is the fixture's vector, which holds prototypes, head rows and clones alike. The
    // list itself only handles plain pointers.
    Row(float height, std::vector<std::unique_ptr<Row>>* owner) : height(height), owner(owner) {}

    // x and y are the centre of the rectangle, not a corner, as top() and bottom() show. The y
    // axis points up, so lower rows have smaller y.
    eng::Rect getItemRange() override { return {x, y, 100, height}; }
    void setItemPosition(float px, float py) override {
        x = px;
        y = py;
    }
    // The cast is unchecked and relies on all data coming from records(). Counting the binds lets
    // a test show that a row was left alone, even if it would have got the same record again.
    void setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) override {
        shown = std::static_pointer_cast<Record>(data)->index;
        ++binds;
    }
    void setItemActive(bool on) override { active = on; }
    // Only the height is carried over; position, record and bind count start afresh. The vector
    // may grow here while the list holds rows, which works because each Row lives in its own
    // allocation and keeps its address.
    GMenuList::IVisualItem* cloneItem() override {
        owner->push_back(std::make_unique<Row>(height, owner));
        return owner->back().get();
    }
    float top() const { return y + height / 2; }
    float bottom() const { return y - height / 2; }

    float height;
    std::vector<std::unique_ptr<Row>>* owner;
    float x = 0, y = 0;
    // Stays -1 until the first bind, which is also below any record count, so an unbound row
    // passes the "not past the end" checks.
    int shown = -1;
    int binds = 0;
    bool active = true;
};

GMenuList::DataList records(int n) {
    GMenuList::DataList out;
    for (int i = 0; i < n; ++i) out.push_back(std::make_shared<Record>(i));
    return out;
}

// A band 300 high centred on y = 0 (top 150), the first row's centre at y = 110 (rows of 80 with a
// gap of 10): the build makes rows while their sum is below 300 + 2 * (80 + 10) = 480, that is 6.
class MenuListTest : public ::testing::Test {
protected:
    Row* row(float height) {
        rows.push_back(std::make_unique<Row>(height, &rows));
        return rows.back().get();
    }
    // Configures the list completely before forceBuildItem, which does the layout. Head rows come
    // first, show the first records and are not recycled; the prototype follows them.
    void build(int n, std::vector<GMenuList::IVisualItem*> heads = {}, float protoHeight = 80) {
        proto = row(protoHeight);
        list.setMenuRange({0, 0, 200, 300}).setStartPosition({0, 110}).setItemSpace(10);
        list.setVisualItem(proto, heads, false).setDataItem(records(n)).forceBuildItem();
    }
    std::vector<Row*> items() const {
        std::vector<Row*> out;
        for (GMenuList::IVisualItem* i : list.getVisualItems()) out.push_back(static_cast<Row*>(i));
        return out;
    }
    // Moves every row as the panel under them would, then lets the list recycle.
    void scroll(float dy) {
        // A positive dy moves the rows up, so they leave at the top and are reused at the bottom;
        // a negative dy does the reverse. Head rows and hidden rows move as well.
        for (Row* r : items()) r->y += dy;
        list.updateMenu();
    }
    // Rows in list order sit top to bottom with the gap between them, and show consecutive records.
    void expectConsistent(size_t heads, int n) const {
        // The first data index belongs to the first row after the heads, so row i should show that
        // index plus i - heads. Rows that would fall past the data only have to keep from showing
        // a record that does not exist.
        const std::vector<Row*> all = items();
        for (size_t i = heads; i < all.size(); ++i) {
            const int expected = list.getFirstItemDataIndex() + static_cast<int>(i - heads);
            if (expected < n) {
                EXPECT_EQ(all[i]->shown, expected) << "row " << i;
                EXPECT_TRUE(all[i]->active) << "row " << i;
            }
            EXPECT_LT(all[i]->shown, n) << "row " << i;
            if (i > heads) {
                EXPECT_NEAR(all[i - 1]->bottom() - all[i]->top(), 10, 1e-3) << "row " << i;
            }
        }
    }

    std::vector<std::unique_ptr<Row>> rows;
    Row* proto = nullptr;
    GMenuList list;
};

// With gaps counted, the head and four rows take 110 + 4 * 90 = 470, still below 480, so a sixth
// row is made. The next centre lies half a head, the gap and half a row lower, at 110 - 50 - 10 -
// 40 = 10.
TEST_F(MenuListTest, BuildPutsTheFirstCentreOnTheStartAndRowsDownwardWithTheGap) {
    Row* head = row(100);
    build(20, {head});
    const std::vector<Row*> all = items();
    ASSERT_EQ(all.size(), 6u) << "rows to fill the band and two more, whatever the data";
    EXPECT_EQ(all[0], head);
    EXPECT_EQ(all[1], proto) << "the prototype is the first recyclable row";
    EXPECT_FLOAT_EQ(head->y, 110);
    EXPECT_FLOAT_EQ(all[1]->y, 110 - 50 - 10 - 40);
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->shown, static_cast<int>(i));
    expectConsistent(1, 20);
    EXPECT_EQ(list.getFirstItemDataIndex(), 1);
}

TEST_F(MenuListTest, RecyclingNeverBindsPastTheLastRecordAndReturnsToTheFirst) {
    Row* head = row(100);
    build(40, {head});
    const float headStart = head->y;
    int deepest = 0;
    // 400 steps of 15 are 6000 units, so the rows go on moving long after the data has run out.
    // The same distance back must bring everything to its starting place.
    for (int f = 0; f < 400; ++f) { // far past the end: 40 rows of 90 are 3600 units
        scroll(15);
        expectConsistent(1, 40);
        for (Row* r : items()) deepest = std::max(deepest, r->shown);
        // Stops at the first bad frame instead of repeating the same failure for hundreds of
        // frames.
        if (HasFailure()) return;
    }
    EXPECT_EQ(deepest, 39) << "the last record is reached";
    // Six rows less one head leave five recyclable ones. At the end they show records 35 to 39, so
    // the first index is 35.
    EXPECT_EQ(list.getFirstItemDataIndex() + 5, 40) << "the last row shows the last record";
    for (int f = 0; f < 400; ++f) {
        scroll(-15);
        expectConsistent(1, 40);
        if (HasFailure()) return;
    }
    const std::vector<Row*> all = items();
    EXPECT_EQ(list.getFirstItemDataIndex(), 1);
    EXPECT_EQ(all[1]->shown, 1) << "the first recyclable row shows the first record after the head row";
    EXPECT_EQ(all[0], head);
    EXPECT_EQ(head->shown, 0);
    EXPECT_FLOAT_EQ(head->y, headStart) << "moved only by the scroll, never by the list";
}

// Six rows are built for three records. The 40 steps of 20 move them 800 units, far beyond the
// band of 300, and still no row may be bound again.
TEST_F(MenuListTest, FewerRecordsThanRowsHidesTheRestAndRecyclesNothing) {
    build(3);
    const std::vector<Row*> all = items();
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->active, i < 3) << "row " << i;
    const int bindsBefore = all[0]->binds + all[1]->binds + all[2]->binds;
    for (int f = 0; f < 40; ++f) scroll(20);
    EXPECT_EQ(list.getFirstItemDataIndex(), 0);
    EXPECT_EQ(all[0]->binds + all[1]->binds + all[2]->binds, bindsBefore);
    for (Row* r : items()) EXPECT_LT(r->shown, 3);
}

TEST_F(MenuListTest, NoDataHidesEveryRecyclableRowButKeepsTheLayout) {
    build(0);
    for (Row* r : items()) {
        EXPECT_FALSE(r->active);
        EXPECT_EQ(r->binds, 0);
    }
    scroll(200);
    EXPECT_EQ(list.getFirstItemDataIndex(), 0);
}

// The prototype enters the list as soon as it is given, but without data a build neither clones
// nor places it, so its y is still 0 and not 110.
TEST_F(MenuListTest, NothingHappensUntilRowsDataAndPrototypeAreSet) {
    Row* lonely = row(80);
    list.setMenuRange({0, 0, 200, 300}).setStartPosition({0, 110});
    list.updateMenu();
    list.forceBuildItem();
    EXPECT_TRUE(list.getVisualItems().empty());
    list.setVisualItem(lonely, {}, false);
    list.forceBuildItem();
    EXPECT_EQ(list.getVisualItems().size(), 1u) << "no data yet: no clones";
    EXPECT_EQ(lonely->y, 0);
}

// With neither height nor gap the sum of the rows never grows, so filling the band could go on for
// ever. The number of records ends the build instead, and with no records the prototype alone
// remains.
TEST_F(MenuListTest, RowsWithoutHeightStopAfterOneRowPerRecord) {
    for (const int n : {0, 1, 7}) {
        // The old list still points at the rows freed here, so nothing may use it until the next
        // line has replaced it.
        rows.clear();
        list = GMenuList();
        proto = row(0);
        list.setMenuRange({0, 0, 200, 300}).setStartPosition({0, 0}).setItemSpace(0);
        list.setVisualItem(proto, {}, false).setDataItem(records(n)).forceBuildItem();
        EXPECT_EQ(list.getVisualItems().size(), static_cast<size_t>(std::max(n, 1))) << n << " records";
        list.updateMenu();
    }
}

// The scroll first moves the rows on by 450 units, so the rebuild has to start again from record
// 0. A band of 60 needs only 60 + 2 * 90 = 240, which three rows fill, yet all six are kept and
// must be bound, or hidden, and placed.
TEST_F(MenuListTest, ARebuildWithASmallerBandLeavesNoStaleRow) {
    build(30);
    for (int f = 0; f < 30; ++f) scroll(15);
    list.setMenuRange({0, 0, 200, 60}).setDataItem(records(4)).forceBuildItem();
    const std::vector<Row*> all = items();
    ASSERT_EQ(all.size(), 6u) << "rows are never dropped";
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->active, i < 4) << "row " << i;
        if (i < 4) {
            EXPECT_EQ(all[i]->shown, static_cast<int>(i));
        }
    }
    EXPECT_FLOAT_EQ(all[5]->y, 110 - 5 * 90) << "laid out with the others";
}

TEST_F(MenuListTest, NewHeadRowsReplaceTheOldAtTheFront) {
    Row* oldHead = row(100);
    build(10, {oldHead});
    Row* a = row(50);
    Row* b = row(60);
    // The heads are given anew with true as the last argument, and the old head leaves the list.
    // Two heads take records 0 and 1, so the recyclable rows begin at record 2.
    list.setVisualItem(proto, {a, b}, true).forceBuildItem();
    const std::vector<Row*> all = items();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0], a);
    EXPECT_EQ(all[1], b);
    EXPECT_EQ(std::count(all.begin(), all.end(), oldHead), 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), proto), 1) << "kept once";
    EXPECT_EQ(list.getFirstItemDataIndex(), 2);
    EXPECT_EQ(all[2]->shown, 2);
}

} // namespace
} // namespace quiz::test
