// The back key at the hub, with a test menu open on top: it reaches the screens of the top level unless
// the hub is locked, a guide shows or the settings dialog is open (which closes on that press alone);
// the exit popup and the settings' leave.
#include "core/CONST.h"
#include "core/GameLoading.h"
#include "menus/MenuSetting.h"
#include "gameplay/GuidesInfo.h"
#include "tests/menus/GameMenuFixture.h"
#include "tests/support/PopupDriver.h"
#include "tests/support/UiPointer.h"

namespace quiz::test {
namespace {

class GameMenuBackKeyTest : public GameMenuFixture {
protected:
    // Needs loadWithMission first, which fills the slot this button opens. The journal is cleared
    // last so that the opening's own entries do not mix with those of the key press.
    void openMission() {
        UiPointer(e()).tap(*hub->btnMenuMissionObj);
        runFor(0.7f);
        ASSERT_EQ(top(), "MenuMissionTest");
        journal.clear();
    }
    void loadWithMission() {
        // The slot is filled from within the load, so the hub already has the test menu when it
        // starts.
        load([this](GameMenu& h) { h.menuMission = mission = slotMenu(h, "MenuMission"); });
    }
    TestSubMenu* mission = nullptr;
};

// Each case loads the hub anew, opens the mission menu, gives the key to one holder and presses
// once. The menu's journal then tells whether the press came through.
TEST_F(GameMenuBackKeyTest, ReachesTheTopLevelsScreensUnlessSomethingElseHasTheKey) {
    enum class Holder { Nobody, Locked, Guide, SettingsDialog };
    struct Case {
        const char* name;
        Holder holder;
        bool heard;
    };
    const Case cases[] = {
        {"nothing else: the screens of the top level hear it", Holder::Nobody, true},
        {"the hub locked by its exit popup", Holder::Locked, false},
        {"a guide showing", Holder::Guide, false},
        {"the settings dialog open", Holder::SettingsDialog, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Chosen ahead of the load, and false for the guide case alone.
        guidesDone = c.holder != Holder::Guide;
        loadWithMission();
        openMission();
        if (c.holder == Holder::Locked) hub->onHomeAndroidBackClicked();
        if (c.holder == Holder::Guide) {
            GuidesInfo::StartGuide(GuidesInfo::StageStart, nullptr, {});
            ASSERT_TRUE(GuidesInfo::IsAnyGuideShowing());
        }
        if (c.holder == Holder::SettingsDialog) {
            UiPointer(e()).tap(*hub->btnMenuSettingObj);
            runFor(0.5f);
            ASSERT_EQ(hub->menuSetting->state(), MenuSetting::STATE_SHOWING);
        }
        // Lets the popup, guide or dialog settle before the key arrives.
        runFor(0.5f);
        backKey();
        runFor(0.5f);
        // Compares the whole journal, so a press heard twice would fail the first case. The first
        // entry, if there is one, is printed on failure.
        EXPECT_EQ(journal == std::vector<std::string>{"MenuMissionTest: onAndroidBackKeyPressed"}, c.heard)
            << (journal.empty() ? "" : journal.front());
        if (c.holder == Holder::SettingsDialog) {
            // One press closes one thing: the dialog goes with a cancel, and the menu beneath
            // stays on top.
            EXPECT_FALSE(hub->menuSetting->object().activeSelf()) << "the one press closed the dialog";
            EXPECT_EQ(hub->menuSetting->currentSelection(), MenuSetting::SELECT_CANCEL);
            EXPECT_EQ(top(), "MenuMissionTest");
        }
    }
}

// Each answer gets its own load, because Yes leaves the hub locked and a quit requested, which
// would spoil the round for No.
TEST_F(GameMenuBackKeyTest, TheExitPopupQuitsOnYesAndUnlocksOnNo) {
    for (const int button : {0, 1}) {
        SCOPED_TRACE(button);
        load();
        // Calls the hub's handler directly, so the test does not depend on how the key is routed.
        hub->onHomeAndroidBackClicked();
        EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
        EXPECT_TRUE(hub->isLocked());
        PopupDriver popup(e());
        ASSERT_TRUE(popup.open());
        EXPECT_EQ(popup.message(), sys().getText(CONST::TEXT_EXIT_GAME));
        EXPECT_EQ(popup.buttons(), (std::vector<std::string>{sys().getText(CONST::TEXT_BTN_YES),
                                                             sys().getText(CONST::TEXT_BTN_NO)}));
        hub->onHomeAndroidBackClicked(); // locked: no second popup, no sound
        EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
        ASSERT_TRUE(popup.press(button));
        EXPECT_EQ(e().platform().quitRequested(), button == 0);
        // After Yes the lock stays on, so nothing at the hub reacts while the app quits; after No
        // it is lifted.
        EXPECT_EQ(hub->isLocked(), button == 0);
    }
}

// Leaving locks the hub as soon as the loader is asked for the title. The loader's state is
// checked along with the scene name, to show that the load has begun.
TEST_F(GameMenuBackKeyTest, LeavingInTheSettingsLoadsTheTitle) {
    load();
    UiPointer(e()).tap(*hub->btnMenuSettingObj);
    runFor(0.5f);
    UiPointer(e()).tap(*hub->menuSetting->btnLeaveObj);
    runFor(0.5f);
    EXPECT_TRUE(hub->isLocked());
    EXPECT_EQ(GameLoading::Instance().nextScene, CONST::SCENE_HOME);
    EXPECT_NE(GameLoading::Instance().loadState, GameLoading::STATE_NONE);
}

} // namespace
} // namespace quiz::test
