/*
 * Runs a sub menu's entrance, its list slides and its way out as chains of animations, where each
 * step ends by calling the next one by name on the menu's own object. animateState guards the
 * chains: the hub's requests are dropped while it is STATE_ANIMATING, and the derived menu sets a
 * page state once its own chain has ended. The derived menu has to call keepOrigins before its
 * first backgroundIn, which starts from the places kept there.
 */
#include "menus/MenuPagedBehaviour.h"

#include "actions/CCCallFunc.h"
#include "actions/CocosAction.h"
#include "core/GameSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "toolkit/WidgetScrollView.h"

MenuPagedBehaviour::MenuPagedBehaviour(int firstPageState, ExitNames exits)
    : firstPageState(firstPageState), exitNames(exits) {}

void MenuPagedBehaviour::show(eng::Object* o, bool active) {
    if (o) o->setActive(active);
}

void MenuPagedBehaviour::setText(const eng::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* l = label.get()) l->setText(text);
}

eng::Vec3 MenuPagedBehaviour::localPosition(const eng::Object* o) {
    return o ? o->transform().localPosition() : eng::Vec3{0, 0, 0};
}

void MenuPagedBehaviour::bindMethods(eng::ClassInfo& c) {
    c.bind("onAndroidBackKeyPressed", &MenuPagedBehaviour::onAndroidBackKeyPressed);
}

void MenuPagedBehaviour::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("titleLabel", titleLabel, R);
    v("bgSprite", bgSprite, R);
    v("titleBGObj", titleBGObj, R);
    v("titleItemObj", titleItemObj, R);
    v("titleGearObj", titleGearObj, R);
    v("btnBackObj", btnBackObj, R);
}

// ---- the hub's operations ----

bool MenuPagedBehaviour::isMenuOperable() { return animateState != STATE_ANIMATING && object().activeSelf(); }

// The state is left for pageItemOut to change, since an override such as MenuShop's reads it to
// learn which page has to leave.
void MenuPagedBehaviour::backMenuHome() {
    if (animateState != STATE_ANIMATING) pageItemOut(exitNames.home);
}

void MenuPagedBehaviour::gotoAnotherMenu(MenuBehaviour* another) {
    if (animateState == STATE_ANIMATING) return;
    // Kept before the exit begins, because onExitToAnother01 reads it several steps later.
    anotherMenuStamp = another;
    pageItemOut(exitNames.another);
}

void MenuPagedBehaviour::onComeFromAnotherMenu(MenuBehaviour*) { isComeFromAnotherMenu = true; }

void MenuPagedBehaviour::onSelfMenuPressed() {
    // With a first page of 1, a press in state 2 goes back, while 1 and the animating 0 do
    // nothing.
    if (animateState > firstPageState) onBackClicked(btnBackObj.get());
}

// The state is not tested here, so each onBackClicked has to refuse a Back during an animation
// itself.
void MenuPagedBehaviour::onAndroidBackKeyPressed() { onBackClicked(btnBackObj.get()); }

// ---- entry ----

void MenuPagedBehaviour::keepOrigins() {
    bgSpriteOrigin = bgSprite ? bgSprite->transform().localPosition() : eng::Vec3{0, 0, 0};
    titleBGOrigin = localPosition(titleBGObj.get());
    titleItemOrigin = localPosition(titleItemObj.get());
}

void MenuPagedBehaviour::backgroundIn(const std::string& next) {
    animateState = STATE_ANIMATING;
    if (bgSprite) bgSprite->transform().setLocalPosition(bgSpriteOrigin);
    if (eng::Object* item = titleItemObj.get()) item->setActive(false);
    if (eng::Object* gear = titleGearObj.get()) gear->setActive(false);
    if (!isComeFromAnotherMenu) {
        // The two slides run side by side and only the title bar's carries `next`, which would
        // otherwise be called twice.
        animateBGIn(bgSprite.get(), bgSpriteOrigin, "", {});
        animateTitleBGIn(titleBGObj.get(), titleBGOrigin, next, {});
        return;
    }
    if (eng::Object* titleBG = titleBGObj.get()) {
        titleBG->transform().setLocalPosition(titleBGOrigin);
        titleBG->setActive(true);
    }
    object().sendMessage(next);
}

void MenuPagedBehaviour::setTitle(std::string key) {
    // The key is kept as well as the text, so that a refreshValue can fetch the title again in a
    // new language.
    titleKeyStamp = std::move(key);
    if (ui::Label* title = titleLabel.get()) title->setText(GameSystem::Sys()->getText(titleKeyStamp));
}

// ---- page lists ----

void MenuPagedBehaviour::rowsIn(WidgetScrollView& list, GMenuList::DataList datas, bool usingDefaultItems,
                                const std::string& next, const eng::Arg& param) {
    list.setItemData(std::move(datas), usingDefaultItems);
    // The lock outlasts the slide: the step named by `next` has to release it, as MenuShop's end
    // steps do.
    list.setLockScroll(true);
    itemMoveIn(list.getVisualItemObjs(), list.getStartLocalOrigin().x, ROW_MOVE_DELAY, ROW_MOVE_CAP, false,
               next, param);
    list.refreshScrollView();
}

void MenuPagedBehaviour::rowsOut(WidgetScrollView* list, const std::string& next) {
    if (!list) {
        // The chain must go on even with no rows to move, or the menu would stay in
        // STATE_ANIMATING.
        CocosAction::RunAction(&object(), CCCallFunc::create(&object(), next));
        return;
    }
    list->setLockScroll(true);
    itemMoveOut(list->getVisualItemObjs(), ROW_MOVE_DELAY, ROW_MOVE_CAP, false, next, {});
}

// ---- leaving ----

void MenuPagedBehaviour::titleOutHome() {
    animateTitleItemOut(titleItemObj.get(), titleGearObj.get(), exitNames.home01, {});
}

void MenuPagedBehaviour::onExitHome01() {
    animateTitleBGOut(titleBGObj.get(), "", {});
    animateBGOut(bgSprite.get(), exitNames.home02, {});
}

void MenuPagedBehaviour::onExitHome02() {
    // Cleared so that the next entry plays the whole entrance again.
    isComeFromAnotherMenu = false;
    finishBackHome();
}

void MenuPagedBehaviour::titleOutToAnother() {
    isComeFromAnotherMenu = false;
    animateTitleItemOut(titleItemObj.get(), titleGearObj.get(), exitNames.another01, {});
}

void MenuPagedBehaviour::onExitToAnother01() { finishGotoAnother(anotherMenuStamp.get()); }
