/*
 * Runs a menu whose main page has three entries: daily missions and achievements open as scrolling
 * lists, and the third opens an offer wall. The steps are chained by method names, each handed to
 * a query or an animation that calls it when done. Opening a list runs from the query through the
 * entries moving out to the rows moving in, and back runs the other way without a query. The
 * shared animateState is the lock: an accepted entry click sets STATE_ANIMATING, and the end of
 * the chain sets the state of the page reached.
 */
#include "menus/MenuMission.h"

#include "actions/CCCallFunc.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "menus/GameMenu.h"
#include "menus/StructProgressItem.h"
#include "toolkit/GAudio.h"
#include "toolkit/WidgetScrollView.h"

// The base class gets the resting state and the names of the exit steps. These are plain strings,
// so each one has to match a name bound in bindMethods.
MenuMission::MenuMission()
    : MenuPagedBehaviour(STATE_MAIN, {"exitMission", "onExitMission01", "onExitMission02",
                                      "exitMissionToAnother", "onExitMissionToAnother01"}) {}

// The queries, animations and delays in this menu call back by these names, so a new step in a
// chain needs an entry here.
void MenuMission::bindMethods(eng::ClassInfo& c) {
    c.bind("onBackClicked", &MenuMission::onBackClicked);
    c.bind("onMainItemClicked", &MenuMission::onMainItemClicked);
    c.bind("mainItemMoveIn", &MenuMission::mainItemMoveIn);
    c.bind("onMainItemMoveIn", &MenuMission::onMainItemMoveIn);
    c.bind("onMainItemMoveOut", &MenuMission::onMainItemMoveOut);
    c.bind("pageItemOut", &MenuMission::pageItemOut);
    c.bind("onDailyInfoReceive", &MenuMission::onDailyInfoReceive);
    c.bind("onAchieveInfoReceive", &MenuMission::onAchieveInfoReceive);
    c.bind("onMoreGameDelay", &MenuMission::onMoreGameDelay);
    c.bind("onMainToDaily", &MenuMission::onMainToDaily);
    c.bind("onMainToDailyEnd", &MenuMission::onMainToDailyEnd);
    c.bind("onMainToAchieve", &MenuMission::onMainToAchieve);
    c.bind("onMainToAchieveEnd", &MenuMission::onMainToAchieveEnd);
    c.bind("onDailyBackMain", &MenuMission::onDailyBackMain);
    c.bind("onAchieveBackMain", &MenuMission::onAchieveBackMain);
    c.bind("exitMission", &MenuMission::exitMission);
    // The menu's own step names are bound to methods with other names, onExitHome01 and its
    // companions. A search for a method called onExitMission01 therefore finds only strings.
    c.bind("onExitMission01", &MenuMission::onExitHome01);
    c.bind("onExitMission02", &MenuMission::onExitHome02);
    c.bind("exitMissionToAnother", &MenuMission::exitMissionToAnother);
    c.bind("onExitMissionToAnother01", &MenuMission::onExitToAnother01);
}

void MenuMission::visitFields(eng::FieldVisitor& v) {
    // The base class visits its fields first; without this call they would be left out.
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("mainPageObj", mainPageObj, R);
    v("dailyItemObj", dailyItemObj, R);
    v("achieveItemObj", achieveItemObj, R);
    v("moreGameItemObj", moreGameItemObj, R);
    v("dailyItemNameLabel", dailyItemNameLabel, R);
    v("achieveItemNameLabel", achieveItemNameLabel, R);
    v("moreGameItemNameLabel", moreGameItemNameLabel, R);
    v("dailyNumberObj", dailyNumberObj, R);
    v("dailyNumberLabel", dailyNumberLabel, R);
    v("dailyPageObj", dailyPageObj, R);
    v("dailyScrollView", dailyScrollView, R);
    v("achievePageObj", achievePageObj, R);
    v("achieveScrollView", achieveScrollView, R);
}

// Rewrites all texts in place, whichever page is open. The title comes from titleKeyStamp and not
// from a fixed key, since it differs from page to page.
void MenuMission::refreshValue() {
    const GameSystem& s = *GameSystem::Sys();
    if (ui::Label* title = titleLabel.get()) title->setText(s.getText(titleKeyStamp));
    if (ui::Label* l = dailyItemNameLabel.get()) l->setText(s.getText(CONST::TEXT_MISSION_DAILY));
    if (ui::Label* l = achieveItemNameLabel.get()) l->setText(s.getText(CONST::TEXT_MISSION_ACHIEVE));
    if (ui::Label* l = moreGameItemNameLabel.get()) l->setText(s.getText(CONST::TEXT_MISSION_MORE_GAME));
    show(dailyNumberObj, s.hasNewMission());
    if (ui::Label* l = dailyNumberLabel.get()) l->setText("New");
    // Only the rows that the lists currently hold as visual items are refreshed. The cast skips
    // rows of any other type, and a missing list is passed over.
    for (WidgetScrollView* list : {dailyScrollView.get(), achieveScrollView.get()})
        if (list)
            for (WidgetScrollView::ScrollItem* row : list->getVisualItems())
                if (auto* progress = dynamic_cast<StructProgressItem*>(row)) progress->refreshValue();
}

// ---- initialisation and entry ----

void MenuMission::onLevelInitialize() {
    keepOrigins();
    // The entries' resting x is read once, before any of them has been moved. All three later
    // slide in to this one value, so they have to share the daily entry's column.
    mainItemX = localPosition(dailyItemObj.get()).x;
    if (btnBackObj) ui::ClickListener::get(*btnBackObj).setOnClick(this, &MenuMission::onBackClicked);
    for (eng::Object* entry : mainItems())
        ui::ClickListener::get(*entry).setOnClick(this, &MenuMission::onMainItemClicked);
    animateState = STATE_MAIN;
}

void MenuMission::onLevelAdded() {
    object().setActive(true);
    // Every page is hidden while the background comes in; mainItemMoveIn then shows the main page.
    for (const eng::Ref<eng::Object>& page : {mainPageObj, dailyPageObj, achievePageObj}) show(page, false);
    backgroundIn("mainItemMoveIn");
}

// Leaves out empty references, so callers can use each pointer without a test. The entries are
// listed as daily, achievements, more games.
std::vector<eng::Object*> MenuMission::mainItems() const {
    std::vector<eng::Object*> items;
    for (const eng::Ref<eng::Object>& entry : {dailyItemObj, achieveItemObj, moreGameItemObj})
        if (entry) items.push_back(entry.get());
    return items;
}

void MenuMission::mainItemMoveIn() {
    setTitle(CONST::TEXT_MISSION_TITLE);
    // The title moves in beside the entries with no follow-up of its own. Only the end of the
    // entries' move calls onMainItemMoveIn and unlocks the menu.
    animateTitleItemIn(titleItemObj.get(), titleItemOrigin, titleGearObj.get(), "", {});
    show(mainPageObj, true);
    itemMoveIn(mainItems(), mainItemX, ITEM_MOVE_TIME, NO_ITEM_CAP, false, "onMainItemMoveIn", {});
}

void MenuMission::onMainItemMoveIn() { animateState = STATE_MAIN; }

// The title-out form, for leaving the menu from its main page in one go: the entries out, then the
// main page hidden and the title out, then `next`. The menu itself never asks for it.
void MenuMission::mainItemMoveOut(bool isTitleMoveOut, const std::string& next) {
    // In the title-out form next travels as the argument of onMainItemMoveOut, which runs it after
    // the title has gone. In the plain form next is itself the step that follows the entries.
    if (isTitleMoveOut)
        itemMoveOut(mainItems(), ITEM_MOVE_TIME, NO_ITEM_CAP, false, "onMainItemMoveOut", next);
    else
        itemMoveOut(mainItems(), ITEM_MOVE_TIME, NO_ITEM_CAP, false, next, {});
}

void MenuMission::onMainItemMoveOut(const std::string& next) {
    show(mainPageObj, false);
    animateTitleItemOut(titleItemObj.get(), titleGearObj.get(), next, {});
}

// ---- the entries ----

void MenuMission::onMainItemClicked(eng::Object* btnObj) {
    if (animateState != STATE_MAIN || !btnObj) return;
    // An unknown button is turned away before the state changes. Locked first, the menu would stay
    // in STATE_ANIMATING with no step to release it.
    if (btnObj != dailyItemObj.get() && btnObj != achieveItemObj.get() && btnObj != moreGameItemObj.get()) {
        eng::Log::write("MenuMission: " + btnObj->name() + " is not one of its entries");
        return;
    }
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    animateState = STATE_ANIMATING;
    if (btnObj == dailyItemObj.get()) {
        Networking::QueryDailyInfo(&object(), "onDailyInfoReceive");
    } else if (btnObj == achieveItemObj.get()) {
        Networking::QueryAchieveInfo(&object(), "onAchieveInfoReceive");
    } else {
        // The offer wall is opened without a callback, so a timer gives the state back after
        // MORE_GAME_LOCK_TIME. Until then further clicks on the entries are ignored.
        invoke("onMoreGameDelay", MORE_GAME_LOCK_TIME);
        Networking::ShowOfferWall();
    }
}

void MenuMission::onMoreGameDelay() { animateState = STATE_MAIN; }

// The entries move out only after a good answer. On failure they are still in place, so setting
// the state back is all that is needed.
void MenuMission::onDailyInfoReceive(bool success) {
    if (!success) {
        animateState = STATE_MAIN;
        return;
    }
    mainItemMoveOut(false, "onMainToDaily");
}

void MenuMission::onAchieveInfoReceive(bool success) {
    if (!success) {
        animateState = STATE_MAIN;
        return;
    }
    mainItemMoveOut(false, "onMainToAchieve");
}

// ---- the list pages ----

WidgetScrollView* MenuMission::pageList(int state) const {
    if (state == STATE_MISSION) return dailyScrollView.get();
    if (state == STATE_ACHIEVE) return achieveScrollView.get();
    return nullptr;
}

void MenuMission::showPage(eng::Object* page, WidgetScrollView* list, const char* titleKey,
                           const std::string& end) {
    setTitle(titleKey);
    show(mainPageObj, false);
    if (page) page->setActive(true);
    if (!list) {
        // Without a list the end step still runs, as an action on the menu, so the page reaches
        // its resting state and back keeps working.
        CocosAction::RunAction(&object(), CCCallFunc::create(&object(), end));
        return;
    }
    const GameSystem& s = *GameSystem::Sys();
    // The data is chosen by comparing the list: the daily list gets the missions and any other
    // list the achievements. A third list page would need its own case here.
    const auto& records = list == dailyScrollView.get() ? s.missionDatas : s.achieveDatas;
    // Records that were never filled are null, and they become an empty list here instead of being
    // dereferenced.
    rowsIn(*list, records ? GMenuList::DataList(records->begin(), records->end()) : GMenuList::DataList{},
           true, end);
}

void MenuMission::onMainToDaily() {
    // The call with an argument clears the flag that refreshValue reads for the "New" badge. It is
    // cleared as the list opens, so that onMainToDailyEnd refreshes the hub with the new value.
    GameSystem::Sys()->hasNewMission(false);
    showPage(dailyPageObj.get(), dailyScrollView.get(), CONST::TEXT_MISSION_DAILY, "onMainToDailyEnd");
}

void MenuMission::onMainToAchieve() {
    showPage(achievePageObj.get(), achieveScrollView.get(), CONST::TEXT_MISSION_ACHIEVE,
             "onMainToAchieveEnd");
}

// Scrolling and clicks are opened together, once the rows have arrived.
void MenuMission::endPageIn(WidgetScrollView* list, int state) {
    if (list) list->setLockScroll(false);
    animateState = state;
}

void MenuMission::onMainToDailyEnd() {
    endPageIn(dailyScrollView.get(), STATE_MISSION);
    // Only the daily page does this, because opening it is what changes the new-mission flag.
    if (GameMenu* hub = GameMenu::Instance()) hub->resetValueLabel();
}

void MenuMission::onMainToAchieveEnd() { endPageIn(achieveScrollView.get(), STATE_ACHIEVE); }

// ---- back ----

void MenuMission::onBackClicked(eng::Object*) {
    if (animateState == STATE_MAIN) {
        GAudio::playSFX(CONST::SFX_BTN_STRONG);
        backMenuHome();
        return;
    }
    // Back is taken only at rest. A click while rows or entries are moving would otherwise start a
    // second chain over the first.
    if (animateState != STATE_MISSION && animateState != STATE_ACHIEVE) return;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    // The old state is kept because the lock overwrites it, and it is still needed to pick both
    // the list and the step that follows.
    const int old = animateState;
    animateState = STATE_ANIMATING;
    rowsOut(pageList(old), old == STATE_MISSION ? "onDailyBackMain" : "onAchieveBackMain");
}

// Runs after the rows have gone, so the list page can be hidden at once. Only the title's text
// changes, as the title itself stayed on screen. The menu unlocks in onMainItemMoveIn.
void MenuMission::backToMain(eng::Object* page) {
    show(mainPageObj, true);
    if (page) page->setActive(false);
    setTitle(CONST::TEXT_MISSION_TITLE);
    itemMoveIn(mainItems(), mainItemX, ITEM_MOVE_TIME, NO_ITEM_CAP, false, "onMainItemMoveIn", {});
}

void MenuMission::onDailyBackMain() { backToMain(dailyPageObj.get()); }

void MenuMission::onAchieveBackMain() { backToMain(achievePageObj.get()); }

// ---- leaving ----

void MenuMission::pageItemOut(const std::string& next) {
    const int old = animateState;
    animateState = STATE_ANIMATING;
    if (old == STATE_MAIN)
        mainItemMoveOut(false, next);
    else if (old == STATE_MISSION || old == STATE_ACHIEVE)
        rowsOut(pageList(old), next);
}

void MenuMission::exitMission() { titleOutHome(); }

void MenuMission::exitMissionToAnother() {
    // The plain form of mainItemMoveOut moves the entries but leaves the main page active, so the
    // page is hidden here before the title goes out.
    show(mainPageObj, false);
    titleOutToAnother();
}
