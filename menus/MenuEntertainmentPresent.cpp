// The gift box page of the entertainment menu: a closed gift that bobs while its cool-down counts down
// on screen, opened by a tap on the page once the server's cool-down has run out. The clips show the
// opening and the closing; the page then waits for the next cool-down.
#include "actions/CCActionEase.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCMoveBy.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ClipAnimation.h"
#include "engine/ui/Label.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "toolkit/GAudio.h"

namespace {

constexpr float kBobDistance = 30;
constexpr float kBobTime = 2;
constexpr float kBobEaseRate = 2;
constexpr float kCloseSoundDelay = 0.7f;

GameSystem& sys() { return *GameSystem::Sys(); }

void showLabel(const eng::Ref<ui::Label>& label, bool shown) {
    if (ui::Label* l = label.get()) l->object().setActive(shown);
}

const char* presentNameKey(int kind) {
    if (kind == CONST::PRESENT_DIAMOND) return CONST::TEXT_PRESENT_DIAMOND;
    if (kind == CONST::PRESENT_COIN) return CONST::TEXT_PRESENT_COIN;
    return CONST::TEXT_PRESENT_HEART;
}

} // namespace

void MenuEntertainment::onMainToPresent(bool isSuccess) { onPageQueryAnswered(isSuccess, "onPresentOpen"); }

void MenuEntertainment::onPresentOpen() {
    tapPageIn(CONST::TEXT_PRESENT_TITLE, presentPageObj);
    show(presentOpenObj, false);
    show(presentCloseObj, true);
    refreshPresentCountdown();
    eng::Object* gift = presentCloseObj.get();
    if (gift) gift->transform().setLocalPosition(presentCloseOrigin);
    scaleInThen(gift, "onPresentOpenEnd");
}

// The countdown while the cool-down runs, else the invitation to tap.
void MenuEntertainment::refreshPresentCountdown() {
    const float cooldown = sys().gamePresentCooldown;
    const bool counting = cooldown > 0;
    if (ui::Label* time = presentRemainingTimeLabel.get(); time && counting)
        time->setText(GameSystem::ConvertTime(cooldown));
    showLabel(presentRemainingLabel, counting);
    showLabel(presentRemainingTimeLabel, counting);
    showLabel(presentClickLabel, !counting);
}

void MenuEntertainment::onPresentOpenEnd() {
    refreshPresentCountdown();
    presentBob();
    animateState = STATE_PRESENT;
}

// The closed gift bobs from its origin for ever. The actions it still carries (the bob of the gift
// before) are stopped first, or each gift would add a bob to the last and the gift swing further.
void MenuEntertainment::presentBob() {
    eng::Object* gift = presentCloseObj.get();
    if (!gift) return;
    CocosAction::StopAllActions(gift);
    gift->transform().setLocalPosition(presentCloseOrigin);
    auto half = [](float dy) {
        return CCEaseInOut::create(CCMoveBy::create(kBobTime, {0, dy, 0}), kBobEaseRate);
    };
    CocosAction::RunAction(
        gift, CCRepeatForever::create(CCSequence::create({half(-kBobDistance), half(kBobDistance)})));
}

void MenuEntertainment::presentTapped() {
    animateState = STATE_ANIMATING;
    Networking::OpenPresent(&object(), "onOpenPresent");
}

void MenuEntertainment::onOpenPresent(bool isSuccess) {
    if (!isSuccess) {
        animateState = STATE_PRESENT;
        return;
    }
    const GameSystem& s = sys();
    GAudio::playSFX(CONST::SFX_STAR_GET);
    show(presentOpenObj, true);
    show(presentCloseObj, false);
    for (const eng::Ref<ui::Label>* label :
         {&presentRemainingLabel, &presentRemainingTimeLabel, &presentClickLabel})
        showLabel(*label, false);
    showSlotKind(s.gamePresentType, presentDiamondIconObj.get(), presentCoinIconObj.get(),
                 presentHeartIconObj.get());
    if (ui::Label* name = presentNameLabel.get()) name->setText(s.getText(presentNameKey(s.gamePresentType)));
    if (ui::Label* value = presentValueLabel.get()) value->setText(std::to_string(s.gamePresentAmount));
    eng::ClipAnimation* clips = presentAnimation.get();
    if (clips) clips->play(CONST::ANIME_GIFT_OPEN);
    callAfter(clips ? clips->length(CONST::ANIME_GIFT_OPEN) : 0, "onPresentAnimeEnd");
}

void MenuEntertainment::onPresentAnimeEnd() {
    CocosAction::RunAction(
        &object(), CCSequence::create(
                       {CCDelayTime::create(kCloseSoundDelay),
                        CCCallFunc::create(&object(), "playSFX", std::string(CONST::SFX_PRESENT_CLOSE))}));
    eng::ClipAnimation* clips = presentAnimation.get();
    if (clips) clips->play(CONST::ANIME_GIFT_CLOSE);
    callAfter(clips ? clips->length(CONST::ANIME_GIFT_CLOSE) : 0, "onPresentAnimeCloseEnd");
}

void MenuEntertainment::onPresentAnimeCloseEnd() {
    if (GameMenu* hub = GameMenu::Instance()) hub->resetValueLabel();
    onPresentOpenEnd();
}

void MenuEntertainment::exitPresent(const std::string& next) {
    for (const eng::Ref<ui::Label>* label :
         {&presentRemainingLabel, &presentRemainingTimeLabel, &presentClickLabel})
        showLabel(*label, false);
    eng::Object* gift = presentCloseObj.get();
    CocosAction::StopAllActions(gift);
    scaleOutThen(gift, next);
}
