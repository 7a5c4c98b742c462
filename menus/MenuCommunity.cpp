/*
 * Runs a ranking menu of two pages: a list of categories, and a detail page with the entries of
 * one category and the player's own bar. Each animation or query carries the name of the step that
 * follows it, so a name has to be bound in bindMethods for its chain to go on. animateState is the
 * shared guard: a click sets it to animating, and the last step of a chain sets the state of the
 * page now showing. Opening a category goes from click to query, then rows out, detail page in.
 * Leaving it passes the name of the final step through three exit steps, so going back and leaving
 * the menu share them.
 */
#include "menus/MenuCommunity.h"

#include "actions/CCCallFunc.h"
#include "actions/CCEaseBack.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCSequence.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "menus/StructRankingItem.h"
#include "sdk/TamberlynDownload.h"
#include "toolkit/GAudio.h"
#include "toolkit/WidgetScrollView.h"

namespace {

// The rate of the own bar's shadow when it slides in. In cocos2d's ease-out, progress is the time
// raised to 1/rate, so a higher rate starts faster: with 5, half the time already covers about 87
// percent of the way.
constexpr float kShadowEaseRate = 5;

} // namespace

// The base receives the resting state of the first page and the names of the five exit steps. The
// names are matched as strings, so each must be spelled as it is in bindMethods.
MenuCommunity::MenuCommunity()
    : MenuPagedBehaviour(STATE_RANK, {"exitCommunity", "onExitCommunity01", "onExitCommunity02",
                                      "exitCommunityToAnother", "onExitCommunityToAnother01"}) {}

void MenuCommunity::bindMethods(eng::ClassInfo& c) {
    c.bind("onBackClicked", &MenuCommunity::onBackClicked);
    c.bind("onRankingItemClicked", &MenuCommunity::onRankingItemClicked);
    c.bind("onRankingSelfClicked", &MenuCommunity::onRankingSelfClicked);
    c.bind("rankingDetailScroll", &MenuCommunity::rankingDetailScroll);
    c.bind("onRankMenuIn", &MenuCommunity::onRankMenuIn);
    c.bind("onRankMenuInEnd", &MenuCommunity::onRankMenuInEnd);
    c.bind("onQueryRankingInfo", &MenuCommunity::onQueryRankingInfo);
    c.bind("onRankingDetailReadyIn", &MenuCommunity::onRankingDetailReadyIn);
    c.bind("onRankingDetailIn", &MenuCommunity::onRankingDetailIn);
    c.bind("exitRankingDetail", &MenuCommunity::exitRankingDetail);
    c.bind("exitRankingDetail02", &MenuCommunity::exitRankingDetail02);
    c.bind("exitRankingDetail03", &MenuCommunity::exitRankingDetail03);
    c.bind("pageItemOut", &MenuCommunity::pageItemOut);
    c.bind("exitCommunity", &MenuCommunity::exitCommunity);
    // The exit steps are bound to the shared home and another-menu steps, but under this menu's
    // own names, the ones handed to the base in the constructor.
    c.bind("onExitCommunity01", &MenuCommunity::onExitHome01);
    c.bind("onExitCommunity02", &MenuCommunity::onExitHome02);
    c.bind("exitCommunityToAnother", &MenuCommunity::exitCommunityToAnother);
    c.bind("onExitCommunityToAnother01", &MenuCommunity::onExitToAnother01);
}

void MenuCommunity::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("rankingObj", rankingObj, R);
    v("rankingScrollView", rankingScrollView, R);
    v("rankingDetailObj", rankingDetailObj, R);
    v("rankingDetailScrollView", rankingDetailScrollView, R);
    v("rankingSelfObj", rankingSelfObj, R);
    v("rankingSelfShadowObj", rankingSelfShadowObj, R);
    v("rankingSelfItemObj", rankingSelfItemObj, R);
    v("rankingSelfNoRankObj", rankingSelfNoRankObj, R);
    v("rankingSelfNoRankZHTWObj", rankingSelfNoRankZHTWObj, R);
    v("rankingSelfNoRankENUSObj", rankingSelfNoRankENUSObj, R);
    v("btnRankingSelfObj", btnRankingSelfObj, R);
    v("rankingSelfRankLabel", rankingSelfRankLabel, R);
    v("rankingSelfValueLabel", rankingSelfValueLabel, R);
    v("rankingSelfMyRankLabel", rankingSelfMyRankLabel, R);
}

void MenuCommunity::onRankingSelfClicked(eng::Object*) {}

void MenuCommunity::rankingDetailScroll(float) {}

// Looks the title up again from the key that was last stored, so it changes language without
// knowing which page is open. The place and score labels hold no looked-up text and are left to
// showSelfRank.
void MenuCommunity::refreshValue() {
    const GameSystem& s = *GameSystem::Sys();
    setText(titleLabel, s.getText(titleKeyStamp));
    setText(rankingSelfMyRankLabel, s.getText(CONST::TEXT_RANK_MY_RANK));
    // Language 0 shows the first picture, 1 the second, and another value neither. Whether the
    // no-rank block is wanted is a separate choice, made in showSelfRank.
    show(rankingSelfNoRankZHTWObj, s.language() == 0);
    show(rankingSelfNoRankENUSObj, s.language() == 1);
    // Re-texts just the rows the list holds as visual items; items of another type are skipped by
    // the cast.
    if (WidgetScrollView* list = rankingScrollView.get())
        for (WidgetScrollView::ScrollItem* row : list->getVisualItems())
            if (auto* category = dynamic_cast<StructRankingItem*>(row)) category->refreshValue();
}

// ---- initialisation and entry ----

void MenuCommunity::onLevelInitialize() {
    // The panel is looked up once here because lateUpdate uses it after every frame. If the list
    // or its scroll view is not set, it stays null and lateUpdate does nothing.
    if (WidgetScrollView* list = rankingDetailScrollView.get(); list && list->scrollView)
        rankingDetailPanel = list->scrollView->object().getComponent<ui::Panel>();
    // The resting positions have to be read before the first animation moves anything. Read later,
    // a displaced position would become the target that the entrances return to.
    keepOrigins();
    rankingSelfShadowOrigin = localPosition(rankingSelfShadowObj.get());
    rankingSelfItemOrigin = localPosition(rankingSelfItemObj.get());
    if (btnBackObj) ui::ClickListener::get(*btnBackObj).setOnClick(this, &MenuCommunity::onBackClicked);
    if (btnRankingSelfObj)
        ui::ClickListener::get(*btnRankingSelfObj).setOnClick(this, &MenuCommunity::onRankingSelfClicked);
    animateState = STATE_RANK;
}

// The detail list's panel is redrawn after every frame's updates, so the rows' avatars follow the list.
void MenuCommunity::lateUpdate() {
    if (ui::Panel* panel = rankingDetailPanel.get()) panel->refresh();
}

void MenuCommunity::onLevelAdded() {
    // The object is made active and both pages are hidden, so the background comes in alone. The
    // categories appear in onRankMenuIn, which the background's animation names as its next step.
    object().setActive(true);
    showPages(false, false);
    backgroundIn("onRankMenuIn");
}

// The category page, or the detail page with the own bar, or neither.
void MenuCommunity::showPages(bool categories, bool detail) {
    show(rankingObj, categories);
    show(rankingDetailObj, detail);
    show(rankingSelfObj, detail);
}

// ---- the category page ----

void MenuCommunity::onRankMenuIn() {
    // Serves both as the first entry, after the background, and as the return from the detail
    // page, whose exit steps end with this name. The rows are therefore built anew each time.
    setTitle(CONST::TEXT_RANK_TITLE);
    animateTitleItemIn(titleItemObj.get(), titleItemOrigin, titleGearObj.get(), "", {});
    showPages(true, false);
    const auto& periods = GameSystem::Sys()->rankingDurationTable;
    GMenuList::DataList records;
    for (size_t i = 0; i < RANKING.size(); ++i) {
        auto record = std::make_shared<StructRankingItem::Data>();
        // The delegate keeps a Ref instead of the bare this and checks it on each click, so a row
        // that outlives the menu does not call into a destroyed object.
        eng::Ref<MenuCommunity> self(this);
        record->clickDelegate = [self](eng::Object* clicked) {
            if (MenuCommunity* menu = self.get(); menu && !menu->destroyed())
                menu->onRankingItemClicked(clicked);
        };
        record->title = RANKING[i];
        // The periods are keyed by the same text key as the title. A category without an entry in
        // the table keeps the record's default date.
        if (auto period = periods.find(RANKING[i]); period != periods.end()) record->date = period->second;
        record->index = static_cast<int>(i);
        records.push_back(std::move(record));
    }
    // Without a list there is no animation to call the end step, so it is called directly;
    // otherwise the state would not return to STATE_RANK after a visit to the detail page.
    if (WidgetScrollView* list = rankingScrollView.get())
        rowsIn(*list, std::move(records), true, "onRankMenuInEnd");
    else
        onRankMenuInEnd();
}

void MenuCommunity::onRankMenuInEnd() {
    // Ends the chain: the list can scroll, and the resting state lets the category and back
    // buttons act again.
    if (WidgetScrollView* list = rankingScrollView.get()) list->setLockScroll(false);
    animateState = STATE_RANK;
}

void MenuCommunity::onRankingItemClicked(eng::Object* btnObj) {
    if (animateState == STATE_ANIMATING) return;
    // The row is found by comparing its button with the clicked object, among the rows the list
    // currently shows.
    const StructRankingItem* row = nullptr;
    if (WidgetScrollView* list = rankingScrollView.get(); list && btnObj)
        for (WidgetScrollView::ScrollItem* item : list->getVisualItems())
            if (auto* category = dynamic_cast<StructRankingItem*>(item);
                category && category->btnObj.get() == btnObj)
                row = category;
    // An unmatched button gives -1. The range check comes before the state changes, so a stray
    // click neither indexes outside RANKING nor leaves the menu locked.
    const int index = row ? row->index() : -1;
    if (index < 0 || index >= static_cast<int>(RANKING.size())) {
        eng::Log::write("MenuCommunity: a click from an object that is not one of its categories");
        return;
    }
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    // The state is set before the query is sent, so further clicks are ignored until
    // onQueryRankingInfo answers.
    animateState = STATE_ANIMATING;
    // The answer brings only a success flag, so the chosen index is kept here for the detail
    // page's title.
    rankDetailIndexStamp = index;
    Networking::QueryRankingInfo(RANKING[size_t(index)], &object(), "onQueryRankingInfo");
}

void MenuCommunity::onQueryRankingInfo(bool success) {
    // On failure nothing has moved yet, so restoring the state is enough to make the categories
    // clickable again.
    if (!success) {
        animateState = STATE_RANK;
        return;
    }
    if (WidgetScrollView* list = rankingScrollView.get()) list->setLockScroll(true);
    // Title and rows leave side by side. The title has an empty next name, so the rows alone
    // decide when the detail page opens.
    animateTitleItemOut(titleItemObj.get(), titleGearObj.get(), "", {});
    rowsOut(rankingScrollView.get(), "onRankingDetailReadyIn");
}

// ---- the detail page ----

void MenuCommunity::onRankingDetailReadyIn() {
    // Undoes the lock that onQueryRankingInfo set for the slide out.
    if (WidgetScrollView* list = rankingScrollView.get()) list->setLockScroll(false);
    setTitle(RANKING[size_t(rankDetailIndexStamp)]);
    showPages(false, true);
    showSelfRank();
    animateTitleItemIn(titleItemObj.get(), titleItemOrigin, titleGearObj.get(), "", {});
    selfBarIn();
    // The list receives pointers to the same entries that GameSystem holds, not copies. Without an
    // answer it receives an empty list, and the page still opens.
    const auto& datas = GameSystem::Sys()->rankingDatas;
    GMenuList::DataList entries =
        datas ? GMenuList::DataList(datas->begin(), datas->end()) : GMenuList::DataList{};
    if (WidgetScrollView* list = rankingDetailScrollView.get())
        rowsIn(*list, std::move(entries), true, "onRankingDetailIn");
    else
        onRankingDetailIn();
}

// The player's own entry, the first with their uid; the no-rank picture when they are not listed.
void MenuCommunity::showSelfRank() {
    const auto& datas = GameSystem::Sys()->rankingDatas;
    const std::optional<std::string> uid = Networking::GetPlayerUID();
    const RankingDetailItemData* self = nullptr;
    // Both the answer and the player's uid are needed. If either is missing, self stays null and
    // the player counts as unranked. For example, a ranking of 12 shows "NO.12", while no match
    // shows "NO.--" and "----".
    if (datas && uid)
        for (const auto& entry : *datas)
            if (entry && entry->uid == *uid) {
                self = entry.get();
                break;
            }
    show(rankingSelfNoRankObj, self == nullptr);
    setText(rankingSelfRankLabel, self ? "NO." + std::to_string(self->ranking) : std::string("NO.--"));
    setText(rankingSelfValueLabel, self ? self->score : std::string("----"));
}

void MenuCommunity::selfBarIn() {
    // Both parts are first placed off their stored origin and then moved to it as an absolute
    // target, so whatever offset the last exit left is overwritten. An item resting at x 0 starts
    // at 720 and is back at 0 after half a second; the shadow starts 300 higher. Neither has a
    // follow-up step, since the rows' entrance ends the chain.
    if (eng::Object* shadow = rankingSelfShadowObj.get()) {
        shadow->transform().setLocalPosition(rankingSelfShadowOrigin + SELF_SHADOW_SLIDE);
        CocosAction::RunAction(
            shadow,
            CCEaseOut::create(CCMoveTo::create(SELF_MOVE_TIME, rankingSelfShadowOrigin), kShadowEaseRate));
    }
    if (eng::Object* item = rankingSelfItemObj.get()) {
        item->transform().setLocalPosition(rankingSelfItemOrigin + SELF_ITEM_SLIDE);
        CocosAction::RunAction(
            item, CCEaseBackOut::create(CCMoveTo::create(SELF_MOVE_TIME, rankingSelfItemOrigin)));
    }
}

void MenuCommunity::onRankingDetailIn() {
    // The detail page accepts input from here on: its list scrolls and the back button finds
    // STATE_RANK_DETAIL.
    if (WidgetScrollView* list = rankingDetailScrollView.get()) list->setLockScroll(false);
    animateState = STATE_RANK_DETAIL;
}

// ---- back ----

void MenuCommunity::onBackClicked(eng::Object*) {
    // Back means the category list from the detail page, and leaving the menu from the category
    // list. While animating, neither branch matches and the press is dropped.
    if (animateState == STATE_RANK_DETAIL) {
        animateState = STATE_ANIMATING;
        GAudio::playSFX(CONST::SFX_BTN_WEAK);
        if (WidgetScrollView* list = rankingDetailScrollView.get()) list->setLockScroll(true);
        // The title leaves first, then exitRankingDetail runs with "onRankMenuIn" as its
        // parameter. That name is passed on unused until exitRankingDetail03 sends it.
        animateTitleItemOut(titleItemObj.get(), titleGearObj.get(), "exitRankingDetail",
                            std::string("onRankMenuIn"));
    } else if (animateState == STATE_RANK) {
        animateState = STATE_ANIMATING;
        GAudio::playSFX(CONST::SFX_BTN_WEAK);
        rowsOut(rankingScrollView.get(), "exitCommunity");
    }
}

// ---- leaving the detail page ----

void MenuCommunity::exitRankingDetail(const std::string& next) {
    // The shadow and the item move away together by the offsets selfBarIn started from. Only the
    // item's sequence carries the next step, so a missing shadow does not stop the chain.
    if (eng::Object* shadow = rankingSelfShadowObj.get())
        CocosAction::RunAction(shadow,
                               CCEaseBackIn::create(CCMoveBy::create(SELF_MOVE_TIME, SELF_SHADOW_SLIDE)));
    eng::Object* item = rankingSelfItemObj.get();
    // With no item to animate, the next step is called directly, or the exit would end here with
    // the state still animating.
    if (!item) {
        exitRankingDetail02(next);
        return;
    }
    CocosAction::RunAction(
        item, CCSequence::create({CCEaseBackIn::create(CCMoveBy::create(SELF_MOVE_TIME, SELF_ITEM_SLIDE)),
                                  CCCallFunc::create(&object(), "exitRankingDetail02", next)}));
}

void MenuCommunity::exitRankingDetail02(const std::string& next) {
    // The rows leave only after the own bar has gone. A missing list again falls through to the
    // next step.
    WidgetScrollView* list = rankingDetailScrollView.get();
    if (!list) {
        exitRankingDetail03(next);
        return;
    }
    itemMoveOut(list->getVisualItemObjs(), ROW_MOVE_DELAY, ROW_MOVE_CAP, false, "exitRankingDetail03", next);
}

// The avatars live only as long as the detail page: the entries' pictures go, then the downloader's.
void MenuCommunity::exitRankingDetail03(const std::string& next) {
    GameSystem& s = *GameSystem::Sys();
    // The pictures must be destroyed before the reset, which drops the pointers through which the
    // entries are reached here.
    if (s.rankingDatas)
        for (const auto& entry : *s.rankingDatas)
            if (entry) entry->destroyImage();
    s.rankingDatas.reset();
    TamberlynDownload::ReleaseTextures();
    // The freeing is finished before the final step runs; it is the category list or one of the
    // two menu exits.
    object().sendMessage(next);
}

// ---- leaving ----

void MenuCommunity::pageItemOut(const std::string& next) {
    // The old state is saved before it is overwritten, as it decides which page has to leave. The
    // method expects a resting state: called while animating, it starts nothing and next is not
    // sent.
    const int old = animateState;
    animateState = STATE_ANIMATING;
    if (old == STATE_RANK_DETAIL) {
        if (WidgetScrollView* list = rankingDetailScrollView.get()) list->setLockScroll(true);
        // Starts at the own bar, without the title animation that onBackClicked puts first,
        // because the title is handled by the exit step that next names.
        exitRankingDetail(next);
    } else if (old == STATE_RANK) {
        rowsOut(rankingScrollView.get(), next);
    }
}

void MenuCommunity::exitCommunity() {
    // By now the rows have slid out, so the pages can be switched off before the title leaves.
    showPages(false, false);
    titleOutHome();
}

void MenuCommunity::exitCommunityToAnother() {
    showPages(false, false);
    titleOutToAnother();
}
