// The mission menu through the real "GameMenu" scene, logged in over the scripted server: the daily and
// achievement pages with their queries, the badge, the offer wall and its lock, failed queries, and one
// table of (state, input) -> effect for Back, the back key and the hub's bar.
#include "menus/MenuMission.h"

#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/ProgressItemData.h"
#include "engine/native/FakePlugin.h"
#include "engine/net/FakeTransport.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "menus/StructProgressItem.h"
#include "tests/menus/GameMenuFixture.h"
#include "tests/support/PopupDriver.h"
#include "tests/support/UiPointer.h"
#include "toolkit/WidgetScrollView.h"

#include <string>
#include <vector>

namespace quiz::test {
namespace {

// Mission 7 at 3 of 5 for 50 coins, mission 8 done (10 of 10) for 2 diamonds.
const char* kTwoMissions = R"({"info":{"remain_time":3600,"missions":[
    {"mission_id":7,"value":5,"current":3,"bonus":{"coin":50}},
    {"mission_id":8,"value":10,"current":12,"bonus":{"diamond":2}}]}})";
// Its id differs from both of kTwoMissions, so a list holding only 11 proves that a second answer
// replaced the rows of the first.
const char* kOneMission = R"({"info":{"remain_time":60,"missions":[
    {"mission_id":11,"value":4,"current":1,"bonus":{"coin":30}}]}})";
// Achievement 7 at its second tier, achievement 9 with every tier done.
const char* kTwoAchievements = R"({"info":{
    "7":{"1":{"value":10,"bonus":{"coin":100}},"2":{"value":50,"bonus":{"coin":200}},
         "3":{"value":100,"bonus":{"diamond":5}}},
    "9":{"1":{"value":300,"bonus":{"coin":500}}}},
    "progress":{"7":{"star":1,"value":20},"9":{"star":1,"value":300}}})";

// A null reference counts as not shown, and an object that is active itself but lies under a
// hidden parent does too.
bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }

// Drives the mission menu by taps on the real hub. The usual order is to set newMission or
// platform if the test needs them, call open(), then open a page with openDaily or
// openAchievements, which script the server's answer first. Each of these ends in settle, so a
// test goes on from a resting page with empty records of sounds and journal.
class MenuMissionTest : public GameMenuFixture {
protected:
    // The hub with a test menu in the shop slot (the other menu of the bar), then the mission menu
    // opened from the bar and settled on its main page.
    void open() {
        // The shop slot and the saved flag are set inside the load callback so that the hub finds
        // both as it starts. That is why newMission has to be set before open() is called.
        load([this](GameMenu& h) {
            h.menuShop = shop = slotMenu(h, "MenuShop");
            sys().hasNewMission(newMission);
        });
        menu = dynamic_cast<MenuMission*>(hub->menuMission.get());
        ASSERT_NE(menu, nullptr);
        UiPointer(e()).tap(*hub->btnMenuMissionObj);
        settle(MenuMission::STATE_MAIN);
    }
    // Waits at most 300 frames for the state, then forgets the sounds and journal entries so far,
    // so that later checks see only what follows. A failed ASSERT in a helper leaves only the
    // helper; the test that called it runs on.
    void settle(int state) {
        ASSERT_TRUE(e().runUntil([&] { return menu->state() == state; }, 60 * 5)) << "state " << state;
        sounds->plays.clear();
        journal.clear();
    }
    void tap(const eng::Ref<eng::Object>& o) { UiPointer(e()).tap(*o); }
    void openDaily(const char* answer) {
        // The parameter hides the fixture's answer method, hence the this->. The answer is
        // scripted before the tap because the tap starts the query.
        this->answer("mission_info", success(json(answer)));
        tap(menu->dailyItemObj);
        settle(MenuMission::STATE_MISSION);
    }
    void openAchievements(const char* answer) {
        this->answer("achievement_info", success(json(answer)));
        tap(menu->achieveItemObj);
        settle(MenuMission::STATE_ACHIEVE);
    }
    void backToMain() {
        tap(menu->btnBackObj);
        settle(MenuMission::STATE_MAIN);
    }
    // The server ids of the rows the list shows, in order.
    static std::vector<int> rowIds(const eng::Ref<WidgetScrollView>& list) {
        // Inactive items are passed over, so a spare row still held by the list does not count as
        // shown. The cast is to a reference, so an item of another type throws instead of yielding
        // null.
        std::vector<int> ids;
        for (WidgetScrollView::ScrollItem* item : list->getVisualItems())
            if (item->object().activeSelf())
                ids.push_back(dynamic_cast<StructProgressItem&>(*item).data()->id);
        return ids;
    }
    // Null both for an empty list and for a first item of another type, so callers assert on it
    // before using the row.
    StructProgressItem* firstRow(const eng::Ref<WidgetScrollView>& list) {
        const auto rows = list->getVisualItems();
        return rows.empty() ? nullptr : dynamic_cast<StructProgressItem*>(rows.front());
    }
    // The badge on the hub's own bar. The menu has a second one, dailyNumberObj, which is checked
    // apart from it because the two are not cleared at the same moment.
    bool hubBadge() const { return shown(hub->missionNumberObj); }

    bool newMission = false; // the saved flag as the hub starts
    // Points into the hub's slot and is null until open() has run, or until a test that only loads
    // the scene fills it itself.
    MenuMission* menu = nullptr;
    // Set by the callback in open(), so it stays null in a test that calls load() directly.
    TestSubMenu* shop = nullptr;
};

// The slot as the scene builds it: waiting inactive under the hub, each list clipped between the
// header and the bar, with a template row of its kind.
TEST_F(MenuMissionTest, TheSceneBuildsBothListsBetweenTheHeaderAndTheBar) {
    // The scene is loaded without opening anything, so the menu must still be inactive.
    load();
    menu = dynamic_cast<MenuMission*>(hub->menuMission.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(&menu->object(), hub->object().find("MenuMission"));
    EXPECT_FALSE(menu->object().activeSelf());
    const auto* header = hub->object().find("Header/HeaderBack");
    const auto* bar = hub->object().find("Bar/BarBack");
    ASSERT_TRUE(header && bar);
    // Corner 0 is a bottom corner and corner 1 the top one above it. World y grows upwards, so
    // lying below something means having the smaller y.
    const float headerBottom = header->getComponent<ui::Widget>()->worldCorners()[0].y;
    const float barTop = bar->getComponent<ui::Widget>()->worldCorners()[1].y;
    // The header's settings button hangs below the header: the back button stays clear of it.
    const float settingsBottom = hub->btnMenuSettingObj->getComponent<ui::Widget>()->worldCorners()[0].y;
    EXPECT_LT(menu->btnBackObj->getComponent<ui::Widget>()->worldCorners()[1].y, settingsBottom);
    // Pointers to members let the same checks run on both lists; only the row type and the extra
    // parts of an achievement row differ.
    const struct {
        eng::Ref<WidgetScrollView> MenuMission::*list;
        StructProgressItem::Type type;
        bool starsAndName;
    } cases[] = {
        {&MenuMission::dailyScrollView, StructProgressItem::Type::Mission, false},
        {&MenuMission::achieveScrollView, StructProgressItem::Type::Achieve, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const WidgetScrollView& list = *(menu->*c.list);
        const ui::Panel* clip = list.scrollView->object().getComponent<ui::Panel>();
        ASSERT_NE(clip, nullptr);
        // A panel that does not clip would let rows scroll over the header and the bar.
        EXPECT_NE(clip->clipping(), ui::Panel::Clipping::None);
        const auto area = list.scrollViewAnchorWidget->worldCorners();
        // The list's top edge may touch the header's bottom and its bottom edge the bar's top;
        // 0.01 allows for rounding.
        EXPECT_LE(area[1].y, headerBottom + 0.01f);
        EXPECT_GE(area[0].y, barTop - 0.01f);
        ASSERT_TRUE(list.startPositionObj);
        auto* row = dynamic_cast<StructProgressItem*>(list.prototypeItem.get());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->itemType, c.type);
        // The stars and the name exist only on the achievement template, so on a mission row these
        // references have to be null, not merely hidden.
        EXPECT_EQ(static_cast<bool>(row->star01Obj), c.starsAndName);
        EXPECT_EQ(static_cast<bool>(row->nameLabel), c.starsAndName);
        EXPECT_TRUE(row->coinIcon01Obj && row->diamondIcon01Obj && row->diamondIcon02Obj);
    }
}

TEST_F(MenuMissionTest, TheMainPageComesInWithItsEntriesNamesAndBadge) {
    // Set before open(), whose load callback hands it to the game as the saved flag.
    newMission = true;
    open();
    EXPECT_EQ(top(), "MenuMission") << "the hub's mission button opened it";
    EXPECT_TRUE(shown(menu->mainPageObj));
    EXPECT_FALSE(shown(menu->dailyPageObj));
    EXPECT_FALSE(shown(menu->achievePageObj));
    EXPECT_EQ(menu->titleKey(), CONST::TEXT_MISSION_TITLE);
    EXPECT_EQ(menu->titleLabel->text(), sys().getText(CONST::TEXT_MISSION_TITLE));
    EXPECT_EQ(menu->dailyItemNameLabel->text(), sys().getText(CONST::TEXT_MISSION_DAILY));
    EXPECT_EQ(menu->achieveItemNameLabel->text(), sys().getText(CONST::TEXT_MISSION_ACHIEVE));
    EXPECT_EQ(menu->moreGameItemNameLabel->text(), sys().getText(CONST::TEXT_MISSION_MORE_GAME));
    EXPECT_TRUE(shown(menu->dailyNumberObj));
    EXPECT_EQ(menu->dailyNumberLabel->text(), "New");
    // All entries have to end in one column. One still off to the side would show that the
    // entrance had not finished when the state changed.
    for (const eng::Ref<eng::Object>& entry :
         {menu->dailyItemObj, menu->achieveItemObj, menu->moreGameItemObj})
        EXPECT_NEAR(entry->transform().localPosition().x, menu->dailyItemObj->transform().localPosition().x,
                    0.01f);
}

TEST_F(MenuMissionTest, TheDailyPageAsksEachTimeAndShowsTheAnswersRows) {
    open();
    openDaily(kTwoMissions);
    EXPECT_EQ(count("mission_info"), 1u);
    EXPECT_FALSE(shown(menu->mainPageObj));
    EXPECT_TRUE(shown(menu->dailyPageObj));
    EXPECT_EQ(menu->titleLabel->text(), sys().getText(CONST::TEXT_MISSION_DAILY));
    EXPECT_EQ(rowIds(menu->dailyScrollView), (std::vector<int>{7, 8}));
    EXPECT_FALSE(menu->dailyScrollView->isLocked());
    StructProgressItem* row = firstRow(menu->dailyScrollView);
    ASSERT_NE(row, nullptr);
    // The first row is mission 7, at 3 of 5.
    EXPECT_EQ(row->progressLabel->text(), "3/5");
    // A row cloned from the template is a mission row too: the one done shows its complete mark.
    const auto rows = menu->dailyScrollView->getVisualItems();
    ASSERT_GE(rows.size(), 2u);
    const auto& done = dynamic_cast<StructProgressItem&>(*rows[1]);
    EXPECT_EQ(done.itemType, StructProgressItem::Type::Mission);
    // Mission 8 comes with 12 of 10, past its goal. It counts as done and shows the complete mark
    // in place of the bar.
    EXPECT_TRUE(shown(done.completeObj));
    EXPECT_FALSE(shown(done.progressBarObj));
    // The rows' colliders do not overlap: a tap reaches the row under the finger.
    const eng::Rect upper = rows[0]->getItemRange(), lower = rows[1]->getItemRange();
    // A row's rect starts at its bottom edge, so y plus height is its top: the lower row's top may
    // not rise above the upper row's bottom.
    EXPECT_LE(lower.y + lower.height, upper.y + 0.01f);
    // The rows have slid in to the list's own column.
    EXPECT_NEAR(row->object().transform().localPosition().x, menu->dailyScrollView->getStartLocalOrigin().x,
                0.01f);

    backToMain();
    EXPECT_TRUE(shown(menu->mainPageObj));
    EXPECT_FALSE(shown(menu->dailyPageObj));
    EXPECT_EQ(menu->titleLabel->text(), sys().getText(CONST::TEXT_MISSION_TITLE));
    // The second visit sends a second query, and its answer replaces the rows: 7 and 8 are gone
    // and only 11 is left.
    openDaily(kOneMission);
    EXPECT_EQ(count("mission_info"), 2u);
    EXPECT_EQ(rowIds(menu->dailyScrollView), (std::vector<int>{11}));
}

TEST_F(MenuMissionTest, OpeningTheDailyPageClearsTheBadgeForGoodOnceThePageIsIn) {
    newMission = true;
    open();
    ASSERT_TRUE(hubBadge());
    // The steps of openDaily are written out here because the test has to look in between, when
    // the page is already shown but its state is not yet reached.
    answer("mission_info", success(json(kTwoMissions)));
    tap(menu->dailyItemObj);
    ASSERT_TRUE(e().runUntil([&] { return shown(menu->dailyPageObj); }, 60 * 2));
    // The default of 1 makes an absent key fail, so only a 0 that was really written passes.
    EXPECT_EQ(e().prefs().getInt(GameSystem::REC_KEY_NEW_MISSION_FLAG, 1), 0) << "saved as the page opens";
    EXPECT_TRUE(hubBadge()) << "the header waits for the rows";
    settle(MenuMission::STATE_MISSION);
    EXPECT_FALSE(hubBadge());
    // Even when the menu reads its values again the entry's own badge stays off, because the flag
    // behind it has been cleared.
    menu->refreshValue();
    EXPECT_FALSE(shown(menu->dailyNumberObj));
}

TEST_F(MenuMissionTest, TheAchievementPageShowsItsRowsAndRefreshesNoHeader) {
    newMission = true;
    open();
    ASSERT_TRUE(hubBadge());
    sys().hasNewMission(false); // the header would drop the badge if it were refreshed
    openAchievements(kTwoAchievements);
    EXPECT_EQ(count("achievement_info"), 1u);
    EXPECT_TRUE(shown(menu->achievePageObj));
    EXPECT_EQ(menu->titleLabel->text(), sys().getText(CONST::TEXT_MISSION_ACHIEVE));
    EXPECT_EQ(rowIds(menu->achieveScrollView), (std::vector<int>{7, 9}));
    const auto rows = menu->achieveScrollView->getVisualItems();
    ASSERT_GE(rows.size(), 2u);
    const auto& working = dynamic_cast<StructProgressItem&>(*rows[0]);
    const auto& done = dynamic_cast<StructProgressItem&>(*rows[1]);
    // One star means that the first tier is done, so the row counts towards the second, whose
    // value is 50, and only the first star is lit.
    EXPECT_EQ(working.progressLabel->text(), "20/50");
    EXPECT_TRUE(shown(working.star01Obj) && !shown(working.star02Obj));
    EXPECT_EQ(done.itemType, StructProgressItem::Type::Achieve);
    // Achievement 9 has a single tier and one star, so no tier is left to work on and it shows as
    // complete.
    EXPECT_TRUE(shown(done.completeObj));
    // The flag behind the badge is already off, so a badge still showing proves that opening this
    // page did not refresh the header. The daily page does refresh it.
    EXPECT_TRUE(hubBadge());
}

TEST_F(MenuMissionTest, MoreGamesOpensTheOfferWallOnceAndTakesNoInputForOneSecond) {
    // The platform has to be chosen before open() loads the scene.
    platform = eng::PlatformKind::Android;
    open();
    eng::FakePlugin& plugin = eng::FakePlugin::current();
    // Calls made while the scene loaded are dropped, so the count below starts with the tap.
    plugin.clearCalls();
    tap(menu->moreGameItemObj); // the click lands in the second frame
    EXPECT_EQ(plugin.count("ShowOfferWall"), 1u);
    EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), 1);
    EXPECT_FALSE(menu->isMenuOperable());
    // Frames counted from the click's: 30, then two taps of two frames each.
    runFor(0.5f);
    // The daily entry is tapped too: the lock covers the whole page and not just the entry that
    // set it off.
    for (const eng::Ref<eng::Object>& entry : {menu->moreGameItemObj, menu->dailyItemObj}) tap(entry);
    EXPECT_EQ(plugin.count("ShowOfferWall"), 1u) << "taps during the lock do nothing";
    EXPECT_EQ(count("mission_info"), 0u);
    // 30 frames of waiting and two taps of 2 frames each make 34 since the click's frame. Changing
    // the steps above means changing this number.
    int frames = 34;
    // The limit of 120 frames ends the loop if the lock never opens; the exact comparison after it
    // then fails.
    while (!menu->isMenuOperable() && frames < 120) {
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 60) << "locked for exactly a second of 1/60 s frames after the click's";
    EXPECT_EQ(menu->state(), MenuMission::STATE_MAIN);
    EXPECT_TRUE(shown(menu->mainPageObj));
}

TEST_F(MenuMissionTest, AFailedQueryReturnsToTheMainPageAndKeepsTheLastGoodLists) {
    open();
    // Both pages get a good answer first, so that each failed query below has rows and records
    // that it could wrongly wipe out.
    openDaily(kTwoMissions);
    backToMain();
    openAchievements(kTwoAchievements);
    backToMain();
    // Ties each query to its entry, its list and the game's records through pointers to members,
    // so that one loop body covers both pages.
    struct Case {
        const char* action;
        eng::Ref<eng::Object> MenuMission::*entry;
        eng::Ref<WidgetScrollView> MenuMission::*list;
        GameSystem::Records<ProgressItemData> GameSystem::*records;
        std::vector<int> rows;
    } cases[] = {
        {"mission_info",
         &MenuMission::dailyItemObj,
         &MenuMission::dailyScrollView,
         &GameSystem::missionDatas,
         {7, 8}},
        {"achievement_info",
         &MenuMission::achieveItemObj,
         &MenuMission::achieveScrollView,
         &GameSystem::achieveDatas,
         {7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        answer(c.action, eng::FakeTransport::Answer::httpStatus(500));
        tap(menu->*c.entry);
        // Checked straight after the tap: while the query is under way the menu is in the state
        // that takes no input.
        EXPECT_EQ(menu->state(), MenuMission::STATE_ANIMATING);
        PopupDriver popup(e());
        ASSERT_TRUE(e().runUntil([&] { return popup.open(); }, 60 * 5));
        ASSERT_TRUE(popup.press(1)); // Cancel: the query answers false
        settle(MenuMission::STATE_MAIN);
        EXPECT_TRUE(shown(menu->mainPageObj));
        EXPECT_EQ(menu->titleKey(), CONST::TEXT_MISSION_TITLE);
        // The page, hidden, still holds the rows of the last good answer, and so do the records it reads.
        EXPECT_EQ(rowIds(menu->*c.list), c.rows);
        const auto& records = sys().*c.records;
        // The records are optional, and a failed query must not reset them: they have to be there
        // and hold the same ids as the rows.
        ASSERT_TRUE(records.has_value());
        std::vector<int> ids;
        for (const auto& record : *records) ids.push_back(record->id);
        EXPECT_EQ(ids, c.rows);
    }
}

// No missions today: the page still comes in empty and Back still leaves it.
TEST_F(MenuMissionTest, AnEmptyListOpensAndClosesItsPage) {
    open();
    // An answer with an empty list is a success, unlike a failed query, so the page opens instead
    // of returning to the main one.
    openDaily(R"({"info":{"remain_time":60,"missions":[]}})");
    EXPECT_TRUE(shown(menu->dailyPageObj));
    EXPECT_EQ(rowIds(menu->dailyScrollView), std::vector<int>{});
    backToMain();
    EXPECT_TRUE(shown(menu->mainPageObj));
    EXPECT_FALSE(shown(menu->dailyPageObj));
}

TEST_F(MenuMissionTest, ATapOnARowDoesNothing) {
    open();
    openDaily(kTwoMissions);
    // The list of requests so far is compared whole after the tap, so a new request of any kind
    // would show.
    const std::vector<std::string> before = gameActions();
    StructProgressItem* row = firstRow(menu->dailyScrollView);
    ASSERT_NE(row, nullptr);
    tap(row->btnObj);
    // Half a second gives a late reaction time to appear before the state, the page, the requests
    // and the sounds are checked.
    runFor(0.5f);
    EXPECT_EQ(menu->state(), MenuMission::STATE_MISSION);
    EXPECT_TRUE(shown(menu->dailyPageObj));
    EXPECT_EQ(gameActions(), before);
    EXPECT_TRUE(sounds->plays.empty());
    EXPECT_EQ(top(), "MenuMission");
}

// Each input in each state: what the menu does with it, heard through the sound, the page, the state
// and what is on top of the hub once every animation has ended.
TEST_F(MenuMissionTest, EachInputInEachState) {
    using Input = SubMenuInput;
    // Where an input leads: nowhere, to the menu's main page, out to the hub, or to the other menu
    // of the bar.
    enum class After { Same, Main, Hub, Shop };
    struct Case {
        int state;
        Input input;
        const char* sound; // "" for none
        After after;
    };
    const char* weak = CONST::SFX_BTN_WEAK;
    const char* strong = CONST::SFX_BTN_STRONG;
    // Every state meets every input: 0 is locked, 1 the main page, 2 the daily page and 3 the
    // achievements. Back and the back key leave the menu from the main page, but only step back to
    // it from the other two. Home and another menu leave from any unlocked page. The menu's own
    // bar button does nothing on the main page and acts as Back elsewhere. Leaving sounds strong,
    // stepping back weak.
    const Case cases[] = {
        {0, Input::BackButton, "", After::Same},     {0, Input::BackKey, "", After::Same},
        {0, Input::Home, "", After::Same},           {0, Input::Another, "", After::Same},
        {0, Input::OwnBarButton, "", After::Same},   {1, Input::BackButton, strong, After::Hub},
        {1, Input::BackKey, strong, After::Hub},     {1, Input::Home, strong, After::Hub},
        {1, Input::Another, strong, After::Shop},    {1, Input::OwnBarButton, "", After::Same},
        {2, Input::BackButton, weak, After::Main},   {2, Input::BackKey, weak, After::Main},
        {2, Input::Home, strong, After::Hub},        {2, Input::Another, strong, After::Shop},
        {2, Input::OwnBarButton, weak, After::Main}, {3, Input::BackButton, weak, After::Main},
        {3, Input::BackKey, weak, After::Main},      {3, Input::Home, strong, After::Hub},
        {3, Input::Another, strong, After::Shop},    {3, Input::OwnBarButton, weak, After::Main},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + ", input " + std::to_string(int(c.input)));
        // Every case loads and opens anew, because most of the inputs leave the menu or change its
        // page.
        open();
        if (c.state == MenuMission::STATE_MISSION) openDaily(kTwoMissions);
        if (c.state == MenuMission::STATE_ACHIEVE) openAchievements(kTwoAchievements);
        if (c.state == MenuMission::STATE_ANIMATING) {
            // The input has to be sent while this lock lasts, so nothing is waited for in between.
            tap(menu->moreGameItemObj); // the offer wall's second of lock
            ASSERT_EQ(menu->state(), MenuMission::STATE_ANIMATING);
            // This branch does not pass through settle, so the click sound of the entry itself has
            // to be cleared by hand.
            sounds->plays.clear();
        }
        // The page on show before the input. The locked case uses the main page, where the offer
        // wall's entry is.
        eng::Object* page = c.state == 2   ? menu->dailyPageObj.get()
                            : c.state == 3 ? menu->achievePageObj.get()
                                           : menu->mainPageObj.get();
        send(c.input, *menu->btnBackObj, *hub->btnMenuShopObj, *hub->btnMenuMissionObj);
        // The whole list is compared, so a second sound fails as much as a wrong one. An empty
        // name stands for an empty list, not for a list holding an empty name.
        EXPECT_EQ(sounds->plays, std::string(c.sound).empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{c.sound});
        // The state can only be compared at once: a locked menu returns to its main state when the
        // second is over, which is before the later check. That check therefore looks at the page
        // and the top menu but not at the state.
        if (c.after == After::Same) {
            EXPECT_EQ(menu->state(), c.state);
            EXPECT_TRUE(page->activeInHierarchy());
        }
        // Says when the case has reached its end. For Same there is nothing to wait for, so the
        // fixed run before it is what gives an unwanted reaction time to show.
        const auto settled = [&] {
            switch (c.after) {
            case After::Same:
                return true;
            case After::Main:
                return menu->state() == MenuMission::STATE_MAIN;
            case After::Hub:
                return top() == "hub" && !menu->object().activeSelf();
            case After::Shop:
                return top() == "MenuShopTest" && !menu->object().activeSelf();
            }
            return false;
        };
        // A second and a half outlasts the lock, so an input that was merely put off until the
        // menu opened again would be caught too.
        runFor(1.5f);
        EXPECT_TRUE(e().runUntil(settled, 60 * 3));
        switch (c.after) {
        case After::Same:
            EXPECT_EQ(top(), "MenuMission");
            EXPECT_TRUE(page->activeInHierarchy());
            break;
        case After::Main:
            EXPECT_EQ(top(), "MenuMission");
            EXPECT_EQ(menu->state(), MenuMission::STATE_MAIN);
            EXPECT_TRUE(shown(menu->mainPageObj));
            // Main is expected only from the daily and achievement pages, so page is never the
            // main page here and has to be hidden by now.
            EXPECT_FALSE(page->activeSelf());
            EXPECT_EQ(menu->titleKey(), CONST::TEXT_MISSION_TITLE);
            break;
        case After::Hub:
            EXPECT_EQ(top(), "hub");
            EXPECT_FALSE(menu->object().activeSelf());
            break;
        case After::Shop:
            EXPECT_EQ(top(), "MenuShopTest");
            EXPECT_FALSE(menu->object().activeSelf());
            break;
        }
    }
}

// Coming back from another menu, the frame is already on screen: the entries come in at once.
TEST_F(MenuMissionTest, ComingFromAnotherMenuSkipsTheDropIn) {
    open();
    // Taken once the menu has settled, so these are the resting places of the background and the
    // title.
    const eng::Vec3 bgOrigin = menu->bgSprite->object().transform().localPosition();
    const eng::Vec3 titleBGOrigin = menu->titleBGObj->transform().localPosition();
    tap(hub->btnMenuShopObj);
    // The other menu has to take input before the bar is tapped again; being on top is not enough.
    ASSERT_TRUE(e().runUntil([&] { return top() == "MenuShopTest" && shop->isMenuOperable(); }, 60 * 3));
    tap(hub->btnMenuMissionObj);
    ASSERT_TRUE(e().runUntil([&] { return top() == "MenuMission"; }, 60 * 3));
    // Compared as soon as the menu is on top, without settling first: after a wait, a frame that
    // had dropped in again would be back at its place and the difference would not show.
    EXPECT_NEAR(menu->bgSprite->object().transform().localPosition().y, bgOrigin.y, 0.01f);
    EXPECT_NEAR(menu->titleBGObj->transform().localPosition().y, titleBGOrigin.y, 0.01f);
    EXPECT_TRUE(shown(menu->mainPageObj));
    settle(MenuMission::STATE_MAIN);
}

} // namespace
} // namespace quiz::test
