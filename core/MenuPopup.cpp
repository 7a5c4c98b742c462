/*
 * Runs one dialog object that serves both as a question window and as a connecting mask, with one
 * reply slot (listener and callback) shared by the two, so the later of open and loading takes it
 * over. Opening fills the window picked by windowType, grows it and holds isAnimating until
 * onOpened. Button, back key and close() presses meet in onButtonClicked, which stamps the answer
 * and shrinks the window; onClosed then hides the popup and replies. loading() shows the mask with
 * a delayed spinner, and its hiding call replies through onLoadingClose or at once.
 */
#include "core/MenuPopup.h"

#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseBack.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSetActive.h"
#include "actions/CCSpawn.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweener.h"
#include "engine/ui/UIRoot.h"
#include "toolkit/GAudio.h"

#include <array>
#include <cmath>

eng::Ref<MenuPopup> MenuPopup::menuPopup;
const eng::ResetRegistry::Hook MenuPopup::resetHook([] { menuPopup.reset(); });

namespace {

constexpr float kMaskAlpha = 0.5f;
constexpr float kScaleTime = 0.4f;
constexpr float kCloseWait = 0.1f;
constexpr float kSpinnerDelay = 0.4f;
// Seconds per dot step; the four states, none to three dots, take 4 × 0.33 = 1.32 s.
constexpr float kDotsStep = 0.33f;

void show(const eng::Ref<eng::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeSelf(); }

void setText(const eng::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

void stopActions(const eng::Ref<eng::Object>& o) {
    if (o) CocosAction::StopAllActions(o.get());
}

// Popup animations go on while the game is paused or slowed.
void run(eng::Object* target, std::shared_ptr<CCAction> action) {
    if (!target) return;
    action->setIgnoreTimeScale(true);
    CocosAction::RunAction(target, std::move(action));
}

} // namespace

// Keeps handing out the cached popup until it is destroyed, then makes a new one. A null result
// means the template gave no MenuPopup, so callers check for it, as Networking::mask does.
MenuPopup* MenuPopup::Menu() {
    if (menuPopup && !menuPopup->destroyed()) return menuPopup.get();
    eng::Engine& engine = eng::Engine::current();
    ui::UIRoot* root = ui::UIRoot::first();
    eng::Object* popup = engine.instantiate(CONST::PREFAB_MENU_POPUP, root ? &root->object() : nullptr);
    MenuPopup* menu = popup ? popup->getComponent<MenuPopup>() : nullptr;
    if (!menu) {
        eng::Log::write("MenuPopup.Menu(): the template has no popup");
        if (popup) engine.destroy(popup);
        return nullptr;
    }
    popup->transform().setLocalPosition({0, 0, 0});
    popup->transform().setLocalScale({1, 1, 1});
    // isOpening and isLoading both test this flag first, so a fresh popup reports neither until
    // open or loading switches it on.
    popup->setActive(false);
    menuPopup = menu;
    return menu;
}

void MenuPopup::open(const std::string& message, const std::vector<std::string>& buttons, eng::Object* target,
                     const std::string& method) {
    openPopup(TYPE_MESSAGE, "", message, buttons, target, method);
}

void MenuPopup::open(const std::string& title, const std::string& message,
                     const std::vector<std::string>& buttons, eng::Object* target,
                     const std::string& method) {
    openPopup(TYPE_ANNOUNCE, title, message, buttons, target, method);
}

void MenuPopup::openPopup(int type, const std::string& title, const std::string& message,
                          const std::vector<std::string>& buttons, eng::Object* target,
                          const std::string& method) {
    // Checked before anything changes: a wrong count leaves a popup already on screen as it was,
    // and the new listener gets no reply.
    if (buttons.size() != 1 && buttons.size() != 2) {
        eng::Log::write("MenuPopup.open(): one or two buttons expected, not " +
                        std::to_string(buttons.size()));
        return;
    }
    // The last popup's animations must not end on this one: a close still running would hide it
    // and answer for it, so that popup closes now and answers first.
    stopActions(messageWindowObj);
    stopActions(announceWindowObj);
    if (fullscreenMask) CocosAction::StopAllActions(&fullscreenMask->object());
    // Needs the old listener, callback and btnIndexStamp, so it runs before they are overwritten;
    // it also deactivates the object, which is why setActive(true) follows. A popup still waiting
    // for a press is replaced without a reply.
    if (closing) onClosed();
    forceCloseFlag = false;

    object().setActive(true);
    show(loadingObj, false);
    windowType = type;
    listener = target;
    callback = method;
    // Reset on each opening, so setBackKeyAnswer has an effect only when called after open.
    backKeyAnswer = -1;
    const bool untitled = type == TYPE_MESSAGE;
    show(messageWindowObj, untitled);
    show(announceWindowObj, !untitled);
    // From here on the unsuffixed members stand for the chosen window's widgets; buttonFor,
    // noShown and onButtonClicked rely on them.
    btnOKObj = untitled ? btnOKObjM : btnOKObjA;
    btnYesObj = untitled ? btnYesObjM : btnYesObjA;
    btnNoObj = untitled ? btnNoObjM : btnNoObjA;
    btnOKLabel = untitled ? btnOKLabelM : btnOKLabelA;
    btnYesLabel = untitled ? btnYesLabelM : btnYesLabelA;
    btnNoLabel = untitled ? btnNoLabelM : btnNoLabelA;
    titleLabel = untitled ? eng::Ref<ui::Label>() : titleLabelA;
    messageLabel = untitled ? messageLabelM : messageLabelA;

    setText(titleLabel, title);
    setText(messageLabel, message);
    const bool twoButtons = buttons.size() == 2;
    show(btnOKObj, !twoButtons);
    show(btnYesObj, twoButtons);
    show(btnNoObj, twoButtons);
    if (twoButtons) {
        // Text order fixes the answers: with {"Retry", "Cancel"} a press of Retry replies 0 and
        // Cancel 1.
        setText(btnYesLabel, buttons[0]);
        setText(btnNoLabel, buttons[1]);
    } else {
        setText(btnOKLabel, buttons[0]);
    }

    isAnimating = true;
    show(fullscreenCollider, true);
    if (fullscreenMask) {
        fullscreenMask->object().setActive(true);
        fullscreenMask->setAlpha(0);
    }
    fadeMask(0, kMaskAlpha);
    eng::Object* window = currentWindow();
    if (!window) return;
    window->transform().setLocalScale({0, 0, 0});
    run(window, CCSequence::create({CCEaseBackOut::create(CCScaleTo::create(kScaleTime, 1)),
                                    CCCallFunc::create(&object(), "onOpened")}));
}

void MenuPopup::setBackKeyAnswer(int answer) {
    if (answer != 0 && answer != 1) {
        eng::Log::write("MenuPopup.setBackKeyAnswer(): 0 or 1 expected, not " + std::to_string(answer));
        return;
    }
    backKeyAnswer = answer;
}

MenuPopup* MenuPopup::Current() { return menuPopup.get(); }

// The collider is up for windows as well, so it counts as the connecting mask only when no window
// is shown.
bool MenuPopup::isLoading() const {
    return object().activeSelf() && shown(fullscreenCollider) && !isOpening();
}

bool MenuPopup::isOpening() const {
    return object().activeSelf() && (shown(messageWindowObj) || shown(announceWindowObj));
}

// Mid-animation a press would be dropped by onButtonClicked, so the request is kept in
// forceCloseFlag for update() to carry out.
void MenuPopup::close() {
    if (!isOpening()) return;
    if (isAnimating)
        forceCloseFlag = true;
    else
        pressFor(-1);
}

// The single way to answer, for real and simulated presses alike. The reply goes out from
// onClosed, about 0.4 + 0.1 = 0.5 s after the press.
void MenuPopup::onButtonClicked(eng::Object* btnObj) {
    if (isAnimating || !windowShown() || !btnObj) return;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    btnIndexStamp = btnNoObj == btnObj ? 1 : 0;
    isAnimating = true;
    // Tells openPopup that an answer is owed, should a new popup arrive before onClosed has run.
    closing = true;
    fadeMask(kMaskAlpha, 0);
    eng::Object* window = currentWindow();
    run(window,
        CCSequence::create({CCEaseBackIn::create(CCScaleTo::create(kScaleTime, 0)),
                            CCDelayTime::create(kCloseWait), CCCallFunc::create(&object(), "onClosed")}));
}

// With active true the listener is just stored, outside the loading scene; the reply belongs to
// the later call with active false, which brings its own listener.
void MenuPopup::loading(bool active, eng::Object* target, const std::string& method, eng::Arg param) {
    listener = target;
    callback = method;
    paramObj = std::move(param);
    if (engine().sceneName() == CONST::SCENE_LOADING) {
        reply(paramObj);
        return;
    }
    if (active) {
        show(messageWindowObj, false);
        show(announceWindowObj, false);
        object().setActive(true);
        // A hiding sequence still running would end in onLoadingClose and take this new mask down.
        stopActions(loadingObj);
        show(loadingObj, false);
        if (loadingObj) loadingObj->transform().setLocalScale({0, 0, 0});
        show(fullscreenCollider, true);
        if (fullscreenMask) {
            fullscreenMask->object().setActive(true);
            fullscreenMask->setAlpha(0);
        }
        setText(loadingLabel, GameSystem::Sys()->getText("TEXT_CONNECTING"));
        loadingTimeCount = 0;
        dotsShown = -1;
        updateDots();
        if (!loadingObj) return;
        const float alpha = fullscreenMask ? fullscreenMask->alpha() : 0;
        run(loadingObj.get(),
            CCSequence::create(
                {CCDelayTime::create(kSpinnerDelay), CCSetActive::create(loadingObj.get(), true),
                 CCSpawn::create(
                     {CCEaseBackOut::create(CCScaleTo::create(kScaleTime, 1)),
                      CCActionWidget::FadeWidget(kScaleTime, fullscreenMask.get(), alpha, kMaskAlpha)})}));
    } else if (shown(loadingObj)) {
        const float alpha = fullscreenMask ? fullscreenMask->alpha() : 0;
        // The showing sequence is not stopped, yet the two do not overlap: growth takes 0.4 s from
        // the moment the spinner appears, and this one first waits 0.4 s. Shortening kSpinnerDelay
        // below kScaleTime would make them fight over the scale.
        run(loadingObj.get(),
            CCSequence::create(
                {CCDelayTime::create(kSpinnerDelay),
                 CCSpawn::create({CCEaseBackIn::create(CCScaleTo::create(kScaleTime, 0)),
                                  CCActionWidget::FadeWidget(kScaleTime, fullscreenMask.get(), alpha, 0)}),
                 CCCallFunc::create(&object(), "onLoadingClose")}));
    } else {
        // The spinner is not on screen, so a pending showing sequence is dropped and the reply is
        // immediate. The collider keeps its own active flag, which is why isLoading tests the
        // popup object too.
        object().setActive(false);
        stopActions(loadingObj);
        // Sent after the object is switched off: a listener that opens a popup from its callback
        // would otherwise see it hidden again.
        reply(paramObj);
    }
}

void MenuPopup::start() {
    for (const eng::Ref<eng::Object>* button :
         {&btnOKObjM, &btnYesObjM, &btnNoObjM, &btnOKObjA, &btnYesObjA, &btnNoObjA})
        if (*button) ui::ClickListener::get(**button).setOnClick(this, &MenuPopup::onButtonClicked);
}

void MenuPopup::update() {
    // A back key during an animation is lost, unlike close(), since pressFor ends in the
    // isAnimating check.
    if (windowShown() && GameSystem::AndroidBackKey()) pressFor(backKeyAnswer);
    loadingTimeCount += eng::Time::deltaTime();
    updateDots();
    if (forceCloseFlag && !isAnimating) {
        forceCloseFlag = false;
        pressFor(-1);
    }
}

void MenuPopup::updateDots() {
    static constexpr std::array<const char*, 4> kDots{"", ".", "..", "..."};
    // At 0.7 s, 0.7 / 0.33 gives 2.1, so two dots; at 1.4 s it gives 4.2, and 4 % 4 starts again
    // with none.
    const int count = static_cast<int>(std::floor(loadingTimeCount / kDotsStep)) % 4;
    if (count == dotsShown || !loadingSilenceLabel) return;
    dotsShown = count;
    loadingSilenceLabel->setText(kDots[static_cast<size_t>(count)]);
}

eng::Object* MenuPopup::currentWindow() const {
    return (windowType == TYPE_MESSAGE ? messageWindowObj : announceWindowObj).get();
}

bool MenuPopup::windowShown() const {
    const eng::Object* window = currentWindow();
    return window && window->activeSelf();
}

bool MenuPopup::noShown() const { return shown(btnNoObj); }

// An answer the window cannot give falls back to one it can: with just OK shown, -1 becomes 0, and
// both 0 and 1 end at btnOKObj. With Yes and No shown, -1 and 1 give No, 0 gives Yes.
eng::Object* MenuPopup::buttonFor(int answer) const {
    if (answer < 0) answer = noShown() ? 1 : 0;
    if (answer == 1 && noShown()) return btnNoObj.get();
    return shown(btnYesObj) ? btnYesObj.get() : btnOKObj.get();
}

void MenuPopup::pressFor(int answer) { onButtonClicked(buttonFor(answer)); }

void MenuPopup::fadeMask(float from, float to) {
    if (!fullscreenMask) return;
    // Runs on the mask's own object, not the window's, so openPopup has to stop the two
    // separately.
    run(&fullscreenMask->object(), CCActionWidget::FadeWidget(kScaleTime, fullscreenMask.get(), from, to));
}

void MenuPopup::reply(const eng::Arg& value) {
    if (eng::Object* target = listener.get(); target && !callback.empty())
        target->sendMessage(callback, value);
}

void MenuPopup::onOpened() { isAnimating = false; }

void MenuPopup::onClosed() {
    isAnimating = false;
    closing = false;
    // A close asked for during this closing has been answered by it; left set, it would answer the
    // next popup for the player as soon as that one opened.
    forceCloseFlag = false;
    // Everything is hidden and reset before reply, so the listener can open the next popup from
    // inside its callback.
    object().setActive(false);
    if (fullscreenMask) fullscreenMask->object().setActive(false);
    show(fullscreenCollider, false);
    reply(btnIndexStamp);
}

void MenuPopup::onLoadingClose() {
    show(loadingObj, false);
    if (fullscreenMask) fullscreenMask->object().setActive(false);
    show(fullscreenCollider, false);
    object().setActive(false);
    reply(paramObj);
}

void MenuPopup::bindMethods(eng::ClassInfo& c) {
    // These names are the strings given to CCCallFunc::create; a rename on one side alone breaks
    // the chain, and isAnimating would then stay set.
    c.bind("onOpened", &MenuPopup::onOpened);
    c.bind("onClosed", &MenuPopup::onClosed);
    c.bind("onLoadingClose", &MenuPopup::onLoadingClose);
}

void MenuPopup::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    const auto need = eng::FieldVisitor::Required;
    v("messageWindowObj", messageWindowObj, need);
    v("announceWindowObj", announceWindowObj, need);
    v("loadingObj", loadingObj, need);
    v("fullscreenMask", fullscreenMask, need);
    v("fullscreenCollider", fullscreenCollider, need);
    v("btnOKObjM", btnOKObjM, need);
    v("btnYesObjM", btnYesObjM, need);
    v("btnNoObjM", btnNoObjM, need);
    v("btnOKObjA", btnOKObjA, need);
    v("btnYesObjA", btnYesObjA, need);
    v("btnNoObjA", btnNoObjA, need);
    v("btnOKLabelM", btnOKLabelM, need);
    v("btnYesLabelM", btnYesLabelM, need);
    v("btnNoLabelM", btnNoLabelM, need);
    v("btnOKLabelA", btnOKLabelA, need);
    v("btnYesLabelA", btnYesLabelA, need);
    v("btnNoLabelA", btnNoLabelA, need);
    v("titleLabelA", titleLabelA, need);
    v("messageLabelM", messageLabelM, need);
    v("messageLabelA", messageLabelA, need);
    v("loadingLabel", loadingLabel, need);
    v("loadingSilenceLabel", loadingSilenceLabel, need);
    v("loadingAnimations", loadingAnimations);
}
