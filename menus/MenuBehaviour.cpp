/*
 * Moves the parts of a menu screen in and out: the background panel, the title bar, the title item
 * with its gear, and columns of items. The methods return at once; the motion runs as an action on
 * the moved object, and when it ends the menu's own object receives a call by name, which is how
 * steps are chained. Steps that need more than one value for the next call pack them in a shared
 * record that travels as the callback's parameter. Entrances set a start position and move to a
 * given origin, while exits move by a distance from wherever the object stands. The two finish
 * methods close an exit by handing control back to the parent level.
 */
#include "menus/MenuBehaviour.h"

#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseBack.h"
#include "actions/CCEaseBounce.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRotateTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSetActive.h"
#include "actions/CocosAction.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

using Action = std::shared_ptr<CCFiniteTimeAction>;

constexpr float kBGMoveTime = 0.6f;
constexpr float kTitleBGRise = 200;
constexpr float kTitleBGMoveTime = 0.4f;
constexpr float kTitleItemMoveTime = 0.5f;
constexpr float kGearTurnTime = 0.2f;
constexpr float kGearStartAngle = -120;
constexpr float kEaseRate = 2;
constexpr float kDeactivateDelay = 0.1f;

// How far the background panel travels: from just above the screen's top edge to its place.
float bgTravel(const ui::Widget& bg) {
    // The travel is half the screen plus half the panel: a screen height of 800 and a panel height
    // of 600 give 400 + 300 = 700. Without a UI root only the panel's half height is left.
    const ui::UIRoot* root = ui::UIRoot::first();
    const float screenHeight = root ? static_cast<float>(root->manualHeight()) : 0.0f;
    return screenHeight / 2 + static_cast<float>(bg.height()) / 2;
}

// Returns true, after one log line, when the object is missing. The callers then return without
// calling `next`, so a chain of steps ends there and whatever waits for its last callback is not
// told.
bool refused(const void* target, const char* what) {
    if (target) return false;
    eng::Log::write(std::string("MenuBehaviour: ") + what + " without its object");
    return true;
}

} // namespace

// These steps are reached only through the strings given to runThen and animateTitleItemOut, so a
// renamed method needs its string changed in both places; the compiler does not check them.
void MenuBehaviour::bindMethods(eng::ClassInfo& c) {
    c.bind("animateTitleItemIn02", &MenuBehaviour::animateTitleItemIn02);
    c.bind("animateTitleItemOut02", &MenuBehaviour::animateTitleItemOut02);
    c.bind("animateTitleItemOutIn02", &MenuBehaviour::animateTitleItemOutIn02);
}

// The action on the target, then the call by name on the menu's own object.
void MenuBehaviour::runThen(eng::Object* target, std::shared_ptr<CCFiniteTimeAction> action,
                            const std::string& next, const eng::Arg& param) {
    // The action runs on the target but the call goes to the menu, so `next` must name a method on
    // the menu's object, not on the moved one.
    CocosAction::RunAction(
        target, CCSequence::create({std::move(action), CCCallFunc::create(&object(), next, param)}));
}

// ---- background panel ----

void MenuBehaviour::animateBGIn(ui::Widget* bgWidget, eng::Vec3 bgOrigin, const std::string& next,
                                const eng::Arg& param) {
    if (refused(bgWidget, "animateBGIn")) return;
    // Placing the panel first makes the entrance independent of where an earlier exit left it.
    bgWidget->transform().setLocalPosition(bgOrigin + eng::Vec3(0, bgTravel(*bgWidget), 0));
    Action move = CCEaseBounceOut::create(CCMoveTo::create(kBGMoveTime, bgOrigin));
    runThen(&bgWidget->object(), move, next, param);
}

// Needs no origin, since the move is relative. It expects the panel at rest in its place; the
// panel is left active above the screen.
void MenuBehaviour::animateBGOut(ui::Widget* bgWidget, const std::string& next, const eng::Arg& param) {
    if (refused(bgWidget, "animateBGOut")) return;
    Action move = CCEaseBackIn::create(CCMoveBy::create(kBGMoveTime, {0, bgTravel(*bgWidget), 0}));
    runThen(&bgWidget->object(), move, next, param);
}

// ---- title bar ----

void MenuBehaviour::animateTitleBGIn(eng::Object* titleBGObj, eng::Vec3 titleBGOrigin,
                                     const std::string& next, const eng::Arg& param) {
    if (refused(titleBGObj, "animateTitleBGIn")) return;
    titleBGObj->setActive(true);
    titleBGObj->transform().setLocalPosition(titleBGOrigin + eng::Vec3(0, kTitleBGRise, 0));
    Action move = CCEaseOut::create(CCMoveTo::create(kTitleBGMoveTime, titleBGOrigin), kEaseRate);
    runThen(titleBGObj, move, next, param);
}

// The bar stays active after it has risen; hiding it is left to the caller's `next`.
void MenuBehaviour::animateTitleBGOut(eng::Object* titleBGObj, const std::string& next,
                                      const eng::Arg& param) {
    if (refused(titleBGObj, "animateTitleBGOut")) return;
    Action move = CCEaseOut::create(CCMoveBy::create(kTitleBGMoveTime, {0, kTitleBGRise, 0}), kEaseRate);
    runThen(titleBGObj, move, next, param);
}

// Runs in two stages: the item slides in from the +x side, then animateTitleItemIn02 shows the
// gear and turns it. The gear is hidden first so that it does not ride along with the item.
void MenuBehaviour::animateTitleItemIn(eng::Object* titleItemObj, eng::Vec3 titleItemOrigin,
                                       eng::Object* titleGearObj, const std::string& next,
                                       const eng::Arg& param) {
    if (refused(titleItemObj, "animateTitleItemIn") || refused(titleGearObj, "animateTitleItemIn")) return;
    titleItemObj->setActive(true);
    titleGearObj->setActive(false);
    titleItemObj->transform().setLocalPosition(titleItemOrigin + eng::Vec3(SLIDE_DISTANCE, 0, 0));
    // The callback carries a single parameter, so the gear and the caller's own `next` and `param`
    // wait together in this record until the slide ends.
    auto step = std::make_shared<TitleStep>();
    step->gear = titleGearObj;
    step->next = next;
    step->param = param;
    Action move = CCEaseBackOut::create(CCMoveTo::create(kTitleItemMoveTime, titleItemOrigin));
    runThen(titleItemObj, move, "animateTitleItemIn02", step);
}

void MenuBehaviour::animateTitleItemIn02(std::shared_ptr<TitleStep> step) {
    eng::Object* gear = step ? step->gear.get() : nullptr;
    if (refused(gear, "animateTitleItemIn02")) return;
    gear->setActive(true);
    // The gear starts at the angle where animateTitleItemOut leaves it and turns back to 0, so the
    // two motions mirror each other.
    gear->transform().setLocalEulerAngles({0, 0, kGearStartAngle});
    Action turn = CCEaseIn::create(CCRotateTo::create(kGearTurnTime, 0, 0, 0), kEaseRate);
    runThen(gear, turn, step->next, step->param);
}

// The reverse order of the entrance: the gear turns first, and only then does
// animateTitleItemOut02 slide the item away, after which the caller's `next` is called.
void MenuBehaviour::animateTitleItemOut(eng::Object* titleItemObj, eng::Object* titleGearObj,
                                        const std::string& next, const eng::Arg& param) {
    if (refused(titleItemObj, "animateTitleItemOut") || refused(titleGearObj, "animateTitleItemOut")) return;
    auto step = std::make_shared<TitleStep>();
    step->item = titleItemObj;
    step->next = next;
    step->param = param;
    Action turn = CCEaseOut::create(CCRotateTo::create(kGearTurnTime, 0, 0, kGearStartAngle), kEaseRate);
    runThen(titleGearObj, turn, "animateTitleItemOut02", step);
}

void MenuBehaviour::animateTitleItemOut02(std::shared_ptr<TitleStep> step) {
    eng::Object* item = step ? step->item.get() : nullptr;
    if (refused(item, "animateTitleItemOut02")) return;
    Action move = CCEaseBackIn::create(CCMoveBy::create(kTitleItemMoveTime, {SLIDE_DISTANCE, 0, 0}));
    runThen(item, move, step->next, step->param);
}

// Takes the title out, changes its text and brings it back. The text and callOnMoveIn are used
// between the two halves; `next` comes only after the gear has turned at the very end.
void MenuBehaviour::animateTitleItemOutIn(eng::Object* titleItemObj, eng::Vec3 titleItemOrigin,
                                          eng::Object* titleGearObj, ui::Label* titleLabel,
                                          const std::string& changeTitle, const std::string& callOnMoveIn,
                                          const std::string& next, const eng::Arg& param) {
    auto change = std::make_shared<TitleChange>();
    change->item = titleItemObj;
    change->origin = titleItemOrigin;
    change->gear = titleGearObj;
    change->label = titleLabel;
    change->changeTitle = changeTitle;
    change->callOnMoveIn = callOnMoveIn;
    change->next = next;
    change->param = param;
    // The whole record goes out as the `param` of the exit, which stores it in its own TitleStep
    // and hands it on untouched to animateTitleItemOutIn02.
    animateTitleItemOut(titleItemObj, titleGearObj, "animateTitleItemOutIn02", change);
}

void MenuBehaviour::animateTitleItemOutIn02(std::shared_ptr<TitleChange> change) {
    if (refused(change.get(), "animateTitleItemOutIn02")) return;
    // The text changes while the item is moved out, so the old title is not seen turning into the
    // new one.
    if (ui::Label* label = change->label.get()) label->setText(change->changeTitle);
    // Sent before the entrance starts, so the receiver can prepare what should appear along with
    // the new title.
    object().sendMessage(change->callOnMoveIn);
    animateTitleItemIn(change->item.get(), change->origin, change->gear.get(), change->next, change->param);
}

// ---- item columns ----

void MenuBehaviour::itemMoveIn(const std::vector<eng::Object*>& itemArray, float originX, float itemDelay,
                               int itemMax, bool reverse, const std::string& next, const eng::Arg& param) {
    itemMove(itemArray, Slide::In, originX, itemDelay, itemMax, reverse, next, param);
}

void MenuBehaviour::itemMoveOut(const std::vector<eng::Object*>& itemArray, float itemDelay, int itemMax,
                                bool reverse, const std::string& next, const eng::Arg& param) {
    // The 0 stands in the originX place, which an outward slide does not read.
    itemMove(itemArray, Slide::Out, 0, itemDelay, itemMax, reverse, next, param);
}

// Only the leading active items move; each waits its turn (counted from the end with `reverse`, capped
// at `itemMax` so a long list does not trail on), and the callback rides on the last item in array order
// (an empty `next` calls nothing).
void MenuBehaviour::itemMove(const std::vector<eng::Object*>& itemArray, Slide slide, float originX,
                             float itemDelay, int itemMax, bool reverse, const std::string& next,
                             const eng::Arg& param) {
    // Counting stops at the first null or inactive item, so active items behind such a gap do not
    // move. Lists must keep their used rows at the front.
    const auto firstInactive = std::find_if(itemArray.begin(), itemArray.end(), [](const eng::Object* item) {
        return !item || !item->activeSelf();
    });
    const int n = static_cast<int>(firstInactive - itemArray.begin());
    // With nothing to move there is no action to carry the callback, so it is sent straight away;
    // otherwise the caller's chain would stall on an empty list.
    if (n == 0) {
        if (!next.empty()) object().sendMessage(next, param);
        return;
    }
    for (int j = 0, r = n - 1; j < n; ++j, --r) {
        eng::Object* item = itemArray[static_cast<size_t>(j)];
        // k is the number of delays an item waits. For five items with itemMax 3 and a delay of
        // 0.1, the waits are 0, 0.1, 0.2, 0.3, 0.3 in order, or 0.3, 0.3, 0.2, 0.1, 0 with
        // `reverse`.
        int k = reverse ? r : j;
        if (itemMax != NO_ITEM_CAP) k = std::min(k, itemMax);
        Action move;
        if (slide == Slide::In) {
            const eng::Vec3 p = item->transform().localPosition();
            // Done for every moving item before its delay starts, so that waiting items are
            // already off to the left and do not stand in their final place. Only x changes; y and
            // z keep the column's layout.
            item->transform().setLocalPosition({originX - SLIDE_DISTANCE, p.y, p.z});
            move = CCEaseOut::create(CCMoveTo::create(ITEM_MOVE_TIME, {originX, p.y, p.z}), kEaseRate);
        } else {
            move = CCEaseOut::create(CCMoveBy::create(ITEM_MOVE_TIME, {-SLIDE_DISTANCE, 0, 0}), kEaseRate);
        }
        std::vector<Action> steps{CCDelayTime::create(static_cast<float>(k) * itemDelay), move};
        if (j == n - 1) steps.push_back(CCCallFunc::create(&object(), next, param));
        CocosAction::RunAction(item, CCSequence::create(steps));
    }
}

// ---- the ends of the exits ----

void MenuBehaviour::finishBackHome() {
    // The menu is hidden before the parent goes back; without a parent it is only hidden.
    object().setActive(false);
    if (GLevel* parent = Parent()) parent->Back(false);
}

// With no other menu given it stops early, and this menu stays both active and in place.
void MenuBehaviour::finishGotoAnother(MenuBehaviour* another) {
    if (refused(another, "finishGotoAnother")) return;
    if (GLevel* parent = Parent()) parent->Replace(another, false);
    // The replacement is made first and this menu goes inactive 0.1 seconds later, so the two
    // overlap briefly.
    CocosAction::RunAction(&object(), CCSequence::create({CCDelayTime::create(kDeactivateDelay),
                                                          CCSetActive::create(&object(), false)}));
}
