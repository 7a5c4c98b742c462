/*
 * Moves a dialog between closed, animating and showing, with scale and fade tweens whose last
 * action calls onMenuOpened or onMenuClosed by name. Opening is accepted only when closed, and
 * taps, language changes and closing only when showing, so each request meets a settled dialog.
 * The switches keep no copy of the settings: a tap reads the preference from GameSystem, stores
 * its opposite and then moves the knob. The chosen selection is held through the closing tween and
 * sent to the listener at its end.
 */
#include "menus/MenuSetting.h"

#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCEaseBack.h"
#include "actions/CCMoveTo.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "sdk/Tamberlyn2.h"
#include "toolkit/GAudio.h"

#include <string>

namespace {

constexpr float kOpenCloseTime = 0.4f;
constexpr float kSwitchTime = 0.1f;
constexpr float kContactLockTime = 1.0f;

void setText(const eng::Ref<ui::Label>& label, const GameSystem& sys, const char* key) {
    if (ui::Label* l = label.get()) l->setText(sys.getText(key));
}

// Gives null for an index outside the list as well as for an unset entry, so a scene with fewer
// knobs or labels than items is tolerated. For a list of 5, both -1 and 5 give null; the negative
// test comes before the cast to size_t, where -1 would become a huge index.
template <class T>
T* at(const std::vector<eng::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get()
                                                               : nullptr;
}

} // namespace

void MenuSetting::bindMethods(eng::ClassInfo& c) {
    c.bind("onButtonClicked", &MenuSetting::onButtonClicked);
    c.bind("onLanguageChanged", &MenuSetting::onLanguageChanged);
    c.bind("onMenuOpened", &MenuSetting::onMenuOpened);
    c.bind("onMenuClosed", &MenuSetting::onMenuClosed);
}

void MenuSetting::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("maskSprite", maskSprite, R);
    v("settingObj", settingObj, R);
    v("btnLeaveObj", btnLeaveObj, R);
    v("btnCancelObj", btnCancelObj, R);
    v("btnContactObj", btnContactObj, R);
    v("leaveLabel", leaveLabel, R);
    v("cancelLabel", cancelLabel, R);
    v("contactLabel", contactLabel, R);
    v("btnItemObjs", btnItemObjs, R);
    v("stickObjs", stickObjs, R);
    v("switchOnLabels", switchOnLabels, R);
    v("switchOffLabels", switchOffLabels, R);
    v("soundTitleLabel", soundTitleLabel, R);
    v("soundBGMLabel", soundBGMLabel, R);
    v("soundSFXLabel", soundSFXLabel, R);
    v("notifyTitleLabel", notifyTitleLabel, R);
    v("notifyHeartLabel", notifyHeartLabel, R);
    v("notifyPresentLabel", notifyPresentLabel, R);
    v("notifySylaLabel", notifySylaLabel, R);
    v("chineseToggle", chineseToggle, R);
    v("englishToggle", englishToggle, R);
    v("languageLabel", languageLabel, R);
}

// OpenMenu may have initialized the dialog before start runs. A second initialize would then
// deactivate the object that has just been opened and connect the toggles twice.
void MenuSetting::start() {
    if (!isInitial) initialize();
}

void MenuSetting::initialize() {
    isInitial = true;
    object().setActive(false);
    for (const eng::Ref<eng::Object>& button : {btnLeaveObj, btnCancelObj, btnContactObj})
        if (button) ui::ClickListener::get(*button).setOnClick(this, &MenuSetting::onButtonClicked);
    for (const eng::Ref<eng::Object>& button : btnItemObjs)
        if (button) ui::ClickListener::get(*button).setOnClick(this, &MenuSetting::onButtonClicked);
    // Read before any fade has touched the mask, since runMaskFade overwrites its alpha and each
    // opening fades up to this value.
    if (maskSprite) maskAlpha = maskSprite->alpha();
    // On and off are told apart by alpha alone, so both labels of each switch have to be active.
    for (const auto* labels : {&switchOnLabels, &switchOffLabels})
        for (const eng::Ref<ui::Label>& label : *labels)
            if (label) label->object().setActive(true);
    // Both places must be read before the loop below moves the knobs to match the preferences.
    // They then serve each item's knob, so the knobs need the same local layout under their
    // parents.
    if (eng::Object* knob = at(stickObjs, 0)) offPos = knob->transform().localPosition();
    if (eng::Object* knob = at(stickObjs, 1)) onPos = knob->transform().localPosition();
    animateState = STATE_READY;
    for (int item = 0; item < ITEM_COUNT; ++item) setItemSwitch(item, itemValue(item), false);
    for (const eng::Ref<ui::Toggle>& toggle : {chineseToggle, englishToggle})
        if (toggle) toggle->onChange.push_back({this, "onLanguageChanged"});
}

// ---- opening and closing ----

void MenuSetting::OpenMenu(eng::Object* listener, const std::string& callback,
                           const std::string& languageCallback) {
    if (!isInitial) initialize();
    if (animateState != STATE_READY) return; // the first opener keeps the dialog
    this->listener = listener;
    this->callback = callback;
    this->languageCallback = languageCallback;
    // Set before the toggles are given their values below, so that a change callback from setValue
    // is ignored by onLanguageChanged instead of counting as the player's choice.
    animateState = STATE_ANIMATING;
    // -1 means that no closing button has been pressed yet; CloseMenu turns it into SELECT_CANCEL.
    selection = -1;
    GAudio::playSFX(CONST::SFX_BTN_STRONG);
    object().setActive(true);
    const int language = GameSystem::Sys()->language();
    if (chineseToggle) chineseToggle->setValue(language == 0);
    if (englishToggle) englishToggle->setValue(language == 1);
    refreshValue();

    runMaskFade(0, maskAlpha);
    if (eng::Object* body = settingObj.get()) {
        body->transform().setLocalScale({0, 0, 0});
        // A tween still running on the body would go on changing the scale against the new one.
        CocosAction::StopAllActions(body);
        CocosAction::RunAction(
            body, CCSequence::create({CCEaseBackOut::create(CCScaleTo::create(kOpenCloseTime, 1)),
                                      CCCallFunc::create(&object(), "onMenuOpened")}));
    } else {
        // With no body to scale there is no sequence to call the end step, and the dialog would
        // stay in STATE_ANIMATING and refuse input.
        onMenuOpened();
    }
}

void MenuSetting::CloseMenu() {
    // Also drops a second close while the first is running, so the listener gets one answer for
    // each opening.
    if (animateState != STATE_SHOWING) return;
    animateState = STATE_ANIMATING;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    // The Back key comes here without a selection and so counts as cancel; the two closing buttons
    // have set theirs beforehand.
    if (selection == -1) selection = SELECT_CANCEL;

    runMaskFade(maskAlpha, 0);
    if (eng::Object* body = settingObj.get()) {
        CocosAction::StopAllActions(body);
        CocosAction::RunAction(body,
                               CCSequence::create({CCEaseBackIn::create(CCScaleTo::create(kOpenCloseTime, 0)),
                                                   CCCallFunc::create(&object(), "onMenuClosed")}));
    } else {
        onMenuClosed();
    }
}

void MenuSetting::runMaskFade(float from, float to) {
    ui::Sprite* mask = maskSprite.get();
    if (!mask) return;
    // Applied at once, so that the mask does not show its previous alpha before the first step of
    // the fade.
    mask->setAlpha(from);
    CocosAction::StopAllActions(&mask->object());
    CocosAction::RunAction(&mask->object(), CCActionWidget::FadeWidget(kOpenCloseTime, mask, from, to));
}

// Ends two waits: the opening tween and the lock after a tap on the contact button.
void MenuSetting::onMenuOpened() { animateState = STATE_SHOWING; }

void MenuSetting::onMenuClosed() {
    // The dialog is ready and hidden before the answer goes out, so the listener can open it again
    // from its callback.
    animateState = STATE_READY;
    object().setActive(false);
    if (eng::Object* target = listener.get()) target->sendMessage(callback, selection);
}

// ---- texts and switches ----

void MenuSetting::refreshValue() {
    const GameSystem& sys = *GameSystem::Sys();
    setText(leaveLabel, sys, "TEXT_BTN_EXIT");
    setText(cancelLabel, sys, "TEXT_BTN_OK");
    setText(contactLabel, sys, "TEXT_SETTING_CONTACT");
    setText(soundTitleLabel, sys, "TEXT_SETTING_SOUND");
    setText(soundBGMLabel, sys, "TEXT_SETTING_SOUND_BGM");
    setText(soundSFXLabel, sys, "TEXT_SETTING_SOUND_SFX");
    setText(notifyTitleLabel, sys, "TEXT_SETTING_NOTIFY");
    setText(notifyHeartLabel, sys, "TEXT_SETTING_NOTIFY_HEART");
    setText(notifyPresentLabel, sys, "TEXT_SETTING_NOTIFY_PRESENT");
    setText(notifySylaLabel, sys, "TEXT_SETTING_NOTIFY_SYLA");
    setText(languageLabel, sys, "TEXT_SETTING_LANGUAGE");
}

// Changes only the look of a switch; the preference is stored by applyItem. The two labels have
// opposite alphas: for on, the on label goes to 1 and the off label to 0.
void MenuSetting::setItemSwitch(int itemType, bool onOff, bool withAnimating) {
    ui::Label* onLabel = at(switchOnLabels, itemType);
    ui::Label* offLabel = at(switchOffLabels, itemType);
    eng::Object* knob = at(stickObjs, itemType);
    const float onAlpha = onOff ? 1.0f : 0.0f;
    const eng::Vec3 position = onOff ? onPos : offPos;
    if (!withAnimating) {
        if (onLabel) onLabel->setAlpha(onAlpha);
        if (offLabel) offLabel->setAlpha(1 - onAlpha);
        if (knob) knob->transform().setLocalPosition(position);
        return;
    }
    for (ui::Label* label : {onLabel, offLabel}) {
        if (!label) continue;
        // The fade starts from the label's present alpha, so a second tap during the 0.1 seconds
        // turns it round without a jump.
        const float to = label == onLabel ? onAlpha : 1 - onAlpha;
        CocosAction::StopAllActions(&label->object());
        CocosAction::RunAction(&label->object(),
                               CCActionWidget::FadeWidget(kSwitchTime, label, label->alpha(), to));
    }
    if (knob) {
        CocosAction::StopAllActions(knob);
        CocosAction::RunAction(knob, CCMoveTo::create(kSwitchTime, position));
    }
}

bool MenuSetting::itemValue(int itemType) {
    const GameSystem& sys = *GameSystem::Sys();
    switch (itemType) {
    case ITEM_MUSIC:
        return sys.music();
    case ITEM_SOUND:
        return sys.sound();
    case ITEM_HEART:
        return sys.notifyHeart();
    case ITEM_PRESENT:
        return sys.notifyPresent();
    case ITEM_SYLA:
        return sys.notifySyla();
    default:
        return false;
    }
}

void MenuSetting::applyItem(int itemType, bool on) {
    GameSystem& sys = *GameSystem::Sys();
    switch (itemType) {
    case ITEM_MUSIC:
        sys.music(on);
        GAudio::setBGMVolume(on ? 1.0f : 0.0f);
        break;
    case ITEM_SOUND:
        sys.sound(on);
        GAudio::setSFXVolume(on ? 1.0f : 0.0f);
        break;
    case ITEM_HEART:
        sys.notifyHeart(on);
        break;
    case ITEM_PRESENT:
        sys.notifyPresent(on);
        break;
    case ITEM_SYLA:
        sys.notifySyla(on);
        break;
    default:
        break;
    }
}

// A button's place in btnItemObjs is its item number, and buttons past ITEM_COUNT are not matched.
// The caller must rule out null, which would equal an unset entry.
int MenuSetting::itemOf(const eng::Object* btnObj) const {
    for (size_t i = 0; i < btnItemObjs.size() && i < ITEM_COUNT; ++i)
        if (btnItemObjs[i].get() == btnObj) return static_cast<int>(i);
    return -1;
}

// ---- input ----

void MenuSetting::onButtonClicked(eng::Object* btnObj) {
    if (animateState != STATE_SHOWING || !btnObj) return;
    if (btnObj == btnLeaveObj.get() || btnObj == btnCancelObj.get()) {
        // Chosen before CloseMenu, which would take a selection of -1 as cancel.
        selection = btnObj == btnLeaveObj.get() ? SELECT_LEAVE : SELECT_CANCEL;
        CloseMenu();
    } else if (btnObj == btnContactObj.get()) {
        GAudio::playSFX(CONST::SFX_BTN_WEAK);
        GameSystem& sys = *GameSystem::Sys();
        Tamberlyn2::Support(sys.object().name(), std::to_string(sys.coin()), std::to_string(sys.diamond()));
        // The contact form opens over the game; the dialog waits for it to settle.
        animateState = STATE_ANIMATING;
        // The dialog cannot close while this call is pending, because CloseMenu refuses
        // STATE_ANIMATING, so the call finds it still open.
        invoke("onMenuOpened", kContactLockTime);
    } else if (const int item = itemOf(btnObj); item >= 0) {
        GAudio::playSFX(CONST::SFX_BTN_WEAK);
        // The new value comes from the stored preference and not from the knob, which may still be
        // moving from the last tap.
        const bool on = !itemValue(item);
        applyItem(item, on);
        setItemSwitch(item, on, true);
    }
}

// The two toggles are a radio group: one switch of language changes both, and only the change of the
// language itself counts.
void MenuSetting::onLanguageChanged() {
    if (animateState != STATE_SHOWING) return;
    GameSystem& sys = *GameSystem::Sys();
    int language = sys.language();
    // Going from 0 to 1, a call made while the Chinese toggle is still on gives 0 and is ignored;
    // one made with only the English toggle on gives 1 and goes through, and a further call finds
    // nothing changed. With both off the language stays as it is.
    if (chineseToggle && chineseToggle->value())
        language = 0;
    else if (englishToggle && englishToggle->value())
        language = 1;
    if (language == sys.language()) return;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    // Stored before both refreshes, since this dialog and the listener fetch their texts in the
    // current language.
    sys.language(language);
    refreshValue();
    if (eng::Object* target = listener.get()) target->sendMessage(languageCallback);
}

void MenuSetting::update() {
    if (GameSystem::AndroidBackKey()) CloseMenu();
}
