// The stage launch from the world screen, called as the world's stage button calls it: a fresh stage
// record opens stage select without a request, a stale one asks the server first; every way it ends
// unlocks the hub. Modes above 4 only set the mode.
#include "core/CONST.h"
#include "core/Networking.h"
#include "tests/menus/GameMenuFixture.h"
#include "tests/support/PopupDriver.h"

namespace quiz::test {
namespace {

class GameMenuLaunchTest : public GameMenuFixture {};

TEST_F(GameMenuLaunchTest, TheStageLaunchAndItsEnds) {
    enum class Answer { None, Success, Refusal };
    struct Case {
        const char* name;
        bool fresh;    // the stage record was queried lately
        Answer answer; // to "game_stage_get_all_record"
        bool slotFilled;
        size_t requests;
        const char* topAfter;
        bool lockedRightAfter; // once the answer is in (stage select drops in for a second)
    };
    const Case cases[] = {
        {"a fresh record: no request", true, Answer::None, true, 0, "MenuStageTest", true},
        {"a stale record: the query first", false, Answer::Success, true, 1, "MenuStageTest", true},
        {"a refused query: unlocked", false, Answer::Refusal, true, 1, "hub", false},
        {"no stage select in the scene: unlocked after the query", false, Answer::Success, false, 1, "hub",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load([&](GameMenu& h) { // a test menu in the stage slot, or a scene without stage select
            h.menuStage = c.slotFilled ? slotMenu(h, "MenuStage") : nullptr;
        });
        if (c.answer == Answer::Success)
            answer(Networking::ACTION_STAGE_RECORD, success(json(R"({"stage_all_record":[]})")));
        if (c.answer == Answer::Refusal)
            answer(Networking::ACTION_STAGE_RECORD, refusal("game_stage_record_1"));
        sys().stageQueried(c.fresh);
        hub->onReceiveMenuWorldClick(GameMenu::MODE_STAGE);
        EXPECT_EQ(sounds->count(CONST::SFX_BTN_STRONG), 1);
        EXPECT_TRUE(hub->isLocked() || c.fresh);
        ASSERT_TRUE(e().runUntil([&] { return count(Networking::ACTION_STAGE_RECORD) == c.requests; }, 60));
        PopupDriver popup(e());
        if (c.answer == Answer::Refusal) {
            // The error popup is the server client's; its one button gives the failure.
            ASSERT_TRUE(e().runUntil([&] { return popup.open(); }, 120));
            ASSERT_TRUE(popup.press(0));
        }
        runFor(0.5f);
        EXPECT_EQ(top(), c.topAfter);
        EXPECT_EQ(hub->isLocked(), c.lockedRightAfter);
        if (c.slotFilled && std::string(c.topAfter) != "hub") {
            EXPECT_EQ(journal, std::vector<std::string>{"MenuStageTest: setMenuType(0)"});
        }
        EXPECT_EQ(sys().stageQueried(), c.answer != Answer::Refusal);
        runFor(1);
        EXPECT_FALSE(hub->isLocked());
        EXPECT_EQ(count(Networking::ACTION_STAGE_RECORD), c.requests);
    }
}

TEST_F(GameMenuLaunchTest, TheResultsOfTheGameJustPlayedOpenFirst) {
    enum class Slot { TestMenu, SceneMenu, Empty };
    const struct {
        Slot slot;
        const char* top;
    } cases[] = {{Slot::TestMenu, "MenuResultTest"}, {Slot::SceneMenu, "MenuResult"}, {Slot::Empty, "hub"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        load([&](GameMenu& h) {
            if (c.slot == Slot::TestMenu) h.menuResult = slotMenu(h, "MenuResult");
            if (c.slot == Slot::Empty) h.menuResult.reset();
            sys().gamePlayedToResultFlag = true;
        });
        EXPECT_FALSE(sys().gamePlayedToResultFlag);
        EXPECT_EQ(top(), c.top);
    }
}

TEST_F(GameMenuLaunchTest, AModeAbove4SetsTheModeClearsTheBoostersAndLocksNothing) {
    load();
    GameSystem& s = sys();
    s.usingItemTimeBonus = s.usingItemTimePunish = s.usingItemComboDouble = s.usingItemFeverPro =
        s.usingItemDiffHalf = true;
    hub->onReceiveMenuWorldClick(5);
    EXPECT_EQ(s.gameMode, 5);
    for (bool booster : {s.usingItemTimeBonus, s.usingItemTimePunish, s.usingItemComboDouble,
                         s.usingItemFeverPro, s.usingItemDiffHalf})
        EXPECT_FALSE(booster);
    EXPECT_FALSE(hub->isLocked());
    EXPECT_TRUE(sounds->plays.empty());
    frame();
    EXPECT_TRUE(gameActions().empty());
}

TEST_F(GameMenuLaunchTest, APressWhileLockedIsIgnored) {
    load();
    hub->onHomeAndroidBackClicked(); // the exit popup locks the hub
    sys().gameMode = 0;
    hub->onReceiveMenuWorldClick(2);
    EXPECT_EQ(sys().gameMode, 0);
}

} // namespace
} // namespace quiz::test
