/*
 * Runs the screen as a state machine in animateState: start() hides the pieces and schedules
 * onDelayStart(), and from there each intro step ends by calling the next by name, through
 * onFadeSettingEnd() and onFadeNumberEnd() to onFadeTitleEnd(). Only that last step sets
 * STATE_NONE, in which a tap, the exit question, the hint clock and a replay are accepted.
 * setObjectsActive() is the common reset: false clears the stage for an intro, true jumps to the
 * look after the fades. update() polls input and tilts the scene each frame.
 */
#include "menus/GameHome.h"

#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSetActive.h"
#include "actions/CCSpawn.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameLoading.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweener.h"
#include "engine/ui/Widget.h"
#include "gameplay/GuidesInfo.h"
#include "toolkit/GAudio.h"
#include "toolkit/GTouch.h"

#include <algorithm>

namespace {

using Action = std::shared_ptr<CCFiniteTimeAction>;

constexpr float kStartDelay = 0.4f;
// Shorter than the fade, so neighbouring groups overlap: group 0 fades from 0 to 1.0 s, group 1
// from 0.81 to 1.81 s.
constexpr float kGroupGap = 0.81f;
constexpr float kGroupFade = 1.0f;
constexpr float kRankGap = 0.1f;
constexpr float kRankFade = 0.6f;
constexpr float kTitleFade = 0.2f;
constexpr float kTitleZoom = 0.5f;
constexpr float kTitleEaseRate = 2.0f;
constexpr float kTitleDepth = -100;
constexpr float kTitleStartScale = 20;
constexpr float kMaskFade = 0.4f;
// Share of the remaining way covered per frame, used both to smooth the sensor and to turn the
// scene.
constexpr float kTiltFollow = 0.1f;
constexpr int kHintSideways = 250;
// 3000 units in 15 s is 200 units a second. The first hint starts at 5 s and ends its rise at 20
// s, just when the second is due.
constexpr float kHintRise = 3000;
constexpr float kHintRiseTime = 15;
constexpr int kHintRank = 4; // hints show above this rank
// Seconds spent in STATE_NONE since the last reset, not since the scene opened.
constexpr float kWhiteBikiniAt = 5;
constexpr float kGreenBikiniAt = 20;
constexpr float kShirtAt = 35;

void setActive(const eng::Ref<eng::Object>& object, bool active) {
    if (eng::Object* o = object.get()) o->setActive(active);
}

// An empty reference gives the zero vector, which is never applied: showHint() and
// setObjectsActive() both skip a hint that is not there.
eng::Vec3 positionOf(const eng::Ref<eng::Object>& object) {
    return object ? object->transform().localPosition() : eng::Vec3(0, 0, 0);
}

bool popupOpen() {
    const MenuPopup* popup = MenuPopup::Current();
    return popup && popup->isOpening();
}

} // namespace

// Limits of the tilt in degrees: x turns between -8 and 8, y between -3 and 3.
GameHome::GameHome() : minAngle(-8, -3), maxAngle(8, 3) {}

void GameHome::FadeSetting::visitFields(eng::FieldVisitor& v) {
    v("targets", targets, eng::FieldVisitor::Required);
}

// The timers, actions, music and popup call back by these strings, so renaming a method means
// changing its name here and at each place that passes it.
void GameHome::bindMethods(eng::ClassInfo& c) {
    c.bind("onDelayStart", &GameHome::onDelayStart);
    c.bind("onBGMPlayEnd", &GameHome::onBGMPlayEnd);
    c.bind("onFadeSettingEnd", &GameHome::onFadeSettingEnd);
    c.bind("onFadeNumberEnd", &GameHome::onFadeNumberEnd);
    c.bind("onFadeTitleEnd", &GameHome::onFadeTitleEnd);
    c.bind("enableWidgetTween", &GameHome::enableWidgetTween);
    c.bind("setObjectsActive", &GameHome::setObjectsActive);
    c.bind("onExitGame", &GameHome::onExitGame);
}

void GameHome::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("touchDetector", touchDetector, R);
    v("maskSprite", maskSprite, R);
    v("worldObj", worldObj, R);
    // These two lists are not marked Required. With no targets or no rank widgets the intro calls
    // its next step at once instead of waiting for a fade.
    v("fadeSettings", fadeSettings);
    v("numberObjs", numberObjs);
    v("charaObjs", charaObjs, R);
    v("startObj", startObj, R);
    v("numberEffectObj", numberEffectObj, R);
    v("titleWidget", titleWidget, R);
    v("titleZHTWObj", titleZHTWObj, R);
    v("titleENUSObj", titleENUSObj, R);
    v("bubbleParticle", bubbleParticle, R);
    v("shirtCommandObj", shirtCommandObj, R);
    v("bikiniWhiteCommandObj", bikiniWhiteCommandObj, R);
    v("bikiniGreenCommandObj", bikiniGreenCommandObj, R);
}

// With a limit of 5, ranks 0 and 1 give index 0, rank 5 gives 4 and rank 9 also gives 4.
int GameHome::rankIndex(int rank) { return std::clamp(rank, 1, CONST::SYLA_LV_LIMIT) - 1; }

// ---- start ----

void GameHome::start() {
    // On this early return animateState keeps its initial STATE_ANIMATING, so update() takes no
    // input while the loader works.
    if (!Networking::IsLogin()) {
        GameLoading::LoadLevel(CONST::SCENE_HOME); // the loader logs in and comes back
        return;
    }
    GuidesInfo::CheckStageTrigger();
    // The layout is recorded before anything moves. Hints return to these origins on each reset,
    // and the title's zoom ends at its recorded position and scale.
    shirtCommandOrigin = positionOf(shirtCommandObj);
    bikiniWhiteCommandOrigin = positionOf(bikiniWhiteCommandObj);
    bikiniGreenCommandOrigin = positionOf(bikiniGreenCommandObj);
    if (ui::Widget* title = titleWidget.get()) {
        titlePosition = title->transform().localPosition();
        titleScale = title->transform().localScale();
    }

    GameSystem& sys = *GameSystem::Sys();
    // A rank of 0 is corrected in the shared system as well, while other values out of range are
    // clamped only for the index.
    if (sys.gameSylaRank == 0) sys.gameSylaRank = 1;
    const int index = rankIndex(sys.gameSylaRank);
    for (size_t i = 0; i < charaObjs.size(); ++i) setActive(charaObjs[i], static_cast<int>(i) == index);
    numberWidgets.clear();
    // A list that is too short or an empty entry leaves numberWidgets empty, and
    // onFadeSettingEnd() then skips the rank fade.
    if (index < static_cast<int>(numberObjs.size()))
        if (eng::Object* number = numberObjs[static_cast<size_t>(index)].get())
            for (ui::Widget* w : number->getComponentsInChildren<ui::Widget>()) numberWidgets.emplace_back(w);
    // A language other than 0 or 1 leaves both title objects off.
    setActive(titleZHTWObj, sys.language() == 0);
    setActive(titleENUSObj, sys.language() == 1);

    // Has to follow the lines above, because it moves the hints to their recorded origins and
    // walks numberWidgets.
    setObjectsActive(false);
    if (maskSprite) maskSprite->object().setActive(false);
    animateState = STATE_ANIMATING;
    invoke("onDelayStart", kStartDelay);
}

// Stops the running fades and puts the pieces in their end look, shown or hidden. Stopping a
// sequence also drops the callback at its end, so a skipped intro cannot call its next step a
// second time.
void GameHome::setObjectsActive(bool active) {
    for (const FadeSetting& group : fadeSettings)
        for (const eng::Ref<ui::Widget>& target : group.targets) {
            ui::Widget* w = target.get();
            if (!w) continue;
            CocosAction::StopAllActions(&w->object());
            w->setAlpha(1);
            w->object().setActive(active);
        }
    if (eng::ParticleSystem* bubble = bubbleParticle.get()) {
        bubble->object().setActive(active);
        if (active) {
            bubble->clear();
            bubble->play();
        }
    }
    // Off in both cases: onFadeNumberEnd() brings the title back and onFadeTitleEnd() the start
    // object.
    if (titleWidget) titleWidget->object().setActive(false);
    setActive(startObj, false);
    setActive(numberEffectObj, active);
    for (const eng::Ref<ui::Widget>& ref : numberWidgets) {
        ui::Widget* w = ref.get();
        if (!w) continue;
        CocosAction::StopAllActions(&w->object());
        // A fade cut short never reached its enableWidgetTween call, so the tweeners are switched
        // on again here.
        setTweenersEnabled(*w, true);
        w->setAlpha(1);
        w->object().setActive(active);
    }
    const std::pair<const eng::Ref<eng::Object>*, eng::Vec3> hints[] = {
        {&shirtCommandObj, shirtCommandOrigin},
        {&bikiniWhiteCommandObj, bikiniWhiteCommandOrigin},
        {&bikiniGreenCommandObj, bikiniGreenCommandOrigin}};
    for (const auto& [hint, origin] : hints)
        if (eng::Object* o = hint->get()) {
            CocosAction::StopAllActions(o);
            o->transform().setLocalPosition(origin);
            o->setActive(false);
        }
    // The hints start over after each reset, so a replayed intro is followed by the full 5, 20 and
    // 35 s waits.
    gimmickTimeCount = 0;
}

// ---- the intro ----

void GameHome::onDelayStart() {
    animateState = STATE_FADE_IN;
    // Requested on each pass, ahead of the early return, so that a replay is also told when its
    // music ends.
    GAudio::playBGM(CONST::BGM_HOME, 1, &object(), "onBGMPlayEnd");

    // The intro goes on from the target that finishes last: the last one of the last group with any.
    const ui::Widget* last = nullptr;
    for (const FadeSetting& group : fadeSettings)
        for (const eng::Ref<ui::Widget>& target : group.targets)
            if (target) last = target.get();
    // With no target there is no sequence to carry the callback, so the next step is called
    // directly.
    if (!last) {
        onFadeSettingEnd();
        return;
    }
    for (size_t i = 0; i < fadeSettings.size(); ++i)
        for (const eng::Ref<ui::Widget>& target : fadeSettings[i].targets) {
            ui::Widget* w = target.get();
            if (!w) continue;
            w->setAlpha(0);
            // The delay comes before the activation, so a widget stays hidden until its group's
            // turn. Empty groups still take up their slot: a target in group 2 starts at 1.62 s
            // and is done at 2.62 s.
            std::vector<Action> steps{CCDelayTime::create(static_cast<float>(i) * kGroupGap),
                                      CCSetActive::create(&w->object(), true),
                                      CCActionWidget::FadeWidget(kGroupFade, w, 0, 1)};
            // One widget alone carries the callback; on more than one, the rank fade would be
            // started repeatedly.
            if (w == last) steps.push_back(CCCallFunc::create(&object(), "onFadeSettingEnd"));
            CocosAction::RunAction(&w->object(), CCSequence::create(steps));
        }
}

// Fades in the rank widgets one by one. The state stays STATE_FADE_IN, so a tap can still skip
// this part.
void GameHome::onFadeSettingEnd() {
    if (eng::ParticleSystem* bubble = bubbleParticle.get()) {
        bubble->object().setActive(true);
        bubble->clear();
        bubble->play();
    }
    // Empty references are dropped first, so that k leaves no gaps in the timing and the last
    // entry is sure to exist and carry the callback.
    std::vector<ui::Widget*> rank;
    for (const eng::Ref<ui::Widget>& ref : numberWidgets)
        if (ui::Widget* w = ref.get()) rank.push_back(w);
    if (rank.empty()) {
        onFadeNumberEnd();
        return;
    }
    for (size_t k = 0; k < rank.size(); ++k) {
        ui::Widget* w = rank[k];
        // The widget's own tweeners rest while the fade drives its alpha, and each widget gets
        // them back as soon as its own fade is done.
        setTweenersEnabled(*w, false);
        w->setAlpha(0);
        // With five widgets the last one starts at 0.4 s and is opaque at 1.0 s.
        std::vector<Action> steps{CCDelayTime::create(static_cast<float>(k) * kRankGap),
                                  CCSetActive::create(&w->object(), true),
                                  CCActionWidget::FadeWidget(kRankFade, w, 0, 1),
                                  CCCallFunc::create(&object(), "enableWidgetTween", eng::Arg(w))};
        if (k + 1 == rank.size()) steps.push_back(CCCallFunc::create(&object(), "onFadeNumberEnd"));
        CocosAction::RunAction(&w->object(), CCSequence::create(steps));
    }
}

// Reached from the last rank fade, from an empty rank list or from a skip. It locks input for the
// title's zoom, which cannot be skipped.
void GameHome::onFadeNumberEnd() {
    setActive(numberEffectObj, true);
    animateState = STATE_ANIMATING;
    ui::Widget* title = titleWidget.get();
    if (!title) {
        onFadeTitleEnd();
        return;
    }
    eng::Object& o = title->object();
    CocosAction::StopAllActions(&o);
    o.setActive(true);
    o.transform().setLocalPosition(titlePosition + eng::Vec3(0, 0, kTitleDepth));
    o.transform().setLocalScale({kTitleStartScale, kTitleStartScale, 1});
    title->setAlpha(0);
    // The three actions run side by side: the title is opaque after 0.2 s and lands after 0.5 s,
    // and only then does the callback follow. The ease-in squares the time, so halfway through, a
    // scale going from 20 to 1 is still at 15.25.
    CocosAction::RunAction(
        &o,
        CCSequence::create(
            {CCSpawn::create({CCActionWidget::FadeWidget(kTitleFade, title, 0, 1),
                              CCEaseIn::create(CCMoveTo::create(kTitleZoom, titlePosition), kTitleEaseRate),
                              CCEaseIn::create(CCScaleTo::create(kTitleZoom, titleScale), kTitleEaseRate)}),
             CCCallFunc::create(&object(), "onFadeTitleEnd")}));
}

// The end of each intro, played or skipped: from the next update() on, input counts and the hint
// clock runs.
void GameHome::onFadeTitleEnd() {
    setActive(startObj, true);
    animateState = STATE_NONE;
}

void GameHome::enableWidgetTween(ui::Widget* widget) {
    if (widget) setTweenersEnabled(*widget, true);
}

void GameHome::setTweenersEnabled(ui::Widget& widget, bool enabled) {
    for (ui::Tweener* tweener : widget.object().getComponents<ui::Tweener>()) tweener->setEnabled(enabled);
}

// The music ended while the screen waits: the intro plays again behind the mask.
void GameHome::onBGMPlayEnd() {
    // In the other states an intro is running or a scene change has begun, and a replay would cut
    // into it.
    if (animateState != STATE_NONE) return;
    if (MenuPopup* popup = MenuPopup::Current(); popup && popup->isOpening()) popup->close();
    // Locks input until onDelayStart() sets STATE_FADE_IN.
    animateState = STATE_ANIMATING;
    ui::Sprite* mask = maskSprite.get();
    // Without a mask the reset is done openly and the intro starts in the same call.
    if (!mask) {
        setObjectsActive(false);
        onDelayStart();
        return;
    }
    eng::Object& o = mask->object();
    o.setActive(true);
    mask->setAlpha(0);
    CocosAction::StopAllActions(&o);
    // The reset happens while the mask is opaque, so the pieces do not vanish in view. With 0.4 s
    // each way, the intro begins about 0.8 s after the music ended.
    CocosAction::RunAction(&o, CCSequence::create({CCActionWidget::FadeWidget(kMaskFade, mask, 0, 1),
                                                   CCCallFunc::create(&object(), "setObjectsActive", false),
                                                   CCActionWidget::FadeWidget(kMaskFade, mask, 1, 0),
                                                   CCSetActive::create(&o, false),
                                                   CCCallFunc::create(&object(), "onDelayStart")}));
}

// 0 is the first button, yes. Another answer needs no action, since asking did not change
// animateState.
void GameHome::onExitGame(int selection) {
    if (selection == 0) engine().platform().quit();
}

// ---- every frame ----

void GameHome::update() {
    handleInput();
    tilt();
}

bool GameHome::pressed() const {
    const GTouch* touch = touchDetector.get();
    return touch && touch->getState() == GTouch::TOUCH_PRESS;
}

// One state decides what a press means: during the fades a tap or the back key skips them, while
// waiting a tap leaves and back asks about quitting, and in STATE_ANIMATING both are ignored.
void GameHome::handleInput() {
    if (animateState == STATE_FADE_IN) {
        if (pressed() || GameSystem::AndroidBackKey()) {
            // The order matters: the reset hides the title and stops the fades, then
            // onFadeNumberEnd() shows the title again and starts its zoom.
            setObjectsActive(true);
            onFadeNumberEnd();
        }
        return;
    }
    if (animateState != STATE_NONE) return;
    if (pressed() && !popupOpen()) {
        // Set before loading, so that neither another tap nor the end of the music acts while the
        // scene changes.
        animateState = STATE_ANIMATING;
        GAudio::playSFX(CONST::SFX_BTN_STRONG);
        GameLoading::LoadLevel(CONST::SCENE_MENU);
        return;
    }
    if (GameSystem::AndroidBackKey() && !popupOpen()) {
        GAudio::playSFX(CONST::SFX_BTN_WEAK);
        const GameSystem& sys = *GameSystem::Sys();
        MenuPopup::Menu()->open(sys.getText(CONST::TEXT_EXIT_GAME),
                                {sys.getText(CONST::TEXT_BTN_YES), sys.getText(CONST::TEXT_BTN_NO)},
                                &object(), "onExitGame");
    }
    // Also reached with a popup open, so the hint clock keeps running behind it.
    countHints();
}

void GameHome::countHints() {
    if (GameSystem::Sys()->gameSylaRank <= kHintRank) return;
    const float before = gimmickTimeCount;
    gimmickTimeCount += eng::Time::deltaTime();
    // True just in the frame that crosses the mark: going from 4.99 to 5.01 fires the 5 s hint,
    // and the next frame starts at 5.01 and does not. A long frame may cross several marks and
    // fires each of them.
    auto due = [&](float at) { return before < at && gimmickTimeCount >= at; };
    if (due(kWhiteBikiniAt)) showHint(bikiniWhiteCommandObj, bikiniWhiteCommandOrigin);
    if (due(kGreenBikiniAt)) showHint(bikiniGreenCommandObj, bikiniGreenCommandOrigin);
    if (due(kShirtAt)) showHint(shirtCommandObj, shirtCommandOrigin);
}

// Starts from the recorded origin, shifted by at most 250 units to either side. The hint is not
// hidden after its rise; setObjectsActive() does that and puts it back.
void GameHome::showHint(const eng::Ref<eng::Object>& hint, eng::Vec3 origin) {
    eng::Object* o = hint.get();
    if (!o) return;
    o->setActive(true);
    const float sideways = static_cast<float>(eng::Random::Range(-kHintSideways, kHintSideways));
    o->transform().setLocalPosition(origin + eng::Vec3(sideways, 0, 0));
    CocosAction::RunAction(o, CCMoveBy::create(kHintRiseTime, {0, kHintRise, 0}));
}

// Smooths twice, first the sensor reading and then the rotation, so that jitter hardly reaches the
// scene. Both steps go per frame, not per second.
void GameHome::tilt() {
    const eng::PlatformKind platform = engine().platform().kind;
    if (platform == eng::PlatformKind::Android || platform == eng::PlatformKind::IPhone) {
        const eng::Vec3 accelerometer = engine().input().acceleration();
        // Covers a tenth of the gap each frame: from 0 towards a steady 1 it goes 0.1, 0.19,
        // 0.271.
        accelerationX = eng::math::lerp(accelerationX, accelerometer.x, kTiltFollow);
        accelerationY = eng::math::lerp(accelerationY, accelerometer.y, kTiltFollow);
    }
    eng::Object* world = worldObj.get();
    if (!world) return;
    // A y reading of -1 gives -8 degrees, -0.5 gives 0 and 0 gives 8. On other platforms the
    // reading stays 0, so the scene settles at 8 degrees.
    const float targetX =
        eng::math::lerp(minAngle.x, maxAngle.x, eng::math::inverseLerp(-1, 0, accelerationY));
    // An x reading from -0.5 to 0.5 spans -3 to 3 degrees, and 0 is the middle.
    const float targetY =
        eng::math::lerp(minAngle.y, maxAngle.y, eng::math::inverseLerp(-0.5f, 0.5f, accelerationX));
    const eng::Vec3 current = world->transform().localEulerAngles();
    // Angles are blended as angles, because -8 may be read back as 352 and a plain blend would
    // then swing the long way round.
    world->transform().setLocalEulerAngles({eng::math::lerpAngle(current.x, targetX, kTiltFollow),
                                            eng::math::lerpAngle(current.y, targetY, kTiltFollow), 0});
}
