// The hub's bottom bar through the real scene, with test menus in the mission and shop slots: one table
// of (what is on top, its state, the button) -> the calls the menus hear, the sound and the stack.
#include "core/CONST.h"
#include "core/MenuPopup.h"
#include "core/Networking.h"
#include "engine/core/Log.h"
#include "menus/MenuSetting.h"
#include "tests/menus/GameMenuFixture.h"
#include "tests/support/PopupDriver.h"
#include "tests/support/UiPointer.h"

namespace quiz::test {
namespace {

// The tests press the real bar buttons and read the calls that the two test menus write into the
// shared journal. Both pointers belong to the latest loadWithMenus: another load replaces the
// engine, so neither may be kept across it.
class GameMenuBarTest : public GameMenuFixture {
protected:
    void loadWithMenus() {
        load([this](GameMenu& h) {
            h.menuMission = mission = slotMenu(h, "MenuMission");
            h.menuShop = shop = slotMenu(h, "MenuShop");
            h.menuCommunity = nullptr; // the empty slot of the table, whatever its part builds
        });
    }
    // Opens the mission menu from the bar and lets it drop in.
    void openMission() {
        UiPointer(e()).tap(*hub->btnMenuMissionObj);
        // The wait outlasts the drop-in, which the operable check below confirms; a press sent
        // earlier would meet a menu that is still coming in.
        runFor(0.7f);
        ASSERT_EQ(top(), "MenuMissionTest");
        ASSERT_TRUE(mission->isMenuOperable());
        // What the opening itself wrote and played is dropped, so the cases see just the press
        // under test.
        journal.clear();
        sounds->plays.clear();
    }

    TestSubMenu* mission = nullptr;
    TestSubMenu* shop = nullptr;
};

TEST_F(GameMenuBarTest, EachCaseOfTheBar) {
    // MissionSlidingOut is an opened mission menu whose exit has begun, and Locked is the hub
    // under its exit popup.
    enum class Top { World, Mission, MissionSlidingOut, Locked };
    // The order must match the buttons array in the loop, which is indexed by these values: Home
    // is 2 and so picks btnMenuHomeObj.
    enum class Button { Mission, Shop, Home, Community };
    struct Case {
        const char* name;
        Top before;
        Button button;
        // The whole journal in its exact order, so an extra call fails the row as much as a
        // missing one.
        std::vector<std::string> calls;
        int strongSounds;
        const char* topAfter; // once every animation has ended
    };
    const Case cases[] = {
        {"no sub menu on top: the menu is pushed", Top::World, Button::Mission, {}, 1, "MenuMissionTest"},
        {"the open menu's own button goes to it, silently",
         Top::Mission,
         Button::Mission,
         {"MenuMissionTest: onSelfMenuPressed"},
         0,
         "MenuMissionTest"},
        {"another: the incoming one hears of it before the outgoing one leaves",
         Top::Mission,
         Button::Shop,
         {"MenuShopTest: onComeFromAnotherMenu(MenuMissionTest)",
          "MenuMissionTest: gotoAnotherMenu(MenuShopTest)"},
         1,
         "MenuShopTest"},
        {"a menu sliding out takes no press", Top::MissionSlidingOut, Button::Shop, {}, 0, "hub"},
        {"Home on an operable menu: back to the hub",
         Top::Mission,
         Button::Home,
         {"MenuMissionTest: backMenuHome"},
         1,
         "hub"},
        {"Home on a menu sliding out: nothing", Top::MissionSlidingOut, Button::Home, {}, 0, "hub"},
        {"Home with no sub menu: nothing here", Top::World, Button::Home, {}, 0, "hub"},
        {"an empty slot: nothing", Top::World, Button::Community, {}, 0, "hub"},
        {"locked: nothing", Top::Locked, Button::Mission, {}, 0, "hub"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // A new engine for the row, so no menu, lock or running animation carries over from the
        // row before.
        loadWithMenus();
        if (c.before == Top::Mission || c.before == Top::MissionSlidingOut) openMission();
        if (c.before == Top::MissionSlidingOut) {
            // This call writes its own "backMenuHome" entry. Without the clear after it, both rows
            // that expect an empty list would fail.
            mission->backMenuHome(); // its own Back: the exit runs
            journal.clear();
        }
        if (c.before == Top::Locked) hub->onHomeAndroidBackClicked(); // the exit popup locks the hub
        sounds->plays.clear();
        // The log is searched below for the empty slot's message, so it has to start empty right
        // before the press.
        e().log().clear();
        const eng::Ref<eng::Object> buttons[] = {hub->btnMenuMissionObj, hub->btnMenuShopObj,
                                                 hub->btnMenuHomeObj, hub->btnMenuCommunityObj};
        eng::Object& button = *buttons[static_cast<int>(c.button)];
        // The handler is called directly here, so it is the hub's lock that has to stop the press
        // and not the popup lying over the button.
        if (c.before == Top::Locked)
            hub->onMenuButtonClicked(&button); // the popup's mask covers the bar
        else
            UiPointer(e()).tap(button);
        EXPECT_EQ(journal, c.calls);
        EXPECT_EQ(sounds->count(CONST::SFX_BTN_STRONG), c.strongSounds);
        // An equality, so the message must be logged for the empty Community slot and must be
        // absent in the other rows.
        EXPECT_EQ(e().log().contains("menu is not in this scene"), c.button == Button::Community);
        // The calls and the sound are checked before this second, the resulting level after it,
        // when a slide out has ended.
        runFor(1);
        EXPECT_EQ(top(), c.topAfter);
        // A row that ends on the hub must leave the mission menu hidden, whether it was opened and
        // left or never opened at all.
        if (std::string(c.topAfter) == "hub") {
            EXPECT_FALSE(mission->object().activeSelf());
        }
    }
}

TEST_F(GameMenuBarTest, AMenuReplacedByAnotherIsHiddenATenthOfASecondLater) {
    loadWithMenus();
    openMission();
    UiPointer(e()).tap(*hub->btnMenuShopObj);
    ASSERT_TRUE(e().runUntil([&] { return top() == "MenuShopTest"; }, 120));
    // At the moment of the change both menus are still active; 0.15 seconds later the tenth of a
    // second has passed and just the shop remains.
    EXPECT_TRUE(mission->object().activeSelf());
    EXPECT_TRUE(shop->object().activeSelf());
    runFor(0.15f);
    EXPECT_FALSE(mission->object().activeSelf());
    EXPECT_TRUE(shop->isMenuOperable()) << "it came from another menu: no drop-in to wait for";
}

TEST_F(GameMenuBarTest, TheHeadIconButtonSwitchesBetweenPortraitAndPicture) {
    load();
    // The portrait is put in use first, so the press has to ask for the other kind, "network". The
    // frame after the tap lets the request go out before its payload is read.
    sys().useingHeadIcon(CONST::HEAD_DEFAULT);
    UiPointer(e()).tap(*hub->btnHeadIconObj);
    frame();
    EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
    EXPECT_EQ(payloadOf(Networking::ACTION_HEAD_ICON)["display_avatar_type"].asString(), "network");
}

TEST_F(GameMenuBarTest, SettingsOpenTheDialogForTheHub) {
    load();
    UiPointer(e()).tap(*hub->btnMenuSettingObj);
    EXPECT_TRUE(hub->menuSetting->object().activeSelf());
}

} // namespace
} // namespace quiz::test
