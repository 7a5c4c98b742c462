// The hub's toast notices through the real scene: the queue shows one row every 0.2 s, pushing the rows
// already showing up; rows are reused and a new one is cloned only when every row is busy; a long idle
// time lets a delayed notice show at once. And a row's icon, tip and width.
#include "core/CONST.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "tests/menus/GameMenuFixture.h"

namespace quiz::test {
namespace {

// Drives the hub's notice queue with scheduleNotice() and simulated time, then reads back the
// rows. Each test starts from a loaded hub, and its successive runFor() calls add up, so a check
// depends on the total time run before it. The queue tests count rows whose object is active,
// while the tests of a row's look call setData() on the template row and bypass the queue. The
// last test combines both, because a clone copies a template that a long text has already widened.
class GameMenuNoticeTest : public GameMenuFixture {
protected:
    void SetUp() override {
        GameMenuFixture::SetUp();
        load();
    }
    // Filters by the active flag because a finished row is only hidden and stays in noticeRows()
    // for reuse, so the size of that list is not the number on screen.
    std::vector<float> shownRowHeights() const {
        std::vector<float> ys;
        for (const auto& row : hub->noticeRows())
            if (row->object().activeSelf()) ys.push_back(row->transform().localPosition().y);
        return ys;
    }
    int showing() const { return static_cast<int>(shownRowHeights().size()); }
};

TEST_F(GameMenuNoticeTest, NoticesOfOneFrameShowAFifthOfASecondApartPushingTheEarlierOnesUp) {
    // All three carry delay 0 and are queued before any frame runs, so the spacing seen below
    // comes from the queue itself.
    for (const char* message : {"first", "second", "third"})
        hub->scheduleNotice(StructNoticeItem::ICON_ACHIEVE, message, 0);
    frame();
    EXPECT_EQ(showing(), 1);
    EXPECT_EQ(sounds->count(CONST::SFX_STAR_GET), 1);
    runFor(0.1f);
    EXPECT_EQ(showing(), 1) << "the next waits its 0.2 s";
    runFor(0.15f);
    EXPECT_EQ(showing(), 2);
    // The total is now 0.5 s, past the third notice's turn at 0.4 s.
    runFor(0.25f);
    EXPECT_EQ(showing(), 3);
    EXPECT_EQ(sounds->count(CONST::SFX_STAR_GET), 3);
    // Gives the last push and slide time to finish before positions are compared.
    runFor(0.25f);
    const auto& rows = hub->noticeRows();
    ASSERT_EQ(rows.size(), 3u);
    // Each later notice pushes the rows above it up by 120, so the first, pushed twice, ends at
    // 240 and the newest stays at 0.
    EXPECT_NEAR(rows[0]->transform().localPosition().y, 240, 0.01f);
    EXPECT_NEAR(rows[1]->transform().localPosition().y, 120, 0.01f);
    EXPECT_NEAR(rows[2]->transform().localPosition().y, 0, 0.01f);
    EXPECT_NEAR(rows[2]->transform().localPosition().x, 0, 0.01f) << "slid in";
    EXPECT_EQ(rows[2]->messageLabel->text(), "third");
    EXPECT_FLOAT_EQ(rows[2]->mainWidget->alpha(), 1);

    runFor(2.5f); // each stays 2 s, then fades out and hides
    EXPECT_EQ(showing(), 0);
    EXPECT_EQ(hub->pendingNotices(), 0u);
}

TEST_F(GameMenuNoticeTest, ARowIsClonedOnlyWhenEveryRowIsShowing) {
    for (int i = 0; i < 3; ++i) hub->scheduleNotice(StructNoticeItem::ICON_MISSION, "one", 0);
    // The notices start at about 0, 0.2 and 0.4 s, each while the earlier ones are still up, which
    // forces three rows.
    runFor(0.5f);
    ASSERT_EQ(hub->noticeRows().size(), 3u);
    runFor(3);
    ASSERT_EQ(showing(), 0);
    hub->scheduleNotice(StructNoticeItem::ICON_COIN, "again", 0);
    runFor(0.1f);
    EXPECT_EQ(showing(), 1);
    EXPECT_EQ(hub->noticeRows().size(), 3u) << "a free row is reused";
    // "again" is still up, so two of these take the free rows and the third finds none: 1 + 2 rows
    // busy, then a fourth is cloned.
    for (int i = 0; i < 3; ++i) hub->scheduleNotice(StructNoticeItem::ICON_COIN, "more", 0);
    runFor(0.7f);
    EXPECT_EQ(showing(), 4);
    EXPECT_EQ(hub->noticeRows().size(), 4u) << "all three busy: one more row";
    const StructNoticeItem& clone = *hub->noticeRows().back();
    EXPECT_EQ(clone.object().parent(), hub->noticeItem->object().parent());
    EXPECT_EQ(clone.transform().localScale(), eng::Vec3(1, 1, 1));
}

TEST_F(GameMenuNoticeTest, AfterALongIdleTimeADelayedNoticeShowsAtOnce) {
    runFor(10);
    // The countdown goes on below zero while nothing is queued. After 10 s, a delay of 0.5 s still
    // leaves it far below zero, so the notice need not wait.
    EXPECT_LT(hub->noticeCountdown(), -9);
    hub->scheduleNotice(StructNoticeItem::ICON_ACHIEVE, "at once", 0.5f);
    frame();
    EXPECT_EQ(showing(), 1);
}

TEST_F(GameMenuNoticeTest, ADelayHoldsTheNextNoticeBack) {
    hub->scheduleNotice(StructNoticeItem::ICON_ACHIEVE, "first", 0);
    // Shows the first notice, which starts the 0.2 s gap, before the delayed one is queued.
    frame();
    hub->scheduleNotice(StructNoticeItem::ICON_ACHIEVE, "later", 0.5f); // 0.2 s gap + 0.5 s
    runFor(0.6f);
    EXPECT_EQ(showing(), 1);
    runFor(0.2f);
    EXPECT_EQ(showing(), 2);
}

TEST_F(GameMenuNoticeTest, ARowShowsTheIconAndTipOfItsKind) {
    StructNoticeItem& row = *hub->noticeItem;
    struct Case {
        int icon;
        int tip;
    };
    const Case cases[] = {{StructNoticeItem::ICON_ACHIEVE, StructNoticeItem::TIP_COMPLETE},
                          {StructNoticeItem::ICON_MISSION, StructNoticeItem::TIP_COMPLETE},
                          {StructNoticeItem::ICON_COIN, StructNoticeItem::TIP_GOT},
                          {StructNoticeItem::ICON_HEART, StructNoticeItem::TIP_GOT},
                          {StructNoticeItem::ICON_MESSAGE, StructNoticeItem::TIP_MESSAGE},
                          {StructNoticeItem::ICON_DAILY, StructNoticeItem::TIP_MESSAGE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        // The same row takes every case in turn, so the previous case's icon and tip must also be
        // switched off.
        row.setData({c.icon, "text"});
        for (size_t i = 0; i < row.iconObjs.size(); ++i)
            EXPECT_EQ(row.iconObjs[i]->activeSelf(), static_cast<int>(i) == c.icon);
        for (size_t i = 0; i < row.tipObjs.size(); ++i)
            EXPECT_EQ(row.tipObjs[i]->activeSelf(), static_cast<int>(i) == c.tip);
    }
}

TEST_F(GameMenuNoticeTest, ARowGrowsWithItsTextButNeverBelowItsLaidOutWidth) {
    StructNoticeItem& row = *hub->noticeItem;
    // Read before the first setData(), which may change the width.
    const int laidOut = row.mainWidget->width();
    // The row must reach from its own edge to the label's start, across the text, and on by the
    // margin.
    const float offset = row.messageLabel->transform().localPosition().x + StructNoticeItem::LABEL_MARGIN;
    row.setData({StructNoticeItem::ICON_ACHIEVE, "A long achievement name that needs more room"});
    const int longWidth = row.mainWidget->width();
    EXPECT_GT(longWidth, laidOut);
    EXPECT_NEAR(longWidth, row.messageLabel->width() + offset, 1);
    row.setData({StructNoticeItem::ICON_ACHIEVE, "Hi"});
    EXPECT_EQ(row.mainWidget->width(), laidOut) << "back to the width it was laid out with";
}

// A row slides in from just beyond the screen's edge, by its own width and a margin, and fades in.
TEST_F(GameMenuNoticeTest, ARowStartsBeyondTheEdgeByItsWidthAndFadesIn) {
    hub->scheduleNotice(StructNoticeItem::ICON_ACHIEVE, "A long achievement name that needs more room", 0);
    // One frame only, so that the row is still at its starting place with alpha 0.
    frame();
    const StructNoticeItem& row = *hub->noticeRows().front();
    const float width = static_cast<float>(row.mainWidget->width());
    const float x = row.transform().localPosition().x;
    // A row 500 wide, for example, starts at -520.
    EXPECT_FLOAT_EQ(x, -width - 20) << width;
    EXPECT_FLOAT_EQ(row.mainWidget->alpha(), 0);
    runFor(0.1f);
    EXPECT_GT(row.transform().localPosition().x, x);
    EXPECT_LT(row.transform().localPosition().x, 0);
    runFor(0.15f);
    EXPECT_NEAR(row.transform().localPosition().x, 0, 0.01f);
}

// A clone of the template, which a long text has widened, still shrinks back to the width the row was
// laid out with.
TEST_F(GameMenuNoticeTest, AClonedRowKeepsTheLaidOutWidth) {
    const int laidOut = hub->noticeItem->mainWidget->width();
    hub->scheduleNotice(StructNoticeItem::ICON_ACHIEVE, "A long achievement name that needs more room", 0);
    // The long text goes first and so widens the template row. The fourth notice starts at about
    // 0.6 s, when no earlier row has finished its 2 s, so nothing is reused.
    for (int i = 0; i < 3; ++i) hub->scheduleNotice(StructNoticeItem::ICON_COIN, "Hi", 0);
    runFor(0.7f);
    ASSERT_EQ(hub->noticeRows().size(), 4u);
    EXPECT_GT(hub->noticeRows().front()->mainWidget->width(), laidOut);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(hub->noticeRows()[i]->mainWidget->width(), laidOut) << i;
}

} // namespace
} // namespace quiz::test
