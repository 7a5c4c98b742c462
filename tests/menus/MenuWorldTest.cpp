// The world screen through the real hub scene, logged in over the scripted server: the mode buttons
// tapped through the world's perspective camera, the lobby message once per scene load, the camera's
// placement for both views, the tilt, the heroine button's faces and the instant reset from a sub menu.
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/native/FakePlugin.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "gameplay/GuidesInfo.h"
#include "menus/MenuWorld.h"
#include "sdk/Tamberlyn2.h"
#include "tests/menus/GameMenuFixture.h"
#include "tests/support/PopupDriver.h"
#include "tests/support/UiPointer.h"

#include <cmath>

namespace quiz::test {
namespace {

// Drives the world screen inside a loaded hub scene and checks what reaches the hub, the scripted
// server and the plug-in. Tests load through loadAt, which sets the player and any extra state
// before the hub's first frame, then runs one more so the world has started. From there they tap
// objects, force states with onWorldStateChanged or let time pass, and read back states,
// transforms and request counts. Mode buttons count only in WORLD_MAIN, so the lobby message's
// answer must arrive before a tap can work. The Android fixture changes the platform and scripts
// the plug-in's answers.
class MenuWorldTest : public GameMenuFixture {
protected:
    // Loads the hub for a player of `level`; `fill` may change the scene before the hub's first frame.
    void loadAt(int level, const std::function<void(GameMenu&)>& fill = {}) {
        // The level and the slot menu are set before `fill` runs, so `fill` has the last word on
        // both.
        load([&](GameMenu& h) {
            Tamberlyn2::GetGameData()->level = level;
            h.menuMission = mission = slotMenu(h, "MenuMission");
            if (fill) fill(h);
        });
        world = hub->menuWorld.get();
        ASSERT_NE(world, nullptr);
        frame(); // the world's start, a frame after the hub's
    }
    // A tap, and the frame in which a request it started goes out.
    void tap(const eng::Ref<eng::Object>& button) {
        UiPointer(e()).tap(*button);
        frame();
    }
    // Opens the mission menu from the bar and comes back to the world with Home.
    void visitMissionAndReturn() {
        // Plain pointer taps are enough here: the 0.7 s runs cover the frames of each menu change
        // before top() is read.
        UiPointer(e()).tap(*hub->btnMenuMissionObj);
        runFor(0.7f);
        ASSERT_EQ(top(), "MenuMissionTest");
        UiPointer(e()).tap(*hub->btnMenuHomeObj);
        runFor(0.7f);
        ASSERT_EQ(top(), "hub");
    }
    // The remainder folds the difference into -180..180, so equal directions written differently
    // match: 357 against -3 differ by 360, which folds to 0.
    static float angleGap(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); }
    static void expectAngles(eng::Vec3 actual, eng::Vec3 expected) {
        // Axes are compared one by one, so the same rotation written as another Euler triple would
        // fail.
        EXPECT_LT(angleGap(actual.x, expected.x), 0.05f) << actual.x;
        EXPECT_LT(angleGap(actual.y, expected.y), 0.05f) << actual.y;
        EXPECT_LT(angleGap(actual.z, expected.z), 0.05f) << actual.z;
    }
    eng::Vec3 cameraPosition() const { return world->perspectiveCameraObj->transform().localPosition(); }

    // Borrowed from the hub and fetched again by each loadAt; a pointer kept from an earlier load
    // must not be used after the next one.
    MenuWorld* world = nullptr;
    TestSubMenu* mission = nullptr;
};

void expectNear(eng::Vec3 actual, eng::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.z, expected.z, 0.01f);
}

TEST_F(MenuWorldTest, EachModeButtonReachesTheHubOnlyInTheMainState) {
    struct Button {
        // A pointer to member lets the table be built before a world is loaded; `world->*b.field`
        // then picks the button from the current world.
        eng::Ref<eng::Object> MenuWorld::*field;
        int mode;
        const char* request;
    };
    const Button buttons[] = {
        {&MenuWorld::btnStageObj, GameMenu::MODE_STAGE, Networking::ACTION_STAGE_RECORD},
        {&MenuWorld::btnChallengeObj, GameMenu::MODE_CHALLENGE, Networking::ACTION_CHALLENGE_INFO},
        {&MenuWorld::btnTimeObj, GameMenu::MODE_TIME_ATTACK, Networking::ACTION_TIME_ATK_INFO},
        {&MenuWorld::btnBattleObj, GameMenu::MODE_SYLA, Networking::ACTION_SYLA_INFO},
        {&MenuWorld::btnSurvivalObj, GameMenu::MODE_SURVIVAL, Networking::ACTION_SURVIVAL_INFO},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.request);
        // Each button gets its own load because the final tap leaves the hub locked. The level is
        // the heroine's opening level, since below it the battle button sends nothing.
        loadAt(MenuWorld::SYLA_OPEN_LEVEL);
        frame(); // the lobby message's answer
        // A mark that none of the listed modes uses, so a tap that was ignored can be told from
        // one that set a mode.
        sys().gameMode = -1;
        // The main state last: its tap starts the launch.
        for (const int state : {MenuWorld::WORLD_SYLA, MenuWorld::WORLD_ANIMATING, MenuWorld::WORLD_MAIN}) {
            SCOPED_TRACE(state);
            world->onWorldStateChanged(state);
            tap(world->*b.field);
            const bool taken = state == MenuWorld::WORLD_MAIN;
            EXPECT_EQ(sys().gameMode, taken ? b.mode : -1);
            EXPECT_EQ(count(b.request), taken ? 1u : 0u);
            EXPECT_EQ(hub->isLocked(), taken);
        }
    }
}

TEST_F(MenuWorldTest, TheHeroineButtonsFacesBadgeAndLockByLevel) {
    struct Case {
        int level;
        float nextReward;
        bool open;
        bool badge;
    };
    // The lock follows the level, while the badge follows the reward time: it shows at 0 even for
    // the locked level 4, and goes at 30 although level 5 is open.
    const Case cases[] = {{4, 0, false, true}, {5, 0, true, true}, {5, 30, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.nextReward));
        loadAt(c.level, [&](GameMenu&) { sys().gameSylaNextReward = c.nextReward; });
        // Lets the lobby message's answer free the world; without it the tap below would be
        // ignored in every case, open or not.
        frame();
        EXPECT_EQ(world->sylaLockObj->activeInHierarchy(), !c.open);
        EXPECT_EQ(world->sylaUnlockObj->activeInHierarchy(), c.open);
        const std::string caption = sys().getText(CONST::TEXT_SYLA_PRINCESS);
        EXPECT_EQ(world->sylaLockLabel->text(), caption);
        EXPECT_EQ(world->sylaUnlockLabel->text(), caption);
        EXPECT_EQ(world->stageModeLabel->text(), sys().getText(CONST::TEXT_MODE_STAGE));
        EXPECT_EQ(world->survivalModeLabel->text(), sys().getText(CONST::TEXT_MODE_SURVIVAL));
        // The badge is expected with the locked face and with the open one, so it must not hang
        // under either of those two objects.
        EXPECT_EQ(world->sylaNumberLabel->object().activeInHierarchy(), c.badge);
        if (c.badge) {
            EXPECT_EQ(world->sylaNumberLabel->text(), "NEW!!");
        }
        tap(world->btnBattleObj);
        // Both open cases expect exactly 1, which relies on the count starting from zero with each
        // load.
        EXPECT_EQ(count(Networking::ACTION_SYLA_INFO), c.open ? 1u : 0u);
        EXPECT_EQ(hub->isLocked(), c.open);
    }
}

TEST_F(MenuWorldTest, OffAndroidTheLobbyMessageIsAskedOnceAndFreesTheWorldOneFrameLater) {
    loadAt(3);
    EXPECT_TRUE(world->lobbyMessageAsked());
    // Even without a plug-in the answer is not immediate: the world starts out animating and
    // reaches WORLD_MAIN on the next frame.
    EXPECT_EQ(world->state(), MenuWorld::WORLD_ANIMATING) << "locked until the SDK answers";
    frame();
    EXPECT_EQ(world->state(), MenuWorld::WORLD_MAIN);
    visitMissionAndReturn();
    EXPECT_EQ(world->state(), MenuWorld::WORLD_MAIN) << "not asked again in this scene load";
    PopupDriver popup(e());
    EXPECT_FALSE(popup.open());
}

TEST_F(MenuWorldTest, AHeroinePlayerWithoutItsGuideGetsTheGuideFirstAndTheMessageOnALaterReturn) {
    // The record is cleared in `fill` because the guide is chosen while the scene starts; clearing
    // it after loadAt would be too late.
    loadAt(MenuWorld::SYLA_OPEN_LEVEL,
           [&](GameMenu&) { e().prefs().setInt(GuidesInfo::RecordKey(GuidesInfo::SylaMain), 0); });
    EXPECT_TRUE(GuidesInfo::IsGuideShowing(GuidesInfo::SylaMain));
    // The guide takes the message's place at the start, so there is no answer to wait for and the
    // world is in WORLD_MAIN already.
    EXPECT_FALSE(world->lobbyMessageAsked());
    EXPECT_EQ(world->state(), MenuWorld::WORLD_MAIN);
    GuidesInfo::EndGuide(GuidesInfo::SylaMain);
    frame();
    // Coming Home from a sub menu is the next chance to ask, and by now the guide no longer stands
    // in the way.
    visitMissionAndReturn();
    EXPECT_TRUE(world->lobbyMessageAsked());
}

class MenuWorldAndroidTest : public MenuWorldTest {
protected:
    // The platform is switched after the base SetUp and before the test body calls loadAt, so the
    // scene starts up as on Android.
    void SetUp() override {
        MenuWorldTest::SetUp();
        platform = eng::PlatformKind::Android;
    }
    // The plug-in answers every lobby-message request with `fields` joined as the SDK sends them.
    void lobbyAnswer(const std::vector<std::string>& fields) {
        // The separator goes before each field but the first: {"a", "b"} becomes "a<sp>b", and no
        // fields give an empty text. The text is captured by value because the handler runs after
        // this function has returned. Call it from `fill`, since the world asks during loadAt.
        std::string text;
        for (size_t i = 0; i < fields.size(); ++i) text += (i ? "<sp>" : "") + fields[i];
        eng::FakePlugin& plugin = eng::FakePlugin::current();
        plugin.onCall("GetLobbyPopupMessage", [&plugin, text](const eng::FakePlugin::Call& c) {
            plugin.reply(c, 1, text);
        });
    }
    // Counts calls that arrived at the plug-in, not the world's own lobbyMessageAsked flag.
    size_t asks() const { return eng::FakePlugin::current().count("GetLobbyPopupMessage"); }
};

TEST_F(MenuWorldAndroidTest, TheLobbyMessageShownOnlyWithMoreThanThreeEntriesAndNoDiscount) {
    struct Case {
        const char* name;
        std::vector<std::string> fields;
        bool shown;
        int button; // pressed when shown
    };
    // Two conditions are told apart: the discount has four fields and is refused for its last one,
    // while the three-entry row is refused for its length alone.
    const Case cases[] = {
        {"an offer, accepted", {"A gift for you [b]today[/b]", "x", "y", "offerwall"}, true, 0},
        {"an offer, declined", {"A gift for you", "x", "y", "offerwall"}, true, 1},
        {"a discount is never shown", {"Half price", "x", "y", "purchaseDiscount"}, false, 0},
        {"three entries: no message", {"Only three", "x", "y"}, false, 0},
        {"no message at all", {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadAt(3, [&](GameMenu&) { lobbyAnswer(c.fields); });
        EXPECT_EQ(asks(), 1u);
        frame(); // the plug-in's answer
        PopupDriver popup(e());
        if (!c.shown) {
            // With nothing to show the world is freed in the frame of the answer. The extra second
            // then outlasts the half-second delay, so a late popup would be caught.
            EXPECT_EQ(world->state(), MenuWorld::WORLD_MAIN) << "at once";
            runFor(1);
            EXPECT_FALSE(popup.open());
            EXPECT_EQ(eng::FakePlugin::current().count("ConfirmLobbyPopupMessage"), 0u);
            continue;
        }
        EXPECT_EQ(world->state(), MenuWorld::WORLD_ANIMATING);
        // Brackets the delay: 0.4 s after the answer's frame the popup is still closed, and at 0.6
        // s it is open. The world stays in WORLD_ANIMATING meanwhile.
        runFor(0.4f);
        EXPECT_FALSE(popup.open()) << "half a second later";
        runFor(0.2f);
        ASSERT_TRUE(popup.open());
        // The first field is the message, and its [b] tags are expected to come through unchanged.
        EXPECT_EQ(popup.message(), c.fields[0]);
        EXPECT_EQ(popup.buttons(), (std::vector<std::string>{sys().getText(CONST::TEXT_BTN_OK),
                                                             sys().getText(CONST::TEXT_BTN_CANCEL)}));
        ASSERT_TRUE(popup.press(c.button));
        // Only OK, button 0, confirms to the plug-in; either button gives the world back to
        // WORLD_MAIN.
        EXPECT_EQ(eng::FakePlugin::current().count("ConfirmLobbyPopupMessage"), c.button == 0 ? 1u : 0u);
        EXPECT_EQ(world->state(), MenuWorld::WORLD_MAIN);
    }
}

TEST_F(MenuWorldAndroidTest, TheLobbyMessageIsAskedOncePerLoadOfTheScene) {
    loadAt(3, [&](GameMenu&) { lobbyAnswer({}); });
    frame();
    visitMissionAndReturn();
    EXPECT_EQ(asks(), 1u);
    // Loads the scene directly instead of through loadAt, so the plug-in keeps its count and the
    // second request makes it 2. `world` still points into the earlier load here and is not used
    // again.
    e().loadScene(CONST::SCENE_MENU);
    runFor(0.2f);
    EXPECT_EQ(asks(), 2u) << "a new load asks again";
}

TEST_F(MenuWorldTest, TheCameraStaysAtItsOriginOnA1280LayoutAndMovesByTheFormulaOtherwise) {
    loadAt(3);
    const eng::Vec3 origin = cameraPosition();
    // The origin o = (0, 0, -825): d = (1280 - H) |-o - p| / 320 per component.
    struct Case {
        int height;
        eng::Vec3 main, syla;
    };
    // The factor (1280 - H) / 320 is 0 at 1280, -1 at 1600 and 1 at 960, so the heroine's view
    // moves by (0, 23, 369) times that. The main view stays put at every height because its own
    // difference is zero.
    const Case cases[] = {
        {1280, origin, origin},
        {1600, origin, origin + eng::Vec3(0, -23, -369)},
        {960, origin, origin + eng::Vec3(0, 23, 369)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // The height is set before the perspective, and positions are read with no frame between,
        // so the move has to happen inside the call.
        ui::UIRoot::first()->setManualHeight(c.height);
        world->setPerspective(world->PERSPECTIVE_SYLA);
        expectNear(cameraPosition(), c.syla);
        world->setPerspective(world->PERSPECTIVE_MAIN);
        expectNear(cameraPosition(), c.main);
        // The same change sent by method name, with the argument in a shared pointer. It starts
        // from the main view, so at 1600 and 960 an undelivered message would leave the camera at
        // the origin and fail.
        world->object().sendMessage("setPerspective", std::make_shared<MenuWorld::Perspective>(world->PERSPECTIVE_SYLA));
        expectNear(cameraPosition(), c.syla);
    }
}

TEST_F(MenuWorldTest, OffThePhonesTheWorldSettlesAsAPhoneLyingFlatAndStillTakesTaps) {
    loadAt(3);
    e().input().setAcceleration({0.5f, -1, 0}); // read only on the phones
    runFor(0.5f);
    visitMissionAndReturn(); // the tilt goes on whether or not the world is top
    // The tilt is reached over time, so the angles are read only after it has had time to settle.
    runFor(3);
    expectAngles(world->worldObj->transform().localEulerAngles(), {3, 0, 0});
    expectAngles(world->sylaPrincessRotateObj->transform().localEulerAngles(), {8, 0, 0});
    // The tap comes with the world tilted: the button must still be found where the perspective
    // camera shows it.
    tap(world->btnTimeObj);
    EXPECT_EQ(sys().gameMode, GameMenu::MODE_TIME_ATTACK);
    EXPECT_EQ(count(Networking::ACTION_TIME_ATK_INFO), 1u);
}

TEST_F(MenuWorldAndroidTest, OnAPhoneTheWorldFollowsTheAccelerometer) {
    // An empty answer means no popup, which leaves the world free for the tap at the end.
    loadAt(3, [&](GameMenu&) { lobbyAnswer({}); });
    e().input().setAcceleration({0.5f, -1, 0});
    runFor(3);
    // The same acceleration as in the test off the phones gives other angles here. An x of -3 may
    // be read back as 357, which expectAngles accepts.
    expectAngles(world->worldObj->transform().localEulerAngles(), {-3, 8, 0});
    // This acceleration takes the heroine to her limits: the smallest x and the largest y.
    expectAngles(world->sylaPrincessRotateObj->transform().localEulerAngles(),
                 {world->sylaMinAngle.x, world->sylaMaxAngle.y, 0});
    tap(world->btnChallengeObj);
    EXPECT_EQ(count(Networking::ACTION_CHALLENGE_INFO), 1u);
}

TEST_F(MenuWorldTest, TheInstantResetFromASubMenuActsOnlyOnThePanel) {
    loadAt(MenuWorld::SYLA_OPEN_LEVEL);
    frame();
    for (const int state : {MenuWorld::WORLD_SYLA, MenuWorld::WORLD_MAIN, MenuWorld::WORLD_ANIMATING}) {
        SCOPED_TRACE(state);
        // The panel's view as the change leaves it.
        const eng::Vec3 home = world->worldObj->transform().localPosition();
        // Puts the panel's look in place by hand, with the world moved and hidden, so each state
        // starts from the same picture and whatever the reset touches is visible.
        world->worldObj->transform().setLocalPosition(home + eng::Vec3(0, -100, -1300));
        world->worldObj->setActive(false);
        world->sylaPrincessObj->setActive(true);
        world->sylaGearObj->setActive(true);
        world->leftWindowObj->transform().setLocalEulerAngles({0, -75, 0});
        world->onWorldStateChanged(state);
        // Checked with no frame in between, so the reset must be complete when the call returns.
        world->onSubMenuBackHome();
        const bool reset = state == MenuWorld::WORLD_SYLA;
        EXPECT_EQ(world->worldObj->activeSelf(), reset);
        EXPECT_EQ(world->sylaPrincessObj->activeSelf(), !reset);
        EXPECT_EQ(world->sylaGearObj->activeSelf(), !reset);
        expectAngles(world->leftWindowObj->transform().localEulerAngles(), {0, reset ? 0.0f : -75.0f, 0});
        if (reset) expectNear(world->worldObj->transform().localPosition(), home);
        EXPECT_EQ(world->state(), reset ? MenuWorld::WORLD_MAIN : state);
        // The states that do not reset leave the world shifted, and the next turn reads `home`
        // from its current position.
        world->worldObj->transform().setLocalPosition(home);
    }
}

} // namespace
} // namespace quiz::test
