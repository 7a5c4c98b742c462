// The mail page through the real hub: the list's order, receive-all, announcements read in the titled
// popup (OK, Delete, the back key), reward mails, failures; and the row's binding as one table.
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "tests/menus/EntertainmentFixture.h"
#include "tests/support/PopupDriver.h"
#include "tests/support/UiPointer.h"
#include "toolkit/WidgetScrollView.h"

namespace quiz::test {
namespace {

using S = MenuEntertainment;

// SetUp has already opened the menu, so a test begins on the main page and openMail() goes on to
// the mail page. The answer for an action is set before the tap or press that sends the request,
// because the reaction to it is checked right afterwards.
class MenuEntertainmentMailTest : public EntertainmentFixture {
protected:
    void SetUp() override {
        EntertainmentFixture::SetUp();
        openMenu();
    }
    // Reads the ids from the payload of the mail-open request, in the order they were sent. A
    // payload without the list gives one marker string instead of an empty vector, so a comparison
    // fails with a readable text and can't be mistaken for a request with no ids.
    std::vector<std::string> sentIds() {
        std::vector<std::string> ids;
        const eng::Json payload = payloadOf(Networking::ACTION_MAIL_OPEN);
        const eng::Json* list = payload.find("mail_ids");
        if (!list) return {"<no mail_ids>"};
        for (const eng::Json& id : list->items()) ids.push_back(id.asString());
        return ids;
    }
};

TEST_F(MenuEntertainmentMailTest, AnnouncementsComeFirstAndTheServersListShowsNewestFirst) {
    // Each row is id, type, title. The announcements A and C move ahead of the coin mail B, and
    // within their group the later entry of the server's list comes first: A, B, C is shown as C,
    // A, B.
    openMail({{"A", "normal", "A"}, {"B", "coin", "B"}, {"C", "normal", "C"}});
    EXPECT_EQ(shownTitles(), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_TRUE(active(menu().btnMailReceiveAllObj)) << "a reward mail is listed";
    EXPECT_FALSE(active(menu().mailNoItemObj));
}

TEST_F(MenuEntertainmentMailTest, ReceiveAllSendsTheRewardMailsInListOrder) {
    // All five kinds at once. Only diamond, coin and heart mails count as rewards; the
    // announcement and the daily mail must stay out of the request.
    openMail({{"an", "normal"}, {"di", "diamond"}, {"da", "daily"}, {"co", "coin"}, {"he", "heart"}});
    std::vector<std::string> rewards;
    // The expected ids are collected from the rows as shown, so the later comparison with
    // sentIds() checks the list's order and not the server's. Sent as di, co, he, the rewards are
    // listed as he, co, di.
    for (StructMailItem* row : shownRows())
        if (row->mailID != "an" && row->mailID != "da") rewards.push_back(row->mailID);
    ASSERT_EQ(rewards, (std::vector<std::string>{"he", "co", "di"}));
    answer(Networking::ACTION_MAIL_OPEN, success());
    tap(menu().btnMailReceiveAllObj);
    EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
    // The page is locked in the animating state while the reward popup is up; it becomes operable
    // again only after OK and the new query.
    EXPECT_EQ(menu().state(), S::STATE_ANIMATING);
    ASSERT_TRUE(popupUp());
    EXPECT_EQ(sentIds(), rewards);
    EXPECT_EQ(popup().message(), text(CONST::TEXT_MAIL_GET_REWARD));

    // OK re-queries the box and refreshes the header with what the server now holds.
    account().coin = 4321;
    // Must be set before the press, since OK itself sends the query. The count of 2 below is
    // openMail()'s own query plus this one.
    answer(Networking::ACTION_MAIL_GET, mailAnswer({{"an", "normal"}, {"da", "daily"}}));
    popup().press(0);
    ASSERT_TRUE(until(S::STATE_MAIL));
    EXPECT_EQ(count(Networking::ACTION_MAIL_GET), 2u);
    runFor(1);
    EXPECT_EQ(hub->coinLabel->text(), "4,321");
    EXPECT_EQ(shownTitles().size(), 2u);
    // Two rows remain, but an announcement and a daily mail have nothing to receive, so the button
    // goes although the list is not empty.
    EXPECT_FALSE(active(menu().btnMailReceiveAllObj)) << "no reward mail left";
}

TEST_F(MenuEntertainmentMailTest, OnlyAnnouncementsGiveNoReceiveAllButton) {
    // The button depends on the kinds of the rows, not on their number: two rows are listed and it
    // still stays hidden.
    openMail({{"a1", "normal"}, {"a2", "normal"}});
    EXPECT_EQ(shownRows().size(), 2u);
    EXPECT_FALSE(active(menu().btnMailReceiveAllObj));
}

TEST_F(MenuEntertainmentMailTest, AnEmptyBoxShowsTheNoMailObjectAloneAndBackSlidesItOut) {
    openMail({});
    eng::Object& none = *menu().mailNoItemObj;
    EXPECT_TRUE(none.activeSelf());
    EXPECT_TRUE(shownRows().empty());
    EXPECT_FALSE(active(menu().btnMailReceiveAllObj));
    const float startX = menu().mailScrollView->getStartLocalOrigin().x;
    EXPECT_FLOAT_EQ(none.transform().localPosition().x, startX) << "slid in to the list's start";
    // The proof that this tap did nothing is the count of 0 mail-open requests at the end of the
    // test.
    tap(menu().btnMailReceiveAllObj); // hidden: nothing
    tap(menu().btnBackObj);
    // The object must travel more than 700 units to the left of the list's start, so just
    // switching it off in place would not pass.
    ASSERT_TRUE(e().runUntil([&] { return none.transform().localPosition().x < startX - 700; }, 120))
        << "it slides out";
    EXPECT_TRUE(until(S::STATE_MAIN));
    EXPECT_EQ(count(Networking::ACTION_MAIL_OPEN), 0u);
}

TEST_F(MenuEntertainmentMailTest, AnAnnouncementIsReadAtOnceInTheTitledPopupAndOkKeepsIt) {
    openMail({{"n1", "normal", "News", "Welcome back"}, {"c1", "coin"}});
    StructMailItem* row = rowOf("n1");
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(active(row->clickObj));
    // Without this check the next ones would prove nothing: a flag left set from before would look
    // the same as one set by the tap.
    ASSERT_FALSE(sys().isReadMail("n1"));
    tap(row->btnObj);
    EXPECT_TRUE(sys().isReadMail("n1")) << "before any answer";
    EXPECT_FALSE(active(row->clickObj));
    ASSERT_TRUE(popupUp());
    EXPECT_EQ(popup().title(), "News");
    EXPECT_EQ(popup().message(), "Welcome back");
    // The order matters to the other tests as well: press(0) is OK and press(1) is Delete.
    EXPECT_EQ(popup().buttons(),
              (std::vector<std::string>{text(CONST::TEXT_BTN_OK), text(CONST::TEXT_BTN_DELETE)}));
    popup().press(0);
    EXPECT_TRUE(until(S::STATE_MAIL, 1));
    // Reading an announcement is a local matter. The read flag is kept on the client and no
    // mail-open request goes out, unlike with a reward mail.
    EXPECT_EQ(count(Networking::ACTION_MAIL_OPEN), 0u);
    EXPECT_TRUE(sys().isReadMail("n1"));
}

TEST_F(MenuEntertainmentMailTest, DeleteRemovesTheAnnouncementOnTheServerAndAsksAgain) {
    openMail({{"n1", "normal"}, {"c1", "coin"}});
    tap(rowOf("n1")->btnObj);
    ASSERT_TRUE(popupUp());
    // Delete uses the same server action as receiving a reward, so it is the mail-open answer that
    // has to be ready before button 1 is pressed.
    answer(Networking::ACTION_MAIL_OPEN, success());
    popup().press(1);
    ASSERT_TRUE(popupUp());
    EXPECT_EQ(sentIds(), std::vector<std::string>{"n1"});
    EXPECT_FALSE(sys().isReadMail("n1")) << "its flag goes with it";
    EXPECT_EQ(popup().message(), text(CONST::TEXT_MAIL_DELETED));
    // Pressing Delete brings a second popup with the deleted message. Its OK sends the new query,
    // and the row disappears because this answer no longer holds n1, only c1.
    answer(Networking::ACTION_MAIL_GET, mailAnswer({{"c1", "coin"}}));
    popup().press(0);
    ASSERT_TRUE(until(S::STATE_MAIL));
    EXPECT_EQ(count(Networking::ACTION_MAIL_GET), 2u);
    EXPECT_EQ(rowOf("n1"), nullptr);
}

TEST_F(MenuEntertainmentMailTest, TheBackKeyOnTheAnnouncementClosesItWithoutDeleting) {
    openMail({{"n1", "normal"}});
    tap(rowOf("n1")->btnObj);
    ASSERT_TRUE(popupUp());
    runFor(0.5f);
    // Both the popup and the mail page react to the back key. One press may close only the popup;
    // if it also reached the menu, the state would leave STATE_MAIL for the main page.
    backKey();
    runFor(1);
    EXPECT_FALSE(popup().open());
    EXPECT_EQ(count(Networking::ACTION_MAIL_OPEN), 0u) << "nothing deleted";
    EXPECT_TRUE(sys().isReadMail("n1"));
    EXPECT_EQ(menu().state(), S::STATE_MAIL) << "and the menu did not also go back";
    EXPECT_NE(rowOf("n1"), nullptr);
}

TEST_F(MenuEntertainmentMailTest, ARewardMailIsOpenedOnTheServerThenTheBoxAndHeaderRefresh) {
    openMail({{"d1", "diamond"}, {"n1", "normal"}});
    answer(Networking::ACTION_MAIL_OPEN, success());
    tap(rowOf("d1")->btnObj);
    ASSERT_TRUE(popupUp());
    EXPECT_EQ(sentIds(), std::vector<std::string>{"d1"});
    EXPECT_EQ(popup().message(), text(CONST::TEXT_MAIL_GET_REWARD));
    // The new balance is set before OK is pressed, so that the refresh after the popup finds 59.
    // The header label is read a second after the page is back.
    account().diamond = 59;
    answer(Networking::ACTION_MAIL_GET, mailAnswer({{"n1", "normal"}}));
    popup().press(0);
    ASSERT_TRUE(until(S::STATE_MAIL));
    EXPECT_EQ(count(Networking::ACTION_MAIL_GET), 2u);
    EXPECT_EQ(rowOf("d1"), nullptr);
    runFor(1);
    EXPECT_EQ(hub->diamondLabel->text(), "59");
}

TEST_F(MenuEntertainmentMailTest, AMailTheServerNoLongerHasReturnsToTheListWithoutAPopup) {
    openMail({{"d1", "diamond"}});
    // This refusal is handled quietly, in contrast to the one in the failed re-query below, which
    // brings up a popup.
    answer(Networking::ACTION_MAIL_OPEN, refusal("mailbox_open_mail_1"));
    tap(rowOf("d1")->btnObj);
    EXPECT_TRUE(until(S::STATE_MAIL, 2));
    runFor(0.5f);
    EXPECT_FALSE(popup().open());
    // The one query is openMail()'s own: after the refusal the page becomes operable again without
    // asking the server for the list.
    EXPECT_EQ(count(Networking::ACTION_MAIL_GET), 1u);
}

TEST_F(MenuEntertainmentMailTest, AFailedReQueryKeepsTheRowsShown) {
    openMail({{"d1", "diamond"}, {"c1", "coin"}});
    answer(Networking::ACTION_MAIL_OPEN, success());
    tap(rowOf("d1")->btnObj);
    ASSERT_TRUE(popupUp());
    // Two popups follow each other. The first is the reward message, whose OK sends the query that
    // fails here; the second reports that failure and has to be closed as well before the page is
    // back.
    answer(Networking::ACTION_MAIL_GET, refusal("mailbox_get_mail_9"));
    popup().press(0);
    ASSERT_TRUE(popupUp()) << "the server client's message";
    popup().press(0);
    ASSERT_TRUE(until(S::STATE_MAIL));
    // The rows come from the last good answer, so d1 is still listed although the server has
    // opened it. A failed query must not be taken for an empty box, which would show the no-mail
    // object and hide the button.
    EXPECT_EQ(shownRows().size(), 2u);
    EXPECT_TRUE(active(menu().btnMailReceiveAllObj));
    EXPECT_FALSE(active(menu().mailNoItemObj));
}

// ---- the row ----

class StructMailItemTest : public EntertainmentFixture {
protected:
    // Opens a real mail page with a single coin mail, just to get a row built by the menu. The
    // tests then bind other records to this same row, as happens when a row is reused.
    void SetUp() override {
        EntertainmentFixture::SetUp();
        openMenu();
        openMail({{"x", "coin"}});
        row = shownRows().front();
    }
    // Makes a new record at each call and binds it to the row. The title is always "T" and the
    // prize is 7 unless given, so a test names only what it checks.
    void bind(const std::string& id, int type, const std::string& content, int prize = 7) {
        auto data = std::make_shared<StructMailItem::Data>();
        data->mailID = id;
        data->type = type;
        data->title = "T";
        data->content = content;
        data->prize = prize;
        row->setItemData(data);
    }
    // The characters of `pattern` repeated to `n` code points.
    static std::string repeated(const std::u32string& pattern, size_t n) {
        // Works on code points, not bytes, so the cut at n can't split a multi-byte character.
        // Whole patterns are added until there are at least n, then the rest is dropped:
        // "abcdefghij" with n = 12 gives "abcdefghijab". The pattern must not be empty, or the
        // loop would not end for n above 0.
        std::u32string out;
        while (out.size() < n) out += pattern;
        return eng::Utf8::encode(std::u32string_view(out).substr(0, n));
    }
    // How many characters of the repeated pattern the clamped label holds.
    size_t capacity(const std::u32string& pattern) {
        // Fills the label with 400 characters and subtracts those that did not fit: an overflow of
        // 340 means a capacity of 60. The long text stays in the label until the next bind()
        // replaces it.
        const std::string longText = repeated(pattern, 400);
        row->contentLabel02->setText(longText);
        return 400 - static_cast<size_t>(row->contentLabel02->overflowCount());
    }
    StructMailItem* row = nullptr;
};

TEST_F(StructMailItemTest, EachTypeShowsItsIconContentPrizeAndMark) {
    // plainContent tells which of two labels holds the content: contentLabel01 when true, or
    // contentLabel02, the clamped one, which only the announcement uses. prize tells whether an
    // amount is shown.
    struct Case {
        int type;
        const char* icon;
        bool plainContent;
        bool prize;
    };
    const Case cases[] = {
        {StructMailItem::TYPE_DIAMOND, "DiamondIcon", true, true},
        {StructMailItem::TYPE_COIN, "CoinIcon", true, true},
        {StructMailItem::TYPE_HEART, "HeartIcon", true, true},
        {StructMailItem::TYPE_ANNOUNCE, "AnnounceIcon", false, false},
        {StructMailItem::TYPE_DAILY, "DailyIcon", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        // Each type gets an id of its own that has not been marked read, so the mark is expected
        // for all five, the announcement included.
        bind("id" + std::to_string(c.type), c.type, "short", 25);
        std::vector<std::string> icons;
        // Collects all visible icons instead of looking only for the expected one, so an icon left
        // on from the previous binding of the same row fails the comparison.
        for (const eng::Ref<eng::Object>* icon :
             {&row->diamondObj, &row->coinObj, &row->heartObj, &row->announceObj, &row->dailyObj})
            if (active(*icon)) icons.push_back((*icon)->name());
        EXPECT_EQ(icons, std::vector<std::string>{c.icon});
        EXPECT_EQ(row->contentLabel01->object().activeSelf(), c.plainContent);
        EXPECT_EQ(row->contentLabel02->object().activeSelf(), !c.plainContent);
        EXPECT_EQ((c.plainContent ? row->contentLabel01 : row->contentLabel02)->text(), "short");
        EXPECT_EQ(row->prizeLabel->object().activeSelf(), c.prize);
        if (c.prize) {
            EXPECT_EQ(row->prizeLabel->text(), "25");
        }
        EXPECT_TRUE(active(row->clickObj)) << "unread";
        EXPECT_EQ(row->mailID, "id" + std::to_string(c.type));
    }
}

TEST_F(StructMailItemTest, TheReadFlagHidesTheMarkOfAnAnnouncementOnly) {
    sys().setReadMail("r", true);
    bind("r", StructMailItem::TYPE_ANNOUNCE, "text");
    EXPECT_FALSE(active(row->clickObj));
    // The id "r" is already flagged read, yet the mark shows for the daily type. The second
    // binding checks that showing the row once has not changed that.
    for (int binding = 0; binding < 2; ++binding) {
        bind("r", StructMailItem::TYPE_DAILY, "text");
        EXPECT_TRUE(active(row->clickObj)) << "a daily mail shows its mark at every binding";
    }
}

TEST_F(StructMailItemTest, AnAnnouncementThatDoesNotFitIsCutAtAWholeCharacter) {
    // One pattern has one byte per character, the other three. The capacity is measured for each,
    // since it depends on the width of the characters.
    for (const std::u32string& pattern :
         {std::u32string(U"abcdefghij"), std::u32string(U"\u4e2d\u6587\u90f5\u4ef6")}) {
        const size_t fit = capacity(pattern);
        // The cut below keeps fit - 2 characters, so a label that holds almost nothing would make
        // the expected text meaningless.
        ASSERT_GT(fit, 10u);
        SCOPED_TRACE(fit);
        const std::string whole = repeated(pattern, fit);
        bind("a", StructMailItem::TYPE_ANNOUNCE, whole);
        EXPECT_EQ(row->contentLabel02->text(), whole) << "fits: shown whole";

        const std::string over = repeated(pattern, fit + 5);
        bind("a", StructMailItem::TYPE_ANNOUNCE, over);
        const std::string shown = row->contentLabel02->text();
        // An overflow of 5 takes away 5 + 2 characters before the dots are added. With a capacity
        // of 60, the 65 characters become the first 58 and "...".
        EXPECT_EQ(shown, repeated(pattern, fit + 5 - 7) + "...");
        // Decoding and encoding again gives the same bytes only if no character was cut in the
        // middle.
        EXPECT_EQ(eng::Utf8::encode(eng::Utf8::decode(shown)), shown) << "valid UTF-8";
    }
}

TEST_F(StructMailItemTest, TheCutKeepsWithinTheText) {
    struct Case {
        const char* text;
        int overflow;
        const char* cut;
    };
    // The text keeps its length less the overflow less 2, but never less than 0. With 10
    // characters, an overflow of 1 keeps 7, 8 keeps none, and 50 would be negative and also leaves
    // just the dots. The last row counts characters and not bytes: 4 - 1 - 2 = 1.
    const Case cases[] = {
        {"abcdefghij", 1, "abcdefg..."},
        {"abcdefghij", 8, "..."},
        {"abcdefghij", 50, "..."},
        {"\xe4\xb8\xad\xe6\x96\x87\xe9\x83\xb5\xe4\xbb\xb6", 1, "\xe4\xb8\xad..."}, // 4 characters, 12 bytes
    };
    for (const Case& c : cases) EXPECT_EQ(StructMailItem::fitted(c.text, c.overflow), c.cut) << c.text;
}

TEST_F(StructMailItemTest, OtherRecordsAreIgnored) {
    bind("kept", StructMailItem::TYPE_COIN, "kept");
    // setItemData() accepts the scroll view's general record type. A record that is not a mail
    // must leave the row as it was, both id and text, and not clear it.
    row->setItemData(std::make_shared<WidgetScrollView::DataItemForTest>());
    EXPECT_EQ(row->mailID, "kept");
    EXPECT_EQ(row->contentLabel01->text(), "kept");
}

} // namespace
} // namespace quiz::test
