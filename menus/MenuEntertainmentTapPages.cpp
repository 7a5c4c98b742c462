// What the gift box, the lucky wheel and the magic pool share: their fields and names, their texts,
// the tap area that plays them and the helpers of their pages.
#include "actions/CCEaseBack.h"
#include "actions/CCScaleTo.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ClipAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/Widget.h"
#include "menus/MenuEntertainment.h"
#include "toolkit/GAudio.h"

// Animations, delays, popups and server answers call these methods by string, so a step passed by
// name has to be bound here under the same spelling. Renaming a method means changing the binding
// and each string that names it. Click handlers and rouletteTapped are reached by direct calls or
// listeners and need no entry.
void MenuEntertainment::bindTapPageMethods(eng::ClassInfo& c) {
    c.bind("playSFX", &MenuEntertainment::playSFX);
    c.bind("onMainToPresent", &MenuEntertainment::onMainToPresent);
    c.bind("onPresentOpen", &MenuEntertainment::onPresentOpen);
    c.bind("onPresentOpenEnd", &MenuEntertainment::onPresentOpenEnd);
    c.bind("onOpenPresent", &MenuEntertainment::onOpenPresent);
    c.bind("onPresentAnimeEnd", &MenuEntertainment::onPresentAnimeEnd);
    c.bind("onPresentAnimeCloseEnd", &MenuEntertainment::onPresentAnimeCloseEnd);
    c.bind("exitPresent", &MenuEntertainment::exitPresent);
    c.bind("onMainToRoulette", &MenuEntertainment::onMainToRoulette);
    c.bind("onRouletteOpen", &MenuEntertainment::onRouletteOpen);
    c.bind("onRouletteOpenEnd", &MenuEntertainment::onRouletteOpenEnd);
    c.bind("onRouletteOpenEndState", &MenuEntertainment::onRouletteOpenEndState);
    c.bind("onRouletteCanceled", &MenuEntertainment::onRouletteCanceled);
    c.bind("onRouletteStart", &MenuEntertainment::onRouletteStart);
    c.bind("onRouletteStartAnimation", &MenuEntertainment::onRouletteStartAnimation);
    c.bind("rouletteRotateForever", &MenuEntertainment::rouletteRotateForever);
    c.bind("onRouletteRotateDecrease", &MenuEntertainment::onRouletteRotateDecrease);
    c.bind("onRouletteRotateEnd", &MenuEntertainment::onRouletteRotateEnd);
    c.bind("onRouletteGetEnd", &MenuEntertainment::onRouletteGetEnd);
    c.bind("onRouletteReset", &MenuEntertainment::onRouletteReset);
    c.bind("onRouletteRequery", &MenuEntertainment::onRouletteRequery);
    c.bind("onRouletteRequeryEnd", &MenuEntertainment::onRouletteRequeryEnd);
    c.bind("exitRoulette", &MenuEntertainment::exitRoulette);
    c.bind("onRouletteClose", &MenuEntertainment::onRouletteClose);
    c.bind("onMainToMagicPool", &MenuEntertainment::onMainToMagicPool);
    c.bind("onMagicPoolOpen", &MenuEntertainment::onMagicPoolOpen);
    c.bind("onMagicPoolOpenEnd", &MenuEntertainment::onMagicPoolOpenEnd);
    c.bind("onMagicPoolCannotUse", &MenuEntertainment::onMagicPoolCannotUse);
    c.bind("onMagicPoolDeal", &MenuEntertainment::onMagicPoolDeal);
    c.bind("onMagicPoolDealEnd", &MenuEntertainment::onMagicPoolDealEnd);
    c.bind("onMagicPoolGetAnimate01", &MenuEntertainment::onMagicPoolGetAnimate01);
    c.bind("onMagicPoolGetAnimate02", &MenuEntertainment::onMagicPoolGetAnimate02);
    c.bind("onMagicPoolRefreshMailEnd", &MenuEntertainment::onMagicPoolRefreshMailEnd);
    c.bind("onRequeryMagicPoolInfo", &MenuEntertainment::onRequeryMagicPoolInfo);
    c.bind("exitMagicPool", &MenuEntertainment::exitMagicPool);
}

// Each member is visited under its own name as a string, so renaming a member here also changes
// the name its reference is looked up by. All are passed as Required, yet the pages still test
// references before using them.
void MenuEntertainment::visitTapPageFields(eng::FieldVisitor& v) {
    constexpr auto R = eng::FieldVisitor::Required;
    v("presentOpenObj", presentOpenObj, R);
    v("presentDiamondIconObj", presentDiamondIconObj, R);
    v("presentCoinIconObj", presentCoinIconObj, R);
    v("presentHeartIconObj", presentHeartIconObj, R);
    v("presentNameLabel", presentNameLabel, R);
    v("presentValueLabel", presentValueLabel, R);
    v("presentRemainingLabel", presentRemainingLabel, R);
    v("presentRemainingTimeLabel", presentRemainingTimeLabel, R);
    v("presentClickLabel", presentClickLabel, R);
    v("presentRemainingZHTWObj", presentRemainingZHTWObj, R);
    v("presentRemainingENUSObj", presentRemainingENUSObj, R);
    v("presentAnimation", presentAnimation, R);
    v("btnRouletteStartObj", btnRouletteStartObj, R);
    v("rouletteRotateObj", rouletteRotateObj, R);
    v("rouletteAnimation", rouletteAnimation, R);
    // The wheel's icon and label lists are read by slot number in layOutSlots, so entry k of each
    // list has to belong to slot k.
    v("rouletteIconDiamond", rouletteIconDiamond, R);
    v("rouletteIconCoin", rouletteIconCoin, R);
    v("rouletteIconHeart", rouletteIconHeart, R);
    v("rouletteValueLabel", rouletteValueLabel, R);
    v("rouletteItemParticle", rouletteItemParticle, R);
    v("rouletteItemTween", rouletteItemTween, R);
    v("rouletteGetObj", rouletteGetObj, R);
    v("rouletteGetIconDiamond", rouletteGetIconDiamond, R);
    v("rouletteGetIconCoin", rouletteGetIconCoin, R);
    v("rouletteGetIconHeart", rouletteGetIconHeart, R);
    v("rouletteGetBGWidget", rouletteGetBGWidget, R);
    v("rouletteCongratulationLabel", rouletteCongratulationLabel, R);
    v("rouletteGetValueLabel", rouletteGetValueLabel, R);
    v("rouletteRemainingObj", rouletteRemainingObj, R);
    v("rouletteRemainingZHTWObj", rouletteRemainingZHTWObj, R);
    v("rouletteRemainingENUSObj", rouletteRemainingENUSObj, R);
    v("magicPoolObj", magicPoolObj, R);
    v("magicPoolFountainParticle", magicPoolFountainParticle, R);
    v("magicPoolTween", magicPoolTween, R);
    v("magicPoolClickLabel", magicPoolClickLabel, R);
    v("magicPoolCongratulationLabel", magicPoolCongratulationLabel, R);
    v("magicPoolValueLabel", magicPoolValueLabel, R);
    v("magicPoolRewardZHTWObj", magicPoolRewardZHTWObj, R);
    v("magicPoolRewardENUSObj", magicPoolRewardENUSObj, R);
}

// One tap area serves all three pages, and onAnyWhereClicked decides by state which page a tap
// belongs to. The wheel's start button has its own listener because a spin needs a price check and
// a confirmation first.
void MenuEntertainment::bindTapPageButtons() {
    if (eng::Object* area = btnClickDetectObj.get())
        ui::ClickListener::get(*area).setOnClick(this, &MenuEntertainment::onAnyWhereClicked);
    if (eng::Object* start = btnRouletteStartObj.get())
        ui::ClickListener::get(*start).setOnClick(this, &MenuEntertainment::onRouletteStartClicked);
}

// The three pages' texts and their captions' pictures in the player's language.
void MenuEntertainment::refreshTapPages() {
    const GameSystem& s = *GameSystem::Sys();
    // The table holds pointers to the members, so the loop works on the menu's own references.
    // Both congratulation labels share the wheel's text key; a separate wording for the pool would
    // need its own key.
    const std::pair<const eng::Ref<ui::Label>*, const char*> texts[] = {
        {&presentRemainingLabel, CONST::TEXT_PRESENT_REMAINING_TIME},
        {&presentClickLabel, CONST::TEXT_PRESENT_CLICK},
        {&rouletteCongratulationLabel, CONST::TEXT_ROULETTE_CONGRATULATION},
        {&magicPoolCongratulationLabel, CONST::TEXT_ROULETTE_CONGRATULATION},
        {&magicPoolClickLabel, CONST::TEXT_POOL_CLICK},
    };
    for (const auto& [label, key] : texts)
        if (ui::Label* l = label->get()) l->setText(s.getText(key));
    // Language 0 shows the ZHTW pictures and every other value the ENUS ones. Both of a pair are
    // set each time, so a change of language leaves no old picture behind.
    const bool chinese = s.language() == 0;
    for (const auto& [zhtw, enus] : {std::pair{&presentRemainingZHTWObj, &presentRemainingENUSObj},
                                     std::pair{&rouletteRemainingZHTWObj, &rouletteRemainingENUSObj},
                                     std::pair{&magicPoolRewardZHTWObj, &magicPoolRewardENUSObj}}) {
        show(*zhtw, chinese);
        show(*enus, !chinese);
    }
}

// The common start of a tap page; the caller then resets its own parts and scales the page in. The
// tap area is already active while the page grows, and it is the state that keeps early taps from
// doing anything.
void MenuEntertainment::tapPageIn(const char* titleKey, const eng::Ref<eng::Object>& page) {
    setTitle(titleKey);
    titleIn();
    show(mainPageObj, false);
    show(btnClickDetectObj, true);
    show(page, true);
}

namespace {
constexpr float kPageScaleTime = 0.5f;
} // namespace

// The name in next has to be a bound method, since it is reached by message or by the end of the
// action. The scale is set to 0 first so that each opening grows from nothing, whatever size the
// last closing left.
void MenuEntertainment::scaleInThen(eng::Object* o, const std::string& next) {
    // With no object there is nothing to animate, but the chain must still go on, or the page
    // would never reach its resting state.
    if (!o) {
        object().sendMessage(next);
        return;
    }
    o->transform().setLocalScale({0, 0, 0});
    // The back ease overshoots full size a little before it settles at 1.
    runThen(o, CCEaseBackOut::create(CCScaleTo::create(kPageScaleTime, 1)), next);
}

// The mirror of scaleInThen, but it starts from the object's present scale. The back ease swells
// it slightly before it shrinks to 0.
void MenuEntertainment::scaleOutThen(eng::Object* o, const std::string& next) {
    if (!o) {
        object().sendMessage(next);
        return;
    }
    runThen(o, CCEaseBackIn::create(CCScaleTo::create(kPageScaleTime, 0)), next);
}

// Routes a tap by the page's state, so a tap during STATE_ANIMATING is dropped. On the wheel only
// a turning disc takes taps; at rest in STATE_ROULETTE the start button is needed. The gift box
// also waits until its cooldown has run down to 0.
void MenuEntertainment::onAnyWhereClicked(eng::Object* /*btnObj*/) {
    if (animateState == STATE_MAGIC_POOL)
        magicPoolTapped();
    else if (animateState == STATE_ROULETTE_ROTATING)
        rouletteTapped();
    else if (animateState == STATE_PRESENT && GameSystem::Sys()->gamePresentCooldown <= 0)
        presentTapped();
}

// A member with a string argument, so that a sound can be played by the bound name "playSFX" with
// the sound as its argument.
void MenuEntertainment::playSFX(const std::string& sfx) { GAudio::playSFX(sfx); }

void MenuEntertainment::onLevelUpdate() {
    // The countdown is refreshed only while the gift box is at rest, so it does not touch the
    // labels during that page's animations or on other pages.
    if (animateState == STATE_PRESENT) refreshPresentCountdown();
}

// Exactly the icon of the kind: 0 diamond, 1 coin, any other a heart (as the kind's name reads).
void MenuEntertainment::showSlotKind(int kind, eng::Object* diamond, eng::Object* coin, eng::Object* heart) {
    // All three icons are set on each call, because the same objects are reused for new prizes.
    // Kind 1 switches the coin on and the other two off, so the icon of the last prize cannot stay
    // beside it. Both the wheel's slots and the prize display use this.
    show(diamond, kind == CONST::PRESENT_DIAMOND);
    show(coin, kind == CONST::PRESENT_COIN);
    show(heart, kind != CONST::PRESENT_DIAMOND && kind != CONST::PRESENT_COIN);
}

// One PlayTween serves several groups, such as the wheel items' way in (2) and way out (1). The
// group therefore has to be chosen before play is called.
void MenuEntertainment::playTweenGroup(ui::PlayTween* tween, int group) {
    if (!tween) return;
    tween->tweenGroup = group;
    tween->play(true);
}
