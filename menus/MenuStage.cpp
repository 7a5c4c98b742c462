/*
 * Runs a two-level stage picker: a list of parent stages, the child stages of the chosen parent,
 * and the step into an item page when a child row is pressed. Each transition is a chain of
 * animations in which the end of one step calls the next method by its name, so the control flow
 * lies largely in strings. A list leaves in the order gear, then rows and title plate, and enters
 * in the order rows and plate, then gear. menuState stays STATE_ANIMATING from the start of such a
 * chain until its last step sets a resting state, and the list and back handlers ignore presses
 * meanwhile. Both lists start from a prototype row placed in the scene, which doubles as row 0 and
 * is copied when more rows are needed.
 */
#include "menus/MenuStage.h"

#include "actions/CCEaseBack.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRotateTo.h"
#include "core/CONST.h"
#include "core/GameRules.h"
#include "core/GameSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/GuidesInfo.h"
#include "menus/StructStageItem.h"
#include "toolkit/GAudio.h"

#include <algorithm>

namespace {

constexpr float kTitleItemMoveTime = 0.5f;
constexpr float kGearTurnTime = 0.2f;
constexpr float kGearOutAngle = -120;
constexpr float kEaseRate = 2;

GameSystem& sys() { return *GameSystem::Sys(); }

// Tolerates an unset reference, so callers can switch scene objects without testing each one.
void show(const eng::Ref<eng::Object>& o, bool visible) {
    if (o) o->setActive(visible);
}

// A missing row becomes a null entry rather than being dropped, so the result keeps the rows' own
// indices.
std::vector<eng::Object*> rowObjects(const std::vector<eng::Ref<StructStageItem>>& rows) {
    std::vector<eng::Object*> objects;
    for (const eng::Ref<StructStageItem>& row : rows) objects.push_back(row ? &row->object() : nullptr);
    return objects;
}

} // namespace

// The step names passed as strings below, such as "onParentItemMoveIn", have to match a name bound
// here, so renaming a method means changing both. onParentGearOut, onChildGearOut and
// onStageItemMoveOut also receive a string: the name of the step that follows them.
void MenuStage::bindMethods(eng::ClassInfo& c) {
    c.bind("setMenuType", &MenuStage::setMenuType);
    c.bind("onAndroidBackKeyPressed", &MenuStage::onAndroidBackKeyPressed);
    c.bind("onParentTitleBGIn", &MenuStage::onParentTitleBGIn);
    c.bind("onParentItemMoveIn", &MenuStage::onParentItemMoveIn);
    c.bind("onParentGearIn", &MenuStage::onParentGearIn);
    c.bind("onParentItemMoveOut", &MenuStage::onParentItemMoveOut);
    c.bind("onParentGearOut", &MenuStage::onParentGearOut);
    c.bind("onChildItemMoveIn", &MenuStage::onChildItemMoveIn);
    c.bind("onChildGearIn", &MenuStage::onChildGearIn);
    c.bind("onChildItemMoveOut", &MenuStage::onChildItemMoveOut);
    c.bind("onChildGearOut", &MenuStage::onChildGearOut);
    c.bind("onStageItemMoveOut", &MenuStage::onStageItemMoveOut);
    c.bind("onBackItemMoveOut", &MenuStage::onBackItemMoveOut);
    c.bind("onMenuStageMoveOut", &MenuStage::onMenuStageMoveOut);
    c.bind("onGotoAnotherItemMoveOut", &MenuStage::onGotoAnotherItemMoveOut);
    c.bind("onItemPageOpened", &MenuStage::onItemPageOpened);
    c.bind("onItemPageClosed", &MenuStage::onItemPageClosed);
    c.bind("onGameStageStart", &MenuStage::onGameStageStart);
}

void MenuStage::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("backgroundWidget", backgroundWidget, R);
    v("itemBackgroundWidget", itemBackgroundWidget, R);
    v("titleBGObj", titleBGObj, R);
    v("titleItemObj", titleItemObj, R);
    v("titleGearObj", titleGearObj, R);
    v("btnBackObj", btnBackObj, R);
    v("btnInfoObj", btnInfoObj, R);
    v("titleLabel", titleLabel, R);
    v("scrollViewPanel", scrollViewPanel, R);
    v("scrollView", scrollView, R);
    v("scrollBarObj", scrollBarObj, R);
    v("parentStageItemRootObj", parentStageItemRootObj, R);
    v("childStageItemRootObj", childStageItemRootObj, R);
    v("parentStageItemPrototype", parentStageItemPrototype, R);
    v("childStageItemPrototype", childStageItemPrototype, R);
    v("itemPageObj", itemPageObj, R);
    v("itemPageMainObj", itemPageMainObj, R);
    v("itemPageTitleLabel", itemPageTitleLabel, R);
    v("btnItemCloseObj", btnItemCloseObj, R);
    v("btnItemPlayObj", btnItemPlayObj, R);
    v("btnItemObjs", btnItemObjs, R);
    v("itemPriceLabels", itemPriceLabels, R);
    v("itemSummaryLabel", itemSummaryLabel, R);
}

// ---- the sub-menu contract ----

bool MenuStage::isMenuOperable() { return menuState != STATE_ANIMATING && object().activeSelf(); }

// Has to run before onLevelAdded to have an effect there: with this type the background slide-in,
// which is tied to TYPE_FROM_WORLD, is skipped.
void MenuStage::onComeFromAnotherMenu(MenuBehaviour* /*another*/) { menuType = TYPE_FROM_RESULT; }

void MenuStage::refreshValue() {
    if (ui::Label* label = titleLabel.get()) label->setText(titleText(menuState == STATE_PARENT_STAGE));
}

// The list on screen leaves first: the parent list from its own state, the child list otherwise (also
// from the booster page, whose Home leaves through the child list).
void MenuStage::backMenuHome() {
    // Refused during an animation or while the menu is inactive, so a second press cannot start a
    // second exit chain over the first.
    if (!isMenuOperable()) return;
    GAudio::playSFX(CONST::SFX_BTN_STRONG);
    if (menuState == STATE_PARENT_STAGE)
        parentExitAnime("onBackItemMoveOut");
    else
        childExitAnime("onBackItemMoveOut");
}

void MenuStage::gotoAnotherMenu(MenuBehaviour* another) {
    if (!isMenuOperable()) return;
    // Kept in a member because the exit animation outlasts this call; onGotoAnotherItemMoveOut
    // reads it at the end. It is set only after the check above, so a refused call cannot change
    // the target of an exit already running.
    anotherMenuStamp = another;
    if (menuState == STATE_PARENT_STAGE)
        parentExitAnime("onGotoAnotherItemMoveOut");
    else
        childExitAnime("onGotoAnotherItemMoveOut");
}

// Runs once the rows and the title plate have left. Both backgrounds move out together, but only
// the large one carries a callback, so the way home is finished once.
void MenuStage::onBackItemMoveOut() {
    hideLists();
    animateTitleBGOut(titleBGObj.get(), {}, {});
    animateBGOut(backgroundWidget.get(), "onMenuStageMoveOut", {});
}

void MenuStage::onMenuStageMoveOut() { finishBackHome(); }

// Unlike the way home, no background is animated out here before the other menu takes over.
void MenuStage::onGotoAnotherItemMoveOut() {
    hideLists();
    finishGotoAnother(anotherMenuStamp.get());
}

// Hides both roots, since the exit may have started from either list.
void MenuStage::hideLists() {
    show(parentStageItemRootObj, false);
    show(childStageItemRootObj, false);
    show(scrollBarObj, false);
}

// ---- life ----

void MenuStage::onLevelInitialize() {
    if (parentStageItemPrototype)
        parentStageItemOrigin = parentStageItemPrototype->transform().localPosition();
    if (childStageItemPrototype) childStageItemOrigin = childStageItemPrototype->transform().localPosition();
    // The origins are read before any animation moves these objects, because later slides return
    // to them. They must also precede buildParentList, which places its rows relative to
    // parentStageItemOrigin.
    if (titleBGObj) titleBGOrigin = titleBGObj->transform().localPosition();
    if (titleItemObj) titleItemOrigin = titleItemObj->transform().localPosition();
    bindButtons();
    show(btnInfoObj, false);
    buildParentList();
}

void MenuStage::bindButtons() {
    if (btnBackObj) ui::ClickListener::get(*btnBackObj).setOnClick(this, &MenuStage::onBackClicked);
    if (btnInfoObj) ui::ClickListener::get(*btnInfoObj).setOnClick(this, &MenuStage::onInfoClicked);
    // Close, play and the item buttons share one handler, which receives the pressed object.
    std::vector<eng::Ref<eng::Object>> pageButtons{btnItemCloseObj, btnItemPlayObj};
    pageButtons.insert(pageButtons.end(), btnItemObjs.begin(), btnItemObjs.end());
    for (const eng::Ref<eng::Object>& button : pageButtons)
        if (button) ui::ClickListener::get(*button).setOnClick(this, &MenuStage::onItemPageButtonClicked);
}

// Puts everything into its hidden starting position, then starts the entry chain:
// onParentTitleBGIn brings in the rows, onParentItemMoveIn the gear, and onParentGearIn opens the
// menu for input.
void MenuStage::onLevelAdded() {
    object().setActive(true);
    resetScrollView();
    show(childStageItemRootObj, false);
    show(itemPageObj, false);
    if (itemBackgroundWidget) itemBackgroundWidget->object().setActive(false);
    show(scrollBarObj, true);
    menuState = STATE_ANIMATING;
    show(titleBGObj, false);
    show(titleItemObj, false);
    show(titleGearObj, false);
    show(parentStageItemRootObj, false);
    // Only the large background depends on where the player came from. The title background moves
    // in either way because it carries the chain forward.
    if (menuType == TYPE_FROM_WORLD) animateBGIn(backgroundWidget.get(), {0, 0, 0}, {}, {});
    animateTitleBGIn(titleBGObj.get(), titleBGOrigin, "onParentTitleBGIn", {});
}

void MenuStage::onParentTitleBGIn() {
    GuidesInfo::StartGuide(GuidesInfo::StageParent, nullptr, {});
    show(parentStageItemRootObj, true);
    stageItemMoveIn(parentStageItemList, parentStageItemOrigin, "onParentItemMoveIn");
}

// Reached on first entry and also on the way back from the child list, so it sets the scroll bar
// and the child root itself instead of relying on the step before.
void MenuStage::onParentItemMoveIn() {
    show(scrollBarObj, true);
    show(childStageItemRootObj, false);
    gearIn("onParentGearIn");
}

// Last step of the entry; from here on the parent rows and the back button respond.
void MenuStage::onParentGearIn() { menuState = STATE_PARENT_STAGE; }

// The child rows were already filled by enterInChildStageMenu before the parent list began to
// leave, so here they only need to be shown and moved in.
void MenuStage::onParentItemMoveOut() {
    show(parentStageItemRootObj, false);
    show(childStageItemRootObj, true);
    GuidesInfo::StartGuide(GuidesInfo::StageChild, nullptr, {});
    stageItemMoveIn(childStageItemList, childStageItemOrigin, "onChildItemMoveIn");
}

void MenuStage::onChildItemMoveIn() {
    show(parentStageItemRootObj, false);
    gearIn("onChildGearIn");
}

void MenuStage::onChildGearIn() { menuState = STATE_CHILD_STAGE; }

// The parent rows keep their layout from buildParentList, so the way back only swaps the roots and
// slides the rows in again.
void MenuStage::onChildItemMoveOut() {
    show(parentStageItemRootObj, true);
    show(childStageItemRootObj, false);
    stageItemMoveIn(parentStageItemList, parentStageItemOrigin, "onParentItemMoveIn");
}

// ---- buttons ----

void MenuStage::onAndroidBackKeyPressed() { onBackClicked(btnBackObj.get()); }

// Goes up one level: from the child list to the parent list, from the parent list home. In other
// states, including a running animation, the press is ignored. The home branch plays no sound here
// because backMenuHome plays its own.
void MenuStage::onBackClicked(eng::Object* /*btnObj*/) {
    if (menuState == STATE_PARENT_STAGE) {
        backMenuHome();
    } else if (menuState == STATE_CHILD_STAGE) {
        GAudio::playSFX(CONST::SFX_BTN_WEAK);
        childExitAnime("onChildItemMoveOut");
    }
}

void MenuStage::onInfoClicked(eng::Object* /*btnObj*/) {}

void MenuStage::onParentStageButtonClicked(eng::Object* btnObj) {
    if (menuState != STATE_PARENT_STAGE) return;
    const int index = rowIndex(parentStageItemList, btnObj);
    if (index < 0) return;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    // The guide ends only after a real row was found, so a stray press leaves it running.
    GuidesInfo::EndGuide(GuidesInfo::StageParent);
    enterInChildStageMenu(index);
}

void MenuStage::onChildStageButtonClicked(eng::Object* btnObj) {
    if (menuState != STATE_CHILD_STAGE) return;
    const int index = rowIndex(childStageItemList, btnObj);
    if (index < 0) return;
    // Leaves STATE_CHILD_STAGE at once, so a quick second press on another row cannot overwrite
    // childStageSelect.
    menuState = STATE_ANIMATING;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    GuidesInfo::EndGuide(GuidesInfo::StageChild);
    childStageSelect = index;
    openItemPage();
}

// Compares the row's button, not the row object, with the pressed object. Rows stand in stage
// order, so the result is the zero-based stage number; a null button, an empty row or no match
// gives -1.
int MenuStage::rowIndex(const RowList& rows, const eng::Object* btnObj) {
    const auto at = std::find_if(rows.begin(), rows.end(), [btnObj](const eng::Ref<StructStageItem>& row) {
        return row && btnObj && row->btnObj.get() == btnObj;
    });
    return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
}

// ---- the two lists ----

void MenuStage::buildParentList() {
    // Clears both roots of everything but their prototypes, so the lists start from one known row
    // each.
    for (const auto& [root, prototype] : {std::pair{parentStageItemRootObj, parentStageItemPrototype},
                                          std::pair{childStageItemRootObj, childStageItemPrototype}}) {
        if (!root) continue;
        // Walks a local copy, so destroying a child cannot disturb the loop.
        const std::vector<eng::Object*> children = root->children();
        for (eng::Object* child : children)
            if (!prototype || child != &prototype->object()) engine().destroy(child);
    }
    parentStageItemList.clear();
    childStageItemList.clear();
    // The prototype becomes row 0, the entry layoutRows requires and copies from.
    if (parentStageItemPrototype) parentStageItemList.emplace_back(parentStageItemPrototype);
    if (childStageItemPrototype) childStageItemList.emplace_back(childStageItemPrototype);

    const GameSystem& s = sys();
    const int n = s.GetParentStageCount();
    const bool hasNewStage = s.hasNewStage();
    layoutRows(parentStageItemList, n, parentStageItemOrigin, [&](StructStageItem& row, int i) {
        if (row.btnObj)
            ui::ClickListener::get(*row.btnObj).setOnClick(this, &MenuStage::onParentStageButtonClicked);
        row.setTitle(GameRules::ReplaceTag(s.getText(CONST::TEXT_PARENT_STAGE_ITEM), CONST::TAG_TEXT_VALUE,
                                           std::to_string(i + 1)));
        // With three parents, rows 0 and 1 get the first mark; row 2 gets the second one, and only
        // if there is a new stage.
        row.setMarks(i < n - 1, i == n - 1 && hasNewStage);
    });
    resetScrollView();
}

void MenuStage::enterInChildStageMenu(int parentStage) {
    // Stored first because titleText reads it later, when the child list's title plate slides in.
    parentStageSelect = parentStage;
    if (childStageItemList.empty() && childStageItemPrototype)
        childStageItemList.emplace_back(childStageItemPrototype);
    const GameSystem& s = sys();
    const int parents = s.GetParentStageCount();
    const int children = s.GetChildStageCount(parentStage);
    const bool hasNewStage = s.hasNewStage();
    const bool newestParent = parentStage == parents - 1;
    const std::string parentNumber = std::to_string(parentStage + 1);
    layoutRows(childStageItemList, children, childStageItemOrigin, [&](StructStageItem& row, int j) {
        if (row.btnObj)
            ui::ClickListener::get(*row.btnObj).setOnClick(this, &MenuStage::onChildStageButtonClicked);
        const std::string title = GameRules::ReplaceTag(s.getText(CONST::TEXT_CHILD_STAGE_ITEM),
                                                        CONST::TAG_TEXT_VALUE, parentNumber);
        // The title text holds two tags: the first takes the parent number, the second the child
        // number. Parent index 2 and child index 0 give 3 and 1.
        row.setTitle(GameRules::ReplaceTag(title, CONST::TAG_TEXT_VALUE_02, std::to_string(j + 1)));
        row.setStars(s.GetStageStar(parentStage, j));
        // The newest child is the last one of the last parent. With three parents and five
        // children in the last, that is parent 2, child 4; in an earlier parent every child gets
        // the first mark.
        const bool newest = newestParent && j == children - 1;
        row.setMarks(!newest, newest && hasNewStage);
    });
    resetScrollView();
    // The rows are filled while their root is still hidden; onParentItemMoveOut shows them once
    // the parent list has left.
    parentExitAnime("onParentItemMoveOut");
}

// Makes the first count rows visible, filled and placed, reusing existing rows and copying the
// prototype only when the list is too short. The list never shrinks here: surplus rows are hidden
// and kept for a later, longer list.
template <class Fill>
void MenuStage::layoutRows(RowList& rows, int count, eng::Vec3 origin, Fill fill) {
    if (rows.empty() || !rows.front()) {
        eng::Log::write("MenuStage: a stage list without its prototype row");
        return;
    }
    StructStageItem& prototype = *rows.front();
    for (int i = 0; i < count; ++i) {
        // The list grows by at most one row per pass, so i can reach its size but never pass it,
        // and testing for equality is enough.
        if (static_cast<size_t>(i) == rows.size()) {
            eng::Object* copy = engine().instantiate(&prototype.object(), prototype.object().parent());
            copy->transform().setLocalScale({1, 1, 1});
            rows.emplace_back(copy->getComponent<StructStageItem>());
        }
        StructStageItem* row = rows[static_cast<size_t>(i)].get();
        // A copy without the row component leaves an empty entry. It stays in the list so that
        // later indices still match their stages.
        if (!row) continue;
        row->object().setActive(true);
        fill(*row, i);
        // The last row sits on the origin and the others are offset from it by whole steps: with
        // count 5, row 4 gets 0 and row 0 gets -4 times ROW_SPACE. The newest stage thus keeps the
        // same place whatever the count.
        row->transform().setLocalPosition(origin +
                                          eng::Vec3(0, ROW_SPACE * static_cast<float>(i + 1 - count), 0));
    }
    // The clamp matters for a negative count, which would turn into a huge index in the cast and
    // leave every row visible. With count 0 even the prototype is hidden.
    for (size_t i = static_cast<size_t>(std::max(count, 0)); i < rows.size(); ++i)
        if (rows[i]) rows[i]->object().setActive(false);
}

// The content back at its top, and a redraw of the rows that moved.
void MenuStage::resetScrollView() {
    if (ui::ScrollView* view = scrollView.get()) view->resetPosition();
    if (ui::Panel* panel = scrollViewPanel.get()) panel->refresh();
}

std::string MenuStage::titleText(bool parentList) const {
    const GameSystem& s = sys();
    if (parentList) return s.getText(CONST::TEXT_MODE_STAGE);
    return GameRules::ReplaceTag(s.getText(CONST::TEXT_CHILD_STAGE_TITLE), CONST::TAG_TEXT_VALUE,
                                 std::to_string(parentStageSelect + 1));
}

// ---- list animations ----

// The rows slide in from the left, the top (newest) first; the title plate follows with the list's
// title and carries the callback.
void MenuStage::stageItemMoveIn(const RowList& rows, eng::Vec3 origin, const std::string& next) {
    itemMoveIn(rowObjects(rows), origin.x, ITEM_DELAY, ITEM_PER_PAGE, true, {}, {});
    resetScrollView();
    eng::Object* plate = titleItemObj.get();
    if (!plate) return;
    plate->setActive(true);
    // The list is recognised by its address, so callers must pass the member itself, not a copy.
    // menuState cannot tell the lists apart here, as it is STATE_ANIMATING during the slide.
    if (ui::Label* label = titleLabel.get()) label->setText(titleText(&rows == &parentStageItemList));
    plate->transform().setLocalPosition(titleItemOrigin + eng::Vec3(SLIDE_DISTANCE, 0, 0));
    runThen(plate, CCEaseBackOut::create(CCMoveTo::create(kTitleItemMoveTime, titleItemOrigin)), next);
}

// The rows slide out to the left and the title plate to the right; the callback follows the plate.
void MenuStage::stageItemMoveOut(const RowList& rows, const std::string& next) {
    itemMoveOut(rowObjects(rows), ITEM_DELAY, ITEM_PER_PAGE, true, {}, {});
    auto step = std::make_shared<TitleStep>();
    step->item = titleItemObj;
    step->next = "onStageItemMoveOut";
    // The caller's step travels as a parameter, so both lists leave through onStageItemMoveOut,
    // which then passes control on to it.
    step->param = next;
    animateTitleItemOut02(step);
}

// Resets the scroll position between the two lists, after the old one has left and before the next
// step shows another. On the way back from the children, next is "onChildItemMoveOut".
void MenuStage::onStageItemMoveOut(std::string next) {
    resetScrollView();
    object().sendMessage(next);
}

void MenuStage::parentExitAnime(const std::string& next) { listExit("onParentGearOut", next); }

void MenuStage::childExitAnime(const std::string& next) { listExit("onChildGearOut", next); }

// Common start of every exit. It locks the menu, turns the gear, then calls gearOut with next, the
// step to run after the whole list has gone.
void MenuStage::listExit(const char* gearOut, const std::string& next) {
    menuState = STATE_ANIMATING;
    eng::Object* gear = titleGearObj.get();
    // Without a gear there is no animation to wait for, so the chain goes on at once instead of
    // leaving the menu locked.
    if (!gear) {
        object().sendMessage(gearOut, next);
        return;
    }
    runThen(gear, CCEaseOut::create(CCRotateTo::create(kGearTurnTime, 0, 0, kGearOutAngle), kEaseRate),
            gearOut, next);
}

void MenuStage::onParentGearOut(std::string next) { stageItemMoveOut(parentStageItemList, next); }

void MenuStage::onChildGearOut(std::string next) { stageItemMoveOut(childStageItemList, next); }

// Only the gear is handed over, since stageItemMoveIn has already brought the title plate in. The
// given step is the one that ends STATE_ANIMATING.
void MenuStage::gearIn(const std::string& next) {
    auto step = std::make_shared<TitleStep>();
    step->gear = titleGearObj;
    step->next = next;
    animateTitleItemIn02(step);
}
