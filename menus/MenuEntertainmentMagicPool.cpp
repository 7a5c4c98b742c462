// The magic pool page of the entertainment menu: a tap offers a fixed diamond reward for a diamond
// cost; a deal plays the fountain and the pool's tweens, then the pool's terms are asked for again.
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseBack.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSetActive.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/PlayTween.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "toolkit/GAudio.h"

namespace {

constexpr float kPoolScaleTime = 0.5f;
constexpr float kFountainTime = 0.5f;
constexpr float kRewardTime = 3.5f;
constexpr float kRequeryDelay = 1;
constexpr const char* kSfxMagic = "Sound/magic-stick1";
// The scene's PlayTween must keep its groups under these numbers, because playTweenGroup picks the
// tweens to run by number alone.
constexpr int kTweenOpen = 0;
constexpr int kTweenReward = 1;
constexpr int kTweenRewardEnd = 2;

GameSystem& sys() { return *GameSystem::Sys(); }

} // namespace

void MenuEntertainment::onMainToMagicPool(bool isSuccess) {
    onPageQueryAnswered(isSuccess, "onMagicPoolOpen");
}

// The state becomes STATE_MAGIC_POOL in onMagicPoolOpenEnd, once the pool has grown to size. The
// fountain is switched off here and comes on with a successful deal.
void MenuEntertainment::onMagicPoolOpen() {
    tapPageIn(CONST::TEXT_POOL_TITLE, magicPoolPageObj);
    if (eng::ParticleSystem* fountain = magicPoolFountainParticle.get()) fountain->object().setActive(false);
    playTweenGroup(magicPoolTween.get(), kTweenOpen);
    scaleInThen(magicPoolObj.get(), "onMagicPoolOpenEnd");
}

void MenuEntertainment::onMagicPoolOpenEnd() { animateState = STATE_MAGIC_POOL; }

// STATE_ANIMATING is set before the popup opens, so each of the three popups needs a callback that
// gives STATE_MAGIC_POOL back. The level is checked before the diamonds, and a balance equal to
// the cost is enough: at a cost of 20, 20 diamonds get the offer and 19 get the refusal.
void MenuEntertainment::magicPoolTapped() {
    animateState = STATE_ANIMATING;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    const GameSystem& s = sys();
    const std::string cost = std::to_string(s.gameMagicPoolCost);
    if (s.level() < CONST::MAGIC_POOL_LV_LIMIT)
        popup(CONST::TEXT_POOL_LEVEL_LESS, {CONST::TEXT_BTN_OK}, "onMagicPoolCannotUse");
    else if (s.diamond() >= s.gameMagicPoolCost)
        popup(CONST::TEXT_POOL_INFO, {CONST::TEXT_BTN_YES, CONST::TEXT_BTN_NO}, "onMagicPoolDeal", cost);
    else
        popup(CONST::TEXT_POOL_DIAMOND_ENOUGH, {CONST::TEXT_BTN_OK}, "onMagicPoolCannotUse", cost);
}

void MenuEntertainment::onMagicPoolCannotUse(int /*selection*/) { animateState = STATE_MAGIC_POOL; }

// Selection 0 is Yes, the first key given to the popup. After it the state stays STATE_ANIMATING
// until the deal fails or onRequeryMagicPoolInfo ends the round.
void MenuEntertainment::onMagicPoolDeal(int selection) {
    if (selection == 0)
        Networking::DealMagicPool(&object(), "onMagicPoolDealEnd");
    else
        animateState = STATE_MAGIC_POOL;
}

void MenuEntertainment::onMagicPoolDealEnd(bool isSuccess) {
    if (!isSuccess) {
        animateState = STATE_MAGIC_POOL;
        return;
    }
    GAudio::playSFX(CONST::SFX_STAR_GET);
    if (ui::Label* value = magicPoolValueLabel.get())
        value->setText(std::to_string(sys().gameMagicPoolReward));
    if (eng::ParticleSystem* fountain = magicPoolFountainParticle.get()) {
        // The object has been inactive since the page opened or the last reward ended, so it must
        // be activated before it plays.
        fountain->object().setActive(true);
        fountain->play();
    }
    playTweenGroup(magicPoolTween.get(), kTweenReward);
    eng::Object* self = &object();
    // Counted from the server's answer, the magic sound comes at 0.5 s, the reward closes at 4 s
    // and the refresh starts at 5 s.
    CocosAction::RunAction(
        self,
        CCSequence::create(
            {CCDelayTime::create(kFountainTime), CCCallFunc::create(self, "onMagicPoolGetAnimate01"),
             CCDelayTime::create(kRewardTime), CCCallFunc::create(self, "onMagicPoolGetAnimate02"),
             CCDelayTime::create(kRequeryDelay), CCCallFunc::create(self, "onMagicPoolRefreshMailEnd")}));
}

void MenuEntertainment::onMagicPoolGetAnimate01() { GAudio::playSFX(kSfxMagic); }

void MenuEntertainment::onMagicPoolGetAnimate02() {
    GAudio::playSFX(CONST::SFX_PRESENT_CLOSE);
    if (eng::ParticleSystem* fountain = magicPoolFountainParticle.get()) fountain->object().setActive(false);
    playTweenGroup(magicPoolTween.get(), kTweenRewardEnd);
}

void MenuEntertainment::onMagicPoolRefreshMailEnd() {
    if (GameMenu* hub = GameMenu::Instance()) hub->resetValueLabel();
    Networking::QueryMagicPoolInfo(&object(), "onRequeryMagicPoolInfo");
}

// The next tap compares against the terms held after this answer. The state is restored first in
// both cases, so pageItemOut finds the menu in the pool's state and not in STATE_ANIMATING. A
// failed query sends the player back to the main page.
void MenuEntertainment::onRequeryMagicPoolInfo(bool isSuccess) {
    animateState = STATE_MAGIC_POOL;
    if (!isSuccess) pageItemOut("mainItemMoveIn");
}

void MenuEntertainment::exitMagicPool(const std::string& next) {
    eng::Object* pool = magicPoolObj.get();
    // Without the pool there is nothing to carry the shrink, so the page is hidden and the next
    // step called at once; otherwise the exit chain would stop here.
    if (!pool) {
        show(magicPoolPageObj, false);
        object().sendMessage(next);
        return;
    }
    // The page is switched off after the shrink has finished, or the pool would vanish before it
    // could be seen shrinking.
    runThen(pool,
            CCSequence::create({CCEaseBackIn::create(CCScaleTo::create(kPoolScaleTime, 0)),
                                CCSetActive::create(magicPoolPageObj.get(), false)}),
            next);
}
