// The lucky wheel page of the entertainment menu: eight prizes on a disc, a spin for diamonds that the
// server draws, a tap that stops the disc so that the drawn slot comes to rest under the pointer, the
// prize shown, and the wheel asked for again.
#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseExponential.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCRotateBy.h"
#include "actions/CCSequence.h"
#include "actions/CCSpawn.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ClipAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Widget.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "toolkit/GAudio.h"

#include <algorithm>
#include <cmath>

namespace {

// The same string starts the loop in onRouletteStartAnimation and stops it in both ways the spin
// can end, so the calls have to keep sharing this constant.
constexpr const char* kSpinLoop = "Sound/space1";
// Negative like kSpinTurn and the stop's angle, so the disc turns one way from start to rest. Two
// whole turns also bring it back to the angle it started from.
constexpr float kSpinUpTurn = -720;
constexpr float kSpinUpTime = 2;
constexpr float kSpinUpEaseRate = 2;
constexpr float kSpinTurn = -540;
constexpr float kSpinTime = 1;
// Eight slots of 45 degrees fill the 360 of the disc, so this value and ROULETTE_SLOT_COUNT have
// to change together.
constexpr float kSlotAngle = 45;
constexpr float kStopExtraTurn = 720;
constexpr float kStopSpeed = 140; // degrees a second
constexpr float kStopTimeMax = 4;
constexpr float kResultFadeTime = 0.7f;
constexpr float kResultEaseRate = 5;
constexpr float kResultShowTime = 2;
constexpr float kRequeryDelay = 1;
constexpr int kTweenOut = 1;
constexpr int kTweenIn = 2;
// The two colours differ only in their last component, so the fade changes the opacity and leaves
// the tint alone.
const eng::Color kResultBGFrom{30.0f / 255, 0, 0, 0};
const eng::Color kResultBGTo{30.0f / 255, 0, 0, 1};

GameSystem& sys() { return *GameSystem::Sys(); }

// Gives null for a negative index, an index past the end or an empty reference, so a scene list
// shorter than the wheel just leaves some slots undrawn. The sign is tested before the cast
// because a negative int would turn into a huge size_t.
template <class T>
T* at(const std::vector<eng::Ref<T>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}

ui::Widget* widgetOf(const eng::Ref<eng::Object>& o) { return o ? o->getComponent<ui::Widget>() : nullptr; }

void playClip(eng::ClipAnimation* clips, const char* name, float speed) {
    if (!clips) return;
    clips->setSpeed(name, speed);
    clips->play(name);
}

// Without clips the length is 0, so a chain that waits for the clip goes on with no delay instead
// of stopping.
float clipLength(const eng::ClipAnimation* clips, const char* name) {
    return clips ? clips->length(name) : 0;
}

} // namespace

// The page opens through the name "onRouletteOpen", which has to match a name bound in
// bindTapPageMethods.
void MenuEntertainment::onMainToRoulette(bool isSuccess) { onPageQueryAnswered(isSuccess, "onRouletteOpen"); }

// Puts the page in its starting look before it scales in: no old prize, no items or particles, the
// disc at angle 0. What is switched off here is switched on again in onRouletteOpenEnd.
void MenuEntertainment::onRouletteOpen() {
    tapPageIn(CONST::TEXT_ROULETTE_TITLE, roulettePageObj);
    show(rouletteGetObj, false);
    if (ui::PlayTween* tween = rouletteItemTween.get()) tween->object().setActive(false);
    for (const eng::Ref<eng::ParticleSystem>& particle : rouletteItemParticle)
        if (particle) particle->object().setActive(false);
    // Speed 0 starts the opening clip without letting it run on while the page is still growing;
    // onRouletteOpenEnd plays it again at speed 1.
    playClip(rouletteAnimation.get(), CONST::ANIME_ROULETTE_OPEN, 0);
    // Only opening the page resets the angle. The re-query after a spin goes straight to
    // onRouletteOpenEnd, so the next spin may start from any angle.
    if (eng::Object* disc = rouletteRotateObj.get()) disc->transform().setLocalEulerAngles({0, 0, 0});
    scaleInThen(roulettePageObj.get(), "onRouletteOpenEnd");
}

// Each slot's prize: exactly the icon of its kind and its amount.
void MenuEntertainment::layOutSlots() {
    // Reads ROULETTE_SLOT_COUNT entries without testing the size, so gameRouletteDatas has to be
    // filled by the server's answer before this runs.
    const GameSystem& s = sys();
    for (int k = 0; k < ROULETTE_SLOT_COUNT; ++k) {
        const auto& [kind, amount] = s.gameRouletteDatas[static_cast<size_t>(k)];
        showSlotKind(kind, at(rouletteIconDiamond, k), at(rouletteIconCoin, k), at(rouletteIconHeart, k));
        if (ui::Label* value = at(rouletteValueLabel, k)) value->setText(std::to_string(amount));
    }
}

// Entered from two sides: when the page has scaled in, and after a successful re-query following a
// spin. Whatever both need, such as drawing the new prizes, belongs here and not in
// onRouletteOpen.
void MenuEntertainment::onRouletteOpenEnd() {
    layOutSlots();
    if (ui::PlayTween* tween = rouletteItemTween.get()) {
        tween->object().setActive(true);
        playTweenGroup(tween, kTweenIn);
    }
    for (const eng::Ref<eng::ParticleSystem>& particle : rouletteItemParticle) {
        if (!particle) continue;
        particle->object().setActive(true);
        particle->play();
    }
    eng::ClipAnimation* clips = rouletteAnimation.get();
    playClip(clips, CONST::ANIME_ROULETTE_OPEN, 1);
    // The start button works only in STATE_ROULETTE, which is set once the clip has had its full
    // length.
    callAfter(clipLength(clips, CONST::ANIME_ROULETTE_OPEN), "onRouletteOpenEndState");
}

void MenuEntertainment::onRouletteOpenEndState() { animateState = STATE_ROULETTE; }

void MenuEntertainment::onRouletteStartClicked(eng::Object* /*btnObj*/) {
    if (animateState != STATE_ROULETTE) return;
    // Locks the page before any popup or request, so a second click cannot start another spin.
    // Each popup's answer method has to give the state back or carry the spin on.
    animateState = STATE_ANIMATING;
    GAudio::playSFX(CONST::SFX_BTN_STRONG);
    const GameSystem& s = sys();
    if (s.level() < CONST::ROULETTE_LV_LIMIT)
        popup(CONST::TEXT_ROULETTE_LEVEL_LESS, {CONST::TEXT_BTN_OK}, "onRouletteCanceled");
    else if (s.diamond() < CONST::ROULETTE_DIAMOND_LIMIT)
        popup(CONST::TEXT_ROULETTE_NOT_ENOUGH_DIA, {CONST::TEXT_BTN_OK}, "onRouletteCanceled");
    else
        popup(CONST::TEXT_ROULETTE_INFO, {CONST::TEXT_BTN_OK, CONST::TEXT_BTN_CANCEL}, "onRouletteStart",
              std::to_string(s.gameRouletteCost));
}

void MenuEntertainment::onRouletteCanceled(int /*selection*/) { animateState = STATE_ROULETTE; }

// Selection 0 is the first button of the popup, OK. The page then stays locked in STATE_ANIMATING
// until the server answers.
void MenuEntertainment::onRouletteStart(int selection) {
    if (selection == 0)
        Networking::PlayRoulette(&object(), "onRouletteStartAnimation");
    else
        animateState = STATE_ROULETTE;
}

void MenuEntertainment::onRouletteStartAnimation(bool isSuccess) {
    if (!isSuccess) {
        animateState = STATE_ROULETTE;
        return;
    }
    // From here onAnyWhereClicked passes taps to rouletteTapped, so the player may stop the disc
    // while it is still speeding up. The state is set before the disc is tested, so without a disc
    // the page still waits for a tap.
    animateState = STATE_ROULETTE_ROTATING;
    GAudio::playSFX(kSpinLoop, true);
    eng::Object* disc = rouletteRotateObj.get();
    if (!disc) return;
    runThen(disc, CCEaseIn::create(CCRotateBy::create(kSpinUpTime, 0, 0, kSpinUpTurn), kSpinUpEaseRate),
            "rouletteRotateForever");
}

// This action has no end of its own; the StopAllActions in rouletteTapped is what ends it.
void MenuEntertainment::rouletteRotateForever() {
    if (eng::Object* disc = rouletteRotateObj.get())
        CocosAction::RunAction(disc, CCRepeatForever::create(CCRotateBy::create(kSpinTime, 0, 0, kSpinTurn)));
}

void MenuEntertainment::rouletteTapped() {
    // Leaving STATE_ROULETTE_ROTATING first makes a second tap fall through, so the stop is worked
    // out once.
    animateState = STATE_ANIMATING;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    // The running spin has to go before the stop is computed. Left running, it would add its own
    // turn to the stopping turn and the disc would miss the drawn slot.
    CocosAction::StopAllActions(rouletteRotateObj.get());
    onRouletteRotateDecrease();
}

// The stop: the drawn slot k comes to rest under the pointer after at least two more turns the same
// way. A slot outside the wheel (the server's answer) stops the disc where it is and skips the prize.
void MenuEntertainment::onRouletteRotateDecrease() {
    const int k = sys().gameRouletteGetIndex;
    eng::Object* disc = rouletteRotateObj.get();
    if (!slotInRange(k) || !disc) {
        if (!slotInRange(k))
            eng::Log::write("MenuEntertainment: the wheel's drawn slot " + std::to_string(k) +
                            " is not on the wheel; no prize is shown");
        // onRouletteRotateEnd is skipped on this path, so the loop is silenced here. Going on to
        // onRouletteGetEnd still leads through the re-query, which makes the page playable again.
        GAudio::stopLoopSFX(kSpinLoop);
        onRouletteGetEnd();
        return;
    }
    // Half a slot is added to aim at the middle of the slot and not at its edge: slot 0 gives
    // 22.5, slot 7 gives 337.5.
    const float target = static_cast<float>(k) * kSlotAngle + kSlotAngle / 2;
    const float z = eng::math::wrap360(disc->transform().localEulerAngles().z);
    // With k = 2 and z = 300, the target is 112.5 and d = 112.5 - 300 - 720 = -907.5. The disc
    // ends at -607.5, which is 112.5 again after two full turns are added. The extra 720 keeps d
    // negative for every slot and angle.
    const float d = target - z - kStopExtraTurn;
    // 907.5 degrees at 140 a second would take about 6.5 seconds, so the cap makes it 4. Turns
    // shorter than 560 degrees stay below the cap.
    const float duration = std::min(std::abs(d) / kStopSpeed, kStopTimeMax);
    runThen(disc, CCEaseExponentialOut::create(CCRotateBy::create(duration, 0, 0, d)), "onRouletteRotateEnd");
}

void MenuEntertainment::onRouletteRotateEnd() {
    GAudio::stopLoopSFX(kSpinLoop);
    const GameSystem& s = sys();
    // The index is used unchecked because onRouletteRotateDecrease starts this step only after
    // slotInRange accepted it; any new caller has to check it too.
    const auto& [kind, amount] = s.gameRouletteDatas[static_cast<size_t>(s.gameRouletteGetIndex)];
    show(rouletteGetObj, true);
    showSlotKind(kind, rouletteGetIconDiamond.get(), rouletteGetIconCoin.get(), rouletteGetIconHeart.get());
    if (ui::Label* value = rouletteGetValueLabel.get()) value->setText(std::to_string(amount));
    if (eng::ClipAnimation* clips = rouletteAnimation.get()) clips->play(CONST::ANIME_ROULETTE_GET);
    ui::Widget* remaining = widgetOf(rouletteRemainingObj);
    ui::Widget* bg = rouletteGetBGWidget.get();
    // Both are made invisible before the fades begin, so neither shows at full strength
    // beforehand.
    if (remaining) remaining->setAlpha(0);
    if (bg) bg->setAlpha(0);
    auto eased = [](std::shared_ptr<CCActionInterval> fade) {
        return CCEaseOut::create(std::move(fade), kResultEaseRate);
    };
    // The two fades run side by side for 0.7 seconds, the prize then stays for 2, and
    // onRouletteGetEnd follows after about 2.7 in all. The sequence runs on the menu's own object,
    // not on the widgets it fades.
    CocosAction::RunAction(
        &object(),
        CCSequence::create(
            {CCSpawn::create(
                 {eased(CCActionWidget::FadeWidget(kResultFadeTime, remaining, 0, 1)),
                  eased(CCActionWidget::FadeWidget(kResultFadeTime, bg, kResultBGFrom, kResultBGTo))}),
             CCDelayTime::create(kResultShowTime), CCCallFunc::create(&object(), "onRouletteGetEnd")}));
}

// Follows a shown prize, and also a stop with no valid slot, so it must not rely on anything that
// onRouletteRotateEnd prepared.
void MenuEntertainment::onRouletteGetEnd() {
    if (GameMenu* hub = GameMenu::Instance()) hub->resetValueLabel();
    ui::Widget* remaining = widgetOf(rouletteRemainingObj);
    if (remaining) remaining->setAlpha(1);
    if (eng::ClipAnimation* clips = rouletteAnimation.get()) {
        clips->stop();
        clips->play(CONST::ANIME_ROULETTE_CLOSE);
    }
    runThen(&object(), CCActionWidget::FadeWidget(kResultFadeTime, remaining, 1, 0), "onRouletteReset");
}

void MenuEntertainment::onRouletteReset() {
    playTweenGroup(rouletteItemTween.get(), kTweenOut);
    // The delay gives the items' way out time to play before the answer leads to layOutSlots,
    // which rewrites their icons and amounts.
    callAfter(kRequeryDelay, "onRouletteRequery");
}

void MenuEntertainment::onRouletteRequery() {
    Networking::QueryRouletteInfo(&object(), "onRouletteRequeryEnd");
}

void MenuEntertainment::onRouletteRequeryEnd(bool isSuccess) {
    if (isSuccess) {
        onRouletteOpenEnd();
        return;
    }
    // The tap left the state at STATE_ANIMATING; it is put back to the wheel's resting state
    // before pageItemOut is asked to lead back to the main entries.
    animateState = STATE_ROULETTE;
    pageItemOut("mainItemMoveIn");
}

// Leaving takes two steps: the closing clip runs its length, then onRouletteClose scales the page
// away. The name in next is only carried through and runs last.
void MenuEntertainment::exitRoulette(const std::string& next) {
    show(rouletteGetObj, false);
    eng::ClipAnimation* clips = rouletteAnimation.get();
    playClip(clips, CONST::ANIME_ROULETTE_CLOSE, 1);
    callAfter(clipLength(clips, CONST::ANIME_ROULETTE_CLOSE), "onRouletteClose", next);
}

void MenuEntertainment::onRouletteClose(const std::string& next) {
    scaleOutThen(roulettePageObj.get(), next);
}
