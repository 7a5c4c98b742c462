/*
 * Plays the splash as one action sequence whose last step carries the start-up on: onSplashEnd
 * asks for the login, and the login calls back onLoginSuccess, which hands the home scene to the
 * loader. The sequence holds state at STATE_LOGO between its two fades; update() polls that field
 * to take a press in this window and swap the remaining steps for a shorter sequence. Both
 * sequences reach the methods by their bound names.
 */
#include "core/GameInitial.h"

#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCSequence.h"
#include "actions/CCSetActive.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameLoading.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/TextureWidget.h"
#include "sdk/Tamberlyn2.h"
#include "toolkit/GTouch.h"

namespace {

constexpr float kFadeTime = 1;
constexpr float kShowTime = 3;

} // namespace

void GameInitial::awake() {
    engine().platform().setKeepScreenOn(true);
    Tamberlyn2::DEV_DEBUG(false);
}

void GameInitial::start() {
    state = STATE_ANIMATING;
    // With no splash there is no sequence to call onSplashEnd, so the start-up goes on from here
    // directly.
    if (!splashTexture) return onSplashEnd();
    eng::Object* splash = &splashTexture->object();
    splash->setActive(true);
    splashTexture->setAlpha(0);
    CocosAction::RunAction(
        splash, CCSequence::create(
                    {CCActionWidget::FadeWidget(kFadeTime, splashTexture.get(), 0, 1),
                     CCCallFunc::create(&object(), "setState", STATE_LOGO), CCDelayTime::create(kShowTime),
                     CCCallFunc::create(&object(), "setState", STATE_ANIMATING),
                     CCActionWidget::FadeWidget(kFadeTime, splashTexture.get(), 1, 0),
                     CCSetActive::create(splash, false), CCCallFunc::create(&object(), "onSplashEnd")}));
}

void GameInitial::update() {
    if (state != STATE_LOGO || !splashTexture || !splashTouch) return;
    if (splashTouch->getState() != GTouch::TOUCH_PRESS) return;
    eng::Object* splash = &splashTexture->object();
    // Without this stop the first sequence would run on beside the new one and call onSplashEnd a
    // second time, asking for a second login.
    CocosAction::StopAllActions(splash);
    // Leaving STATE_LOGO keeps a further press during this fade-out from starting it again.
    state = STATE_ANIMATING;
    CocosAction::RunAction(
        splash, CCSequence::create({CCActionWidget::FadeWidget(kFadeTime, splashTexture.get(), 1, 0),
                                    CCSetActive::create(splash, false),
                                    CCCallFunc::create(&object(), "onSplashEnd")}));
}

void GameInitial::onSplashEnd() { Networking::Login(&object(), "onLoginSuccess"); }

void GameInitial::onLoginSuccess() { GameLoading::LoadLevel(CONST::SCENE_HOME); }

void GameInitial::bindMethods(eng::ClassInfo& c) {
    c.bind("setState", &GameInitial::setState);
    c.bind("onSplashEnd", &GameInitial::onSplashEnd);
    c.bind("onLoginSuccess", &GameInitial::onLoginSuccess);
}

void GameInitial::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("splashTexture", splashTexture, eng::FieldVisitor::Required);
    v("splashTouch", splashTouch, eng::FieldVisitor::Required);
}
