// The weekly sign-in page of the entertainment menu: seven days, today signed once for a reward, a
// missed earlier day re-signed for coins while the server grants re-signs. The week's marks come only
// from the server's answers; the page redraws them after each re-query.
#include "actions/CCActionWidget.h"
#include "actions/CCEaseBack.h"
#include "actions/CCScaleTo.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "toolkit/GAudio.h"

namespace {

// Shared by the fade of the info text and the scaling of the content, so both finish together on
// the way in and on the way out.
constexpr float kSignMoveTime = 0.5f;

GameSystem& sys() { return *GameSystem::Sys(); }

template <class T>
T* at(const std::vector<eng::Ref<T>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}

} // namespace

void MenuEntertainment::onReceiveSignInfo(bool isSuccess) { onPageQueryAnswered(isSuccess, "onSignMenuIn"); }

// Redraws all days from GameSystem. With today at index 3 and two re-signs left, an unsigned day 1
// gets the blue light, an unsigned day 3 the yellow one and day 5 none. With no re-signs left, day
// 1 has no light either. The dayIndex matters only when withEffect is set; the page's entry passes
// -1.
void MenuEntertainment::resetSignState(bool withEffect, int dayIndex) {
    const GameSystem& s = sys();
    for (int i = 0; i < SIGN_DAY_COUNT; ++i) {
        const bool signedDay = s.gameWeekSigned[static_cast<size_t>(i)];
        show(at(signAlreadyObjs, i), signedDay);
        if (eng::ParticleSystem* burst = at(signInParticles, i)) {
            // The burst also needs the day to be marked as signed, so it does not celebrate a day
            // that the held data still shows as open.
            const bool plays = withEffect && signedDay && i == dayIndex;
            // Also switches off the other days' bursts, including one left active by an earlier
            // sign-in.
            burst->object().setActive(plays);
            if (plays) {
                burst->play();
                GAudio::playSFX(CONST::SFX_STAR_GET);
            }
        }
        show(at(signLightYellowObjs, i), !signedDay && i == s.gameTodayIndex);
        show(at(signLightBlueObjs, i), !signedDay && i < s.gameTodayIndex && s.gameResignCount > 0);
    }
    if (ui::Label* info = signInfoLabel.get())
        info->setText(
            Networking::replaced(s.getText(CONST::TEXT_SIGN_RESIGN_INFO), std::to_string(s.gameResignCount)));
}

void MenuEntertainment::onSignMenuIn() {
    setTitle(CONST::TEXT_SIGN_TITLE);
    titleIn();
    show(mainPageObj, false);
    show(signObj, true);
    // The marks are drawn before the content grows, so the page does not come in with old ones.
    resetSignState(false, -1);
    if (ui::Widget* info = signInfoWidget.get()) {
        info->setAlpha(0);
        CocosAction::RunAction(&info->object(), CCActionWidget::FadeWidget(kSignMoveTime, info, 0, 1));
    }
    if (eng::Object* content = signContentObj.get()) {
        content->transform().setLocalScale({0, 0, 0});
        runThen(content, CCEaseBackOut::create(CCScaleTo::create(kSignMoveTime, 1)), "onSignMenuInEnd", {});
    }
}

void MenuEntertainment::onSignMenuInEnd() { animateState = STATE_SIGN; }

// Gives -1 for a null or unknown button. The null test matters because an empty entry in the list
// would otherwise match a null button.
int MenuEntertainment::signDayOf(const eng::Object* btnObj) const {
    for (int i = 0; i < static_cast<int>(signButtonObjs.size()); ++i)
        if (btnObj && signButtonObjs[static_cast<size_t>(i)].get() == btnObj) return i;
    return -1;
}

void MenuEntertainment::onSignItemClicked(eng::Object* btnObj) {
    if (animateState == STATE_ANIMATING) return;
    const int day = signDayOf(btnObj);
    const GameSystem& s = sys();
    // The day comes from the length of the button list, which may differ from the week's, so it is
    // checked before it indexes gameWeekSigned.
    if (day < 0 || day >= SIGN_DAY_COUNT || s.gameWeekSigned[static_cast<size_t>(day)]) return;
    const bool today = day == s.gameTodayIndex;
    // Later days end here, and so do missed days once no re-signs remain. This is the same
    // condition that lights a day in resetSignState, so the two have to change together.
    if (!today && !(day < s.gameTodayIndex && s.gameResignCount > 0)) return;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    animateState = STATE_ANIMATING;
    // The popup and server callbacks do not carry the day, so it is kept for onResignCheck and for
    // the burst in onSignInfoRefresh.
    signDayIndexStamp = day;
    // Signing today is sent at once. A missed day costs coins, so it is first checked against
    // RESIGN_COST and then confirmed by the player.
    if (today)
        Networking::SignInEveryday(&object(), "onSignInEnd");
    else if (s.coin() < RESIGN_COST)
        popup(CONST::TEXT_SIGN_RESIGN_COIN, {CONST::TEXT_BTN_OK}, "onResignFail");
    else
        popup(CONST::TEXT_SIGN_RESIGN_WARNING, {CONST::TEXT_BTN_YES, CONST::TEXT_BTN_NO}, "onResignCheck");
}

void MenuEntertainment::onResignFail(int /*selection*/) { animateState = STATE_SIGN; }

// Selection 0 is the YES button. Any other answer sends nothing and unlocks the page.
void MenuEntertainment::onResignCheck(int selection) {
    if (selection == 0)
        Networking::ReSignIn(signDayIndexStamp, &object(), "onSignInEnd");
    else
        animateState = STATE_SIGN;
}

// Answers both today's sign-in and a re-sign. After success the page stays locked through the
// reward popup and the re-query, until onSignInfoRefresh sets STATE_SIGN.
void MenuEntertainment::onSignInEnd(bool isSuccess) {
    if (!isSuccess) {
        animateState = STATE_SIGN;
        return;
    }
    popup(CONST::TEXT_SIGN_REWARD, {CONST::TEXT_BTN_OK}, "onSignInPopupEnd");
}

void MenuEntertainment::onSignInPopupEnd(int /*selection*/) {
    Networking::QuerySignInfo(&object(), "onSignInfoRefresh");
}

// The result is ignored on purpose of unlocking: the page is redrawn from whatever GameSystem
// holds and is usable again even when the query failed.
void MenuEntertainment::onSignInfoRefresh(bool /*isSuccess*/) {
    resetSignState(true, signDayIndexStamp);
    if (GameMenu* hub = GameMenu::Instance()) hub->resetValueLabel();
    animateState = STATE_SIGN;
}

void MenuEntertainment::exitSign(const std::string& next) {
    if (ui::Widget* info = signInfoWidget.get())
        CocosAction::RunAction(&info->object(), CCActionWidget::FadeWidget(kSignMoveTime, info, 1, 0));
    eng::Object* content = signContentObj.get();
    // Without content there is no animation to wait for, so next is sent directly and the player
    // can still leave the page.
    if (!content) {
        object().sendMessage(next);
        return;
    }
    runThen(content, CCEaseBackIn::create(CCScaleTo::create(kSignMoveTime, 0)), next, {});
}
