// The hub's paths through the world screen and the ranked-mode popup, tapped through the real scene
// over the scripted server: Home and the back key on the world, the ranked ticket check, the start
// that loads the quiz, the popup's close, the mask over the world, the heroine's panel and back, and
// the failed answers that only unlock.
#include "core/CONST.h"
#include "core/GameLoading.h"
#include "core/Networking.h"
#include "engine/ui/Label.h"
#include "gameplay/PopupModeInfo.h"
#include "menus/MenuWorld.h"
#include "sdk/Tamberlyn2.h"
#include "tests/menus/GameMenuFixture.h"
#include "tests/support/PopupDriver.h"
#include "tests/support/UiPointer.h"

#include <cmath>

namespace quiz::test {
namespace {

// Taps the world screen's buttons in a loaded hub and judges the result by the requests counted,
// the hub's lock, the popups and the world's state. loadAt() has to come first in each test
// because it fills the world and popup pointers. A server answer is scripted before the tap that
// asks for it, and openModePopup() returns with the popup settled, ready for its buttons to be
// pressed. The tests then follow the lock: it is held while a popup, query or move is under way,
// and is released or kept depending on the outcome.
constexpr int kTicket = 50;

// Ties a mode's button to its information query and its start request. The button is a pointer to
// member because the table exists before any MenuWorld does.
struct Ranked {
    const char* name;
    eng::Ref<eng::Object> MenuWorld::*button;
    const char* query;
    const char* newGame;
};
// Tests pick entries by index, so the order matters: 0 is the challenge, 1 the time attack and 2
// the survival mode.
const Ranked kRanked[] = {
    {"challenge", &MenuWorld::btnChallengeObj, Networking::ACTION_CHALLENGE_INFO, Networking::ACTION_NEW_CHALLENGE},
    {"time attack", &MenuWorld::btnTimeObj, Networking::ACTION_TIME_ATK_INFO, Networking::ACTION_NEW_TIME_ATK},
    {"survival", &MenuWorld::btnSurvivalObj, Networking::ACTION_SURVIVAL_INFO, Networking::ACTION_NEW_SURVIVAL},
};

class GameMenuWorldLaunchTest : public GameMenuFixture {
protected:
    void loadAt(int level) {
        load([&](GameMenu&) { Tamberlyn2::GetGameData()->level = level; });
        world = hub->menuWorld.get();
        popup = hub->popupModeInfo.get();
        ASSERT_NE(world, nullptr);
        ASSERT_NE(popup, nullptr);
        runFor(0.1f); // the world's start and the lobby message's answer
        ASSERT_EQ(world->state(), MenuWorld::WORLD_MAIN);
    }
    // Returns the live game data by reference, so a test changes the wallet in place.
    Tamberlyn2::GameData& account() { return *Tamberlyn2::GetGameData(); }
    void tap(const eng::Object& target) {
        UiPointer(e()).tap(target);
        frame();
    }
    // A ranked mode's button, its information answered, and the popup open and settled.
    void openModePopup(const Ranked& mode) {
        // The cost of 50 here equals kTicket, which the wallets of the ticket test are measured
        // against; change both together.
        answer(mode.query, success(json(R"({"cost":50,"prize":1000,"rank":3,"best_score":"900","best_time":80,)"
                                        R"("top_three_rank":[]})")));
        tap(*(world->*mode.button));
        // Being active is not enough, since the popup is already active while it still animates
        // in.
        ASSERT_TRUE(e().runUntil([&] { return popup->object().activeSelf() && !popup->animating(); }, 120));
    }
    // The popup's button, and the close it starts.
    void pressAndClose(const eng::Ref<eng::Object>& button) {
        tap(*button);
        // Callers check the request and the lock only after this run, when the popup has had time
        // to close.
        runFor(0.6f);
    }
    // Needs both the quiz scene as the target and a loader that has left STATE_NONE.
    bool gamePlayAsked() const {
        return GameLoading::Instance().nextScene == CONST::SCENE_GAME &&
               GameLoading::Instance().loadState != GameLoading::STATE_NONE;
    }
    // The heroine's button with its answer, until the panel is in.
    void openHeroinePanel() {
        answer(Networking::ACTION_SYLA_INFO,
               success(json(R"({"base":1,"exp":0,"level":1,"next_reward_time":100,"uncollect_exp":0})")));
        tap(*world->btnBattleObj);
        EXPECT_TRUE(hub->isLocked());
        ASSERT_TRUE(e().runUntil([&] { return world->state() == MenuWorld::WORLD_SYLA; }, 600));
    }

    // Borrowed from the hub and taken again by each loadAt(), so a value kept from before a reload
    // must not be used.
    MenuWorld* world = nullptr;
    PopupModeInfo* popup = nullptr;
};

TEST_F(GameMenuWorldLaunchTest, TheTicketIsCheckedBeforeTheStartRequest) {
    // The wallets sit on both sides of the limits: with a cost of 50, 49 coins are refused and 50
    // accepted; 0 hearts are refused and 1 is accepted.
    struct Wallet {
        const char* name;
        int coin, heart;
        bool starts;
    };
    // The refusals first: each leaves the hub unlocked for the next.
    const Wallet wallets[] = {
        {"no heart", kTicket, 0, false},
        {"one coin short", kTicket - 1, 5, false},
        {"coins equal to the cost and one heart", kTicket, 1, true},
    };
    for (const Ranked& mode : kRanked) {
        SCOPED_TRACE(mode.name);
        // One load serves all three wallets, so the accepted start, which sets the loader going,
        // has to be the last of them.
        loadAt(3);
        for (const Wallet& w : wallets) {
            SCOPED_TRACE(w.name);
            account().coin = w.coin;
            account().heart = w.heart;
            account().heartTime = 600; // no heart grows back meanwhile
            openModePopup(mode);
            // A refused wallet gets no scripted answer because its start request must never be
            // sent.
            if (w.starts) answer(mode.newGame, success(json(R"({"game_id":7})")));
            pressAndClose(popup->btnPlayObj);
            EXPECT_EQ(count(mode.newGame), w.starts ? 1u : 0u);
            PopupDriver message(e());
            if (w.starts) {
                EXPECT_FALSE(message.open());
                EXPECT_TRUE(gamePlayAsked());
                continue;
            }
            ASSERT_TRUE(message.open());
            EXPECT_EQ(message.message(), sys().getText(CONST::TEXT_NO_COIN_OR_HEART));
            EXPECT_EQ(message.buttons(), std::vector<std::string>{sys().getText(CONST::TEXT_BTN_OK)});
            // The lock outlasts the popup's close and is released only when the message is
            // answered.
            EXPECT_TRUE(hub->isLocked());
            ASSERT_TRUE(message.press(0));
            EXPECT_FALSE(hub->isLocked());
        }
    }
}

TEST_F(GameMenuWorldLaunchTest, TheStartsSuccessLoadsTheQuizAndItsFailureOnlyUnlocks) {
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted);
        loadAt(3);
        // Far above the cost of 50, so coins do not stop the start and the server's answer
        // decides.
        account().coin = 500;
        openModePopup(kRanked[2]);
        if (accepted)
            answer(kRanked[2].newGame, success(json(R"({"game_id":7})")));
        else
            answer(kRanked[2].newGame, refusal("game_survival_new_1"));
        pressAndClose(popup->btnPlayObj);
        ASSERT_EQ(count(kRanked[2].newGame), 1u);
        // A refused start raises an error message, which has to be dismissed before the lock is
        // checked.
        if (!accepted) {
            PopupDriver error(e());
            ASSERT_TRUE(e().runUntil([&] { return error.open(); }, 120));
            ASSERT_TRUE(error.press(0));
        }
        runFor(0.2f);
        EXPECT_EQ(gamePlayAsked(), accepted);
        // An accepted start keeps the hub locked while the quiz loads; a refused one gives it back
        // to the player.
        EXPECT_EQ(hub->isLocked(), accepted);
    }
}

TEST_F(GameMenuWorldLaunchTest, ClosingTheModePopupUnlocksAndSendsNothing) {
    loadAt(3);
    openModePopup(kRanked[0]);
    EXPECT_TRUE(hub->isLocked());
    pressAndClose(popup->btnCloseObj);
    EXPECT_FALSE(popup->object().activeSelf());
    EXPECT_FALSE(hub->isLocked());
    EXPECT_EQ(count(Networking::ACTION_NEW_CHALLENGE), 0u);
}

TEST_F(GameMenuWorldLaunchTest, AWorldButtonUnderTheOpenModePopupTakesNoTap) {
    loadAt(3);
    openModePopup(kRanked[1]);
    // The lock would also stop these taps, so it is cleared first to leave the mask as the only
    // thing in their way.
    hub->onDelaySetWorldAnimating(); // even with the hub unlocked, the mask takes the press
    // The time attack button is left out because its mode is the one already open, so gameMode
    // could not show whether its tap got through.
    for (const eng::Ref<eng::Object>& button : {world->btnStageObj, world->btnChallengeObj, world->btnSurvivalObj}) {
        SCOPED_TRACE(button->name());
        tap(*button);
    }
    EXPECT_EQ(sys().gameMode, GameMenu::MODE_TIME_ATTACK);
    // The counts are unsigned, so the sum is zero only if each of the three is zero.
    EXPECT_EQ(count(Networking::ACTION_STAGE_RECORD) + count(Networking::ACTION_CHALLENGE_INFO) +
                  count(Networking::ACTION_SURVIVAL_INFO),
              0u);
    EXPECT_TRUE(popup->object().activeSelf());
}

TEST_F(GameMenuWorldLaunchTest, FailedQueriesOnlyUnlock) {
    const char* queries[] = {Networking::ACTION_CHALLENGE_INFO, Networking::ACTION_SYLA_INFO};
    for (const char* query : queries) {
        SCOPED_TRACE(query);
        loadAt(MenuWorld::SYLA_OPEN_LEVEL);
        answer(query, refusal(std::string(query) + "_1"));
        // Compares pointers, not text, which works because query is copied from the same array.
        tap(query == queries[0] ? *world->btnChallengeObj : *world->btnBattleObj);
        EXPECT_TRUE(hub->isLocked());
        PopupDriver error(e());
        ASSERT_TRUE(e().runUntil([&] { return error.open(); }, 120));
        ASSERT_TRUE(error.press(0));
        EXPECT_FALSE(hub->isLocked());
        EXPECT_FALSE(popup->object().activeSelf());
        EXPECT_EQ(world->state(), MenuWorld::WORLD_MAIN);
    }
}

TEST_F(GameMenuWorldLaunchTest, TheHeroinesPanelAndBackClearTheLockAtEachEnd) {
    enum class Way { Home, BackButton, BackKey };
    for (const Way way : {Way::Home, Way::BackButton, Way::BackKey}) {
        SCOPED_TRACE(static_cast<int>(way));
        loadAt(MenuWorld::SYLA_OPEN_LEVEL);
        // Read before the panel opens, since the way back must return the world to this exact
        // place.
        const eng::Vec3 home = world->worldObj->transform().localPosition();
        openHeroinePanel();
        EXPECT_FALSE(hub->isLocked());
        EXPECT_FALSE(world->worldObj->activeSelf());
        EXPECT_TRUE(world->sylaPrincessObj->activeSelf());
        // Checks the whole chain of parents, not just the gear's own flag.
        EXPECT_TRUE(world->sylaGearObj->activeInHierarchy());
        // remainder() folds whole turns away, so an angle reported as 75 or as -285 passes alike.
        EXPECT_NEAR(std::remainder(world->rightWindowObj->transform().localEulerAngles().y - 75, 360.0f), 0, 0.1f);
        // Drops the sounds of opening the panel, so the single one counted below belongs to the
        // way back.
        sounds->plays.clear();
        if (way == Way::Home) tap(*hub->btnMenuHomeObj);
        if (way == Way::BackButton) tap(*world->btnBackObj);
        if (way == Way::BackKey) backKey();
        EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
        EXPECT_TRUE(hub->isLocked());
        // The move back has only begun here; the lock holds until the world reaches WORLD_MAIN
        // again.
        EXPECT_EQ(world->state(), MenuWorld::WORLD_ANIMATING);
        ASSERT_TRUE(e().runUntil([&] { return world->state() == MenuWorld::WORLD_MAIN; }, 600));
        EXPECT_FALSE(hub->isLocked());
        EXPECT_TRUE(world->worldObj->activeSelf());
        EXPECT_FALSE(world->sylaPrincessObj->activeSelf());
        const eng::Vec3 back = world->worldObj->transform().localPosition();
        EXPECT_NEAR(glm::length(back - home), 0, 0.01f);
        EXPECT_NEAR(std::remainder(world->rightWindowObj->transform().localEulerAngles().y, 360.0f), 0, 0.1f);
    }
}

TEST_F(GameMenuWorldLaunchTest, HomeAndTheBackKeyOnTheMainWorld) {
    loadAt(3);
    // There is nowhere to go back to from the main world, so Home makes no sound, takes no lock
    // and changes no state.
    tap(*hub->btnMenuHomeObj);
    EXPECT_TRUE(sounds->plays.empty());
    EXPECT_FALSE(hub->isLocked());
    EXPECT_EQ(world->state(), MenuWorld::WORLD_MAIN);
    // Button 1 stays in the game and unlocks, so it goes first; button 0 asks the platform to quit
    // and leaves the hub locked.
    for (const int button : {1, 0}) {
        SCOPED_TRACE(button);
        backKey();
        PopupDriver exit(e());
        ASSERT_TRUE(exit.open());
        EXPECT_EQ(exit.message(), sys().getText(CONST::TEXT_EXIT_GAME));
        EXPECT_TRUE(hub->isLocked());
        ASSERT_TRUE(exit.press(button));
        EXPECT_EQ(e().platform().quitRequested(), button == 0);
        EXPECT_EQ(hub->isLocked(), button == 0);
    }
}

// From the hub's load to the loader: the time attack launched and started, and the ticket's coins and
// heart counted down in the header afterwards.
TEST_F(GameMenuWorldLaunchTest, ATimeAttackFromTheHubsLoadToTheQuizLoader) {
    loadAt(3);
    account().coin = 120;
    account().heart = 5;
    // Brings the header to the new wallet at once: "120" is read below without any time having
    // run.
    hub->resetValueLabel(false);
    ASSERT_EQ(hub->coinLabel->text(), "120");
    openModePopup(kRanked[1]);
    EXPECT_EQ(popup->titleLabel->text(), sys().getText(CONST::TEXT_MODE_TIME));
    // The server's wallet is the old one less the ticket: 120 - 50 = 70 coins and 5 - 1 = 4
    // hearts.
    answer(Networking::ACTION_NEW_TIME_ATK, success(json(R"({"game_id":7,"user_info":{"coin":70,"heart":4,"next_heart":600}})")));
    // Tapped directly because the 0.6 s run in pressAndClose() could carry the header past the
    // midway value read below.
    tap(*popup->btnPlayObj);
    ASSERT_TRUE(e().runUntil([&] { return count(Networking::ACTION_NEW_TIME_ATK) == 1; }, 120));
    // The account takes the new coins first and the label follows over time, so the label is read
    // just after this point.
    ASSERT_TRUE(e().runUntil([&] { return account().coin == 70; }, 120));
    frame();
    EXPECT_TRUE(gamePlayAsked());
    const std::string midway = hub->coinLabel->text();
    EXPECT_NE(midway, "70") << "counted, not set";
    runFor(0.3f);
    EXPECT_EQ(hub->coinLabel->text(), "70");
    EXPECT_EQ(hub->heartLabel->text(), "4/5");
    // The number 7 from the answer is kept as text.
    EXPECT_EQ(sys().gameStageIDStamp, "7");
}

} // namespace
} // namespace quiz::test
