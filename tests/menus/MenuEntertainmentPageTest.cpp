// The entertainment menu's page machine through the real hub: Back, the back key and the bar's buttons
// in each state, the order of a page's exit, the switch to another menu, the entry from another menu,
// the main page's badges and a failed page query.
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "tests/menus/EntertainmentFixture.h"
#include "tests/support/PopupDriver.h"
#include "tests/support/UiPointer.h"

namespace quiz::test {
namespace {

using S = MenuEntertainment;

// There is no SetUp() here, so each test opens the menu itself; the table tests do so again for
// each case.
class MenuEntertainmentPageTest : public EntertainmentFixture {};

TEST_F(MenuEntertainmentPageTest, EachInputInEachState) {
    // OwnMenu is the bar's button for the menu that is already open. It acts like Back on a page,
    // but does nothing on the main page, where Back goes home.
    enum class Input { BackButton, BackKey, Home, AnotherMenu, OwnMenu };
    enum class Effect { Nothing, MainPage, Home, AnotherMenu };
    struct Case {
        int state;
        Input input;
        Effect effect;
    };
    // The full product of five states and five inputs. Back leaves a page for the main page and
    // the main page for the hub, while Home leaves the menu from either. In the two busy states,
    // animating and the turning roulette, each input is ignored.
    const Case cases[] = {
        {S::STATE_MAIN, Input::BackButton, Effect::Home},
        {S::STATE_MAIN, Input::BackKey, Effect::Home},
        {S::STATE_MAIN, Input::Home, Effect::Home},
        {S::STATE_MAIN, Input::AnotherMenu, Effect::AnotherMenu},
        {S::STATE_MAIN, Input::OwnMenu, Effect::Nothing},
        {S::STATE_MAIL, Input::BackButton, Effect::MainPage},
        {S::STATE_MAIL, Input::BackKey, Effect::MainPage},
        {S::STATE_MAIL, Input::Home, Effect::Home},
        {S::STATE_MAIL, Input::AnotherMenu, Effect::AnotherMenu},
        {S::STATE_MAIL, Input::OwnMenu, Effect::MainPage},
        {S::STATE_SIGN, Input::BackButton, Effect::MainPage},
        {S::STATE_SIGN, Input::BackKey, Effect::MainPage},
        {S::STATE_SIGN, Input::Home, Effect::Home},
        {S::STATE_SIGN, Input::AnotherMenu, Effect::AnotherMenu},
        {S::STATE_SIGN, Input::OwnMenu, Effect::MainPage},
        {S::STATE_ANIMATING, Input::BackButton, Effect::Nothing},
        {S::STATE_ANIMATING, Input::BackKey, Effect::Nothing},
        {S::STATE_ANIMATING, Input::Home, Effect::Nothing},
        {S::STATE_ANIMATING, Input::AnotherMenu, Effect::Nothing},
        {S::STATE_ANIMATING, Input::OwnMenu, Effect::Nothing},
        {S::STATE_ROULETTE_ROTATING, Input::BackButton, Effect::Nothing},
        {S::STATE_ROULETTE_ROTATING, Input::BackKey, Effect::Nothing},
        {S::STATE_ROULETTE_ROTATING, Input::Home, Effect::Nothing},
        {S::STATE_ROULETTE_ROTATING, Input::AnotherMenu, Effect::Nothing},
        {S::STATE_ROULETTE_ROTATING, Input::OwnMenu, Effect::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + ", input " +
                     std::to_string(static_cast<int>(c.input)));
        // A case may end in the hub or in another menu, so the next one can't rely on where the
        // last one stopped.
        openMenu();
        if (c.state == S::STATE_MAIL) openMail({{"m1", "coin"}});
        if (c.state == S::STATE_SIGN) openSign({}, 2, 0);
        // The mail and sign pages are entered for real, with their answers. The two busy states
        // are forced onto the main page instead; no animation is behind them that could end them,
        // so the state must still be the same three seconds later.
        const bool onPage = c.state == S::STATE_MAIL || c.state == S::STATE_SIGN;
        if (!onPage && c.state != S::STATE_MAIN) menu().setStateForTest(c.state);
        // Taken after the page has been opened, so that its own query and sounds do not count as
        // effects of the input.
        const size_t requests = web().requests().size();
        sounds->plays.clear();
        switch (c.input) {
        case Input::BackButton:
            tap(menu().btnBackObj);
            break;
        case Input::BackKey:
            backKey();
            break;
        case Input::Home:
            tap(hub->btnMenuHomeObj);
            break;
        case Input::AnotherMenu:
            tap(hub->btnMenuMissionObj);
            break;
        case Input::OwnMenu:
            tap(hub->btnMenuEntertainmentObj);
            break;
        }
        // Handled before the common checks, because here the timing of the hand-over matters: the
        // old menu must still be active at the moment the other one comes on top. The 0.15 seconds
        // leave a small margin over the tenth of a second.
        if (c.effect == Effect::AnotherMenu) {
            ASSERT_TRUE(e().runUntil([&] { return top() == "MenuMissionTest"; }, 240));
            EXPECT_TRUE(menu().object().activeSelf()) << "still on screen as the other comes in";
            runFor(0.15f);
            EXPECT_FALSE(menu().object().activeSelf()) << "gone a tenth of a second after the switch";
            continue;
        }
        // Long enough for an exit and the main page's entry to finish, and for a wrongly accepted
        // input to show its effect in the cases that expect nothing.
        runFor(3);
        EXPECT_EQ(web().requests().size(), requests) << "no request";
        switch (c.effect) {
        case Effect::Nothing:
            EXPECT_EQ(menu().state(), c.state);
            EXPECT_EQ(top(), "MenuEntertainment");
            // An ignored input must also be silent; a click sound would tell the player that the
            // button had worked.
            EXPECT_TRUE(sounds->plays.empty());
            break;
        case Effect::MainPage:
            EXPECT_EQ(menu().state(), S::STATE_MAIN);
            EXPECT_EQ(top(), "MenuEntertainment");
            EXPECT_TRUE(active(menu().mainPageObj));
            EXPECT_FALSE(active(menu().mailObj));
            EXPECT_FALSE(active(menu().signObj));
            EXPECT_EQ(menu().titleLabel->text(), text(CONST::TEXT_ENTERTAINMENT_TITLE));
            EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
            break;
        case Effect::Home:
            EXPECT_EQ(top(), "hub");
            EXPECT_FALSE(menu().object().activeSelf());
            EXPECT_GE(sounds->count(CONST::SFX_BTN_STRONG), 1);
            break;
        // These cases have already left the loop body through continue; the label only completes
        // the switch over Effect.
        case Effect::AnotherMenu:
            break;
        }
    }
}

TEST_F(MenuEntertainmentPageTest, HomeFromTheMailPageSlidesTheRowsOutThenTheFrame) {
    openMenu();
    openMail({{"m1", "coin"}, {"m2", "heart"}});
    const std::vector<StructMailItem*> rows = shownRows();
    ASSERT_EQ(rows.size(), 2u);
    eng::Object& lastRow = rows.back()->object();
    ui::Widget& bg = *menu().bgSprite;
    // The resting positions are read before the tap, because the rows and the background are both
    // measured by how far they have moved from them.
    const float rowX = lastRow.transform().localPosition().x;
    const float bgY = bg.transform().localPosition().y;
    tap(hub->btnMenuHomeObj);
    // -1 means not seen yet; afterwards each holds the first frame in which its event was noticed.
    int rowsGone = -1, bgMoved = -1;
    for (int f = 0; f < 240 && top() != "hub"; ++f) {
        frame();
        // The row has left once it is a whole slide distance to the left, with one unit of
        // tolerance. The background counts as moving from the first unit upwards, so the
        // comparison sets the end of one movement against the start of the other.
        if (rowsGone < 0 && lastRow.transform().localPosition().x <= rowX - MenuBehaviour::SLIDE_DISTANCE + 1)
            rowsGone = f;
        if (bgMoved < 0 && bg.transform().localPosition().y > bgY + 1) bgMoved = f;
    }
    // Both events must have happened before their order is compared: a rowsGone still at -1 would
    // pass as earlier than any frame.
    ASSERT_GE(rowsGone, 0) << "the rows slid out";
    ASSERT_GE(bgMoved, 0) << "the background rose";
    EXPECT_LT(rowsGone, bgMoved) << "the rows go before the frame";
    EXPECT_EQ(top(), "hub") << "the world is on top again";
    EXPECT_FALSE(menu().object().activeSelf());
}

TEST_F(MenuEntertainmentPageTest, ComingFromAnotherMenuSkipsTheBackgroundsDrop) {
    openMenu();
    tap(hub->btnMenuMissionObj);
    // Being on top is not enough: the mission menu must also be operable, so that the tap back to
    // this menu does not fall into its entry animation.
    ASSERT_TRUE(e().runUntil([&] { return top() == "MenuMissionTest" && mission->isMenuOperable(); }, 240));
    runFor(0.5f);
    const auto at = [](const auto& ref) { return ref->transform().localPosition(); };
    const eng::Vec3 bgOrigin = at(menu().bgSprite), titleOrigin = at(menu().titleBGObj);
    tap(hub->btnMenuEntertainmentObj);
    // The mark is set by the tap itself, before the other menu has finished its exit, so it is
    // there when the entry starts.
    EXPECT_TRUE(menu().comesFromAnotherMenu());
    ASSERT_TRUE(e().runUntil([&] { return top() == "MenuEntertainment"; }, 240)) << "after the other's exit";
    // One frame is enough to tell the two entries apart: with a drop the background would now be
    // far above its place, as the last check of this test shows with more than 100 units.
    frame();
    EXPECT_EQ(at(menu().bgSprite), bgOrigin) << "no drop";
    EXPECT_EQ(at(menu().titleBGObj), titleOrigin);
    EXPECT_TRUE(until(S::STATE_MAIN, 1.5f));

    // Home clears the mark: the next entry, from the world, drops the background in again.
    tap(hub->btnMenuHomeObj);
    ASSERT_TRUE(e().runUntil([&] { return top() == "hub"; }, 240));
    tap(hub->btnMenuEntertainmentObj);
    frame();
    EXPECT_GT(at(menu().bgSprite).y, bgOrigin.y + 100);
}

TEST_F(MenuEntertainmentPageTest, TheMainPageBadges) {
    // The mail badge needs at least one unread mail and shows the count; the gift badge needs a
    // cool-down of 0 or below, so -1 counts as ready; the sign badge needs today to be unsigned.
    // mailText is null where no badge is expected, and the text is then not checked.
    struct Case {
        int unread;
        float cooldown;
        bool todaySigned;
        bool mailBadge;
        const char* mailText;
        bool giftBadge;
        bool signBadge;
    };
    const Case cases[] = {
        {3, 0, false, true, "3", true, true},
        {0, 10, true, false, nullptr, false, false},
        {12, -1, true, true, "12", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unread);
        openMenu();
        // Set only after the menu is open, so the badges drawn by the entry do not know these
        // values yet. The round trip through the empty mail page makes them count.
        account().unreadMailCount = c.unread;
        sys().gamePresentCooldown = c.cooldown;
        sys().gameTodaySigned = c.todaySigned;
        // Back from a page brings the main page in again, badges re-read.
        openMail({});
        tap(menu().btnBackObj);
        ASSERT_TRUE(until(S::STATE_MAIN));
        EXPECT_EQ(active(menu().mailCountObj), c.mailBadge);
        if (c.mailText) {
            EXPECT_EQ(menu().mailCountLabel->text(), c.mailText);
        }
        EXPECT_EQ(active(menu().presentCountObj), c.giftBadge);
        if (c.giftBadge) {
            EXPECT_EQ(menu().presentCountLabel->text(), "New");
        }
        EXPECT_EQ(active(menu().signCountObj), c.signBadge);
    }
}

TEST_F(MenuEntertainmentPageTest, AFailedPageQueryLeavesTheMainPageUsable) {
    openMenu();
    answer(Networking::ACTION_MAIL_GET, refusal("mailbox_get_mail_9"));
    tap(menu().mailItemObj);
    // The menu is locked from the tap until the popup is closed. If the failure did not release
    // it, it would stay in the animating state and ignore each input.
    EXPECT_EQ(menu().state(), S::STATE_ANIMATING);
    ASSERT_TRUE(e().runUntil([&] { return PopupDriver(e()).open(); }, 120)) << "the server client's popup";
    PopupDriver(e()).press(0);
    EXPECT_TRUE(until(S::STATE_MAIN, 1));
    EXPECT_TRUE(active(menu().mainPageObj));
    EXPECT_FALSE(active(menu().mailObj));

    // The failure leaves nothing behind: the same item opens the page once the server answers
    // properly.
    openMail({{"m1", "coin"}});
    EXPECT_TRUE(active(menu().mailObj));
}

TEST_F(MenuEntertainmentPageTest, ASignInAnswerWithoutADayOfTheWeekKeepsTheMainPage) {
    openMenu();
    // The answer is a success and its lists are well formed, but today_day is 9 while the days run
    // from 1 to 7, so there is no day to mark as today.
    eng::Json payload =
        json(R"({"signed_day":[],"unsigned_day":[1,2,3,4,5,6,7],"can_resign_count":0,"today_day":9})");
    answer(Networking::ACTION_SIGN_INFO, success(payload));
    tap(menu().signItemObj);
    runFor(1);
    // A popup is allowed but not required. What counts is that the menu ends on the main page
    // either way.
    if (PopupDriver(e()).open()) PopupDriver(e()).press(0);
    EXPECT_TRUE(until(S::STATE_MAIN, 1));
    EXPECT_FALSE(active(menu().signObj));
    EXPECT_TRUE(active(menu().mainPageObj));
}

TEST_F(MenuEntertainmentPageTest, ALanguageChangeReTextsTheTitleAndThePictures) {
    openMenu();
    openMail({{"m1", "coin"}});
    // 1 shows the ENUS picture and 0 the ZHTW one. Going to 1 and back to 0 checks both
    // directions, as each picture has to be switched off again too.
    for (int language : {1, 0}) {
        sys().language(language);
        hub->resetValueLabel();
        // The title must follow the open page, so it is the mail title in the new language and not
        // the menu's own. The no-mail label is hidden at the moment but has to be updated too,
        // since it may be shown later without another language change.
        EXPECT_EQ(menu().titleLabel->text(), text(CONST::TEXT_MAIL_TITLE));
        EXPECT_EQ(menu().mailItemNameLabel->text(), text(CONST::TEXT_MAIL_TITLE));
        EXPECT_EQ(menu().noMailNameLabel->text(), text(CONST::TEXT_MAIL_NO_MAIL));
        EXPECT_EQ(active(menu().mailReceiveAllZHTWObj), language == 0);
        EXPECT_EQ(active(menu().mailReceiveAllENUSObj), language == 1);
    }
}

} // namespace
} // namespace quiz::test
