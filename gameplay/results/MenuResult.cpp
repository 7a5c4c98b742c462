/*
 * Runs the results screen from the end of a game until the player leaves it. onLevelAdded picks
 * the child panel for the game's mode and opens it after a short delay; the panel then drives the
 * screen, calling back for the banner, the level-up scene and the counting sound, until
 * notifyStateToNormal makes the menu operable. Leaving is a chain of animations whose last step
 * calls the next method by name, so the strings given to exitResult and CCCallFunc must match
 * bindMethods. animatingState guards the flow: an exit starts from STATE_NONE and switches to
 * STATE_ANIMATING before its first animation.
 */
#include "gameplay/results/MenuResult.h"

#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseBack.h"
#include "actions/CCEaseBounce.h"
#include "actions/CCJumpBy.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSetActive.h"
#include "actions/CCSpawn.h"
#include "actions/CocosAction.h"
#include "core/GameRules.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"
#include "gameplay/GuidesInfo.h"
#include "menus/GameMenu.h"
#include "menus/MenuSetting.h"
#include "toolkit/GAudio.h"
#include "toolkit/GTouch.h"

namespace {

using Action = std::shared_ptr<CCFiniteTimeAction>;

// RunCountPhase starts the loop under this key and StopCountLoop stops it by the same key, so the
// two must keep sharing one constant.
constexpr const char* kCountLoop = "Sound/telepathy1";
constexpr float kResultDelay = 0.5f;
constexpr float kExitTime = 0.6f;
// Used in two places: exitResult lifts the banner by this much, and clearAnimation starts its drop
// from this height above the resting place.
constexpr float kTitleRise = 300;
constexpr float kPanelSlide = 720;
// Added to half the UI root's height when the background leaves: a root 960 high gives a rise of
// 480 + 640 = 1120.
constexpr float kBackgroundRiseExtra = 640;
constexpr float kTitleDropTime = 0.5f;
constexpr float kTitleHold = 2;
constexpr float kHeroineSlide = 720;
constexpr float kHeroineMoveTime = 0.5f;
constexpr float kHeroineHold = 2;
constexpr float kLetterDelay = 0.6f;
// Letter i starts 0.05 * i later than letter 0, and levelUpAnimation takes the same amount off its
// hold.
constexpr float kLetterStep = 0.05f;
constexpr float kLetterFadeIn = 0.1f;
constexpr float kLetterHopTime = 0.5f;
constexpr float kLetterHop = 100;
constexpr float kLetterHold = 1.0f;
constexpr float kLetterFadeOut = 0.2f;

GameSystem& sys() { return *GameSystem::Sys(); }

// The mode's value, or a time text from its seconds.
std::string rankValue(const std::string& value, bool isTime) {
    return isTime ? GameSystem::ConvertTime(GameRules::ParseNumber(value)) : value;
}

// Slots are local positions read from the rows themselves, so moving a row into another row's slot
// relies on the rows sharing a parent space.
void place(const MenuResult::RankRow& row, eng::Vec3 slot) {
    if (row.contentObj) row.contentObj->transform().setLocalPosition(slot);
}

void setShown(ui::Label* label, bool shown) {
    if (label) label->object().setActive(shown);
}

// The placeholder line and the texts are opposites, so a row that turns from filled to empty hides
// its old texts as well.
void showRow(const MenuResult::RankRow& row, bool filled) {
    if (row.lineObj) row.lineObj->setActive(!filled);
    setShown(row.rankLabel, filled);
    setShown(row.nameLabel, filled);
    setShown(row.valueLabel, filled);
}

void fillRow(const MenuResult::RankRow& row, int rank, const std::string& name, const std::string& value) {
    showRow(row, true);
    if (row.rankLabel) row.rankLabel->setText(std::to_string(rank));
    if (row.nameLabel) row.nameLabel->setText(name);
    if (row.valueLabel) row.valueLabel->setText(value);
}

// The row at `slot`, showing the entry `index` of `list` as rank `rank`, or its placeholder.
void entryRow(const MenuResult::RankRow& row, eng::Vec3 slot, const std::vector<GameSystem::RankingRow>& list,
              size_t index, int rank, bool isTime) {
    // The row is moved even when it has no entry, so that its placeholder stands in the right
    // slot.
    place(row, slot);
    // An index past the end is a normal case: at rank 1 with one player behind, the third row asks
    // for index 1 of a one-entry list and gets the placeholder.
    if (index < list.size())
        fillRow(row, rank, list[index].name, rankValue(list[index].result, isTime));
    else
        showRow(row, false);
}

} // namespace

// Makes these methods reachable by string. invoke, CCCallFunc, sendMessage and the Networking
// answers look them up under these names, so a rename has to change the string here and at the
// caller together, odd spellings included.
void MenuResult::bindMethods(eng::ClassInfo& c) {
    c.bind("checkNext", &MenuResult::checkNext);
    c.bind("onAndroidBackKeyPressed", &MenuResult::onAndroidBackKeyPressed);
    c.bind("onStageRecoedReceive", &MenuResult::onStageRecoedReceive);
    c.bind("delayResult", &MenuResult::delayResult);
    c.bind("onResultExitGotoStage", &MenuResult::onResultExitGotoStage);
    c.bind("onResultExitGotoWorld", &MenuResult::onResultExitGotoWorld);
    c.bind("onResultExitGotoWorldEnd", &MenuResult::onResultExitGotoWorldEnd);
    c.bind("onResultExitGotoAnother", &MenuResult::onResultExitGotoAnother);
    c.bind("playSFX", &MenuResult::playSFX);
    c.bind("playLoopSFX", &MenuResult::playLoopSFX);
}

// The strings are the field names in the scene data. menuStage and levelUpLabels go without the
// Required flag; onResultExitGotoStage and levelUpAnimation cope with empty references there.
void MenuResult::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("menuSetting", menuSetting, R);
    v("menuStage", menuStage);
    v("resultStage", resultStage, R);
    v("resultTimeAttack", resultTimeAttack, R);
    v("resultChallenge", resultChallenge, R);
    v("resultSurvival", resultSurvival, R);
    v("fullscreenTouch", fullscreenTouch, R);
    v("backgroundObj", backgroundObj, R);
    v("clearTitleObj", clearTitleObj, R);
    v("clearFailedTitleObj", clearFailedTitleObj, R);
    v("clearTitleLabel", clearTitleLabel, R);
    v("clearFailedTitleLabel", clearFailedTitleLabel, R);
    v("levelUpObj", levelUpObj, R);
    v("lvupMaskSprite", lvupMaskSprite, R);
    v("lvupGirlObj", lvupGirlObj, R);
    v("lvupGirlCharaObjs", lvupGirlCharaObjs, R);
    v("levelUpLabels", levelUpLabels); // an empty entry is a gap in the caption
}

// ---- hooks ----

void MenuResult::onLevelInitialize() {
    // The touch area is taken from the widget on the same object, so that taps are accepted over
    // the widget's full width and height.
    if (GTouch* touch = fullscreenTouch.get())
        if (const auto* area = touch->object().getComponent<ui::Widget>())
            touch->touchSize = {static_cast<float>(area->width()), static_cast<float>(area->height())};
    for (const eng::Ref<eng::Object>& o : {clearTitleObj, levelUpObj})
        if (o) o->setActive(false);
    for (const eng::Ref<GLevel>& panel : {resultStage, resultTimeAttack, resultChallenge, resultSurvival})
        if (panel) panel->object().setActive(false);
    for (const eng::Ref<ui::Widget>& letter : levelUpLabels)
        if (letter) letter->object().setActive(false);
    // The resting positions and the mask's alpha are read here, before an animation changes them.
    // clearAnimation and levelUpAnimation start from these stored values, so a repeated run
    // doesn't drift.
    if (lvupGirlObj) lvupGirlOrigin = lvupGirlObj->transform().localPosition();
    if (clearTitleObj) clearTitleOrigin = clearTitleObj->transform().localPosition();
    if (lvupMaskSprite) lvupMaskAlpha = lvupMaskSprite->alpha();
    animatingState = STATE_NONE;
}

void MenuResult::onLevelAdded() {
    animatingState = STATE_ANIMATING;
    object().setActive(true);
    GLevel* panel = resultOfMode(sys().gameMode);
    // Without a panel nobody would call notifyStateToNormal, so the state goes back to STATE_NONE
    // here and a tap can still leave the screen.
    if (!panel) {
        eng::Log::write("MenuResult: no result panel for mode " + std::to_string(sys().gameMode));
        animatingState = STATE_NONE;
        return;
    }
    panel->object().setActive(true);
    currentResultObj = &panel->object();
    resultStamp = panel;
    // The panel's object is active at once, but the panel is pushed as a level only when
    // delayResult runs, 0.5 seconds later. resultStamp carries it across the wait.
    invoke("delayResult", kResultDelay);
}

void MenuResult::delayResult() {
    if (GLevel* panel = resultStamp.get()) Next(panel, false);
}

// An unknown mode gives null, and so does a known mode whose panel reference is empty;
// onLevelAdded treats both alike.
GLevel* MenuResult::resultOfMode(int gameMode) const {
    switch (gameMode) {
    case GameMenu::MODE_STAGE:
        return resultStage.get();
    case GameMenu::MODE_CHALLENGE:
        return resultChallenge.get();
    case GameMenu::MODE_TIME_ATTACK:
        return resultTimeAttack.get();
    case GameMenu::MODE_SURVIVAL:
        return resultSurvival.get();
    default:
        return nullptr;
    }
}

void MenuResult::onLevelUpdate() {
    const GTouch* touch = fullscreenTouch.get();
    // A press is ignored while the settings are open, so a tap meant for them neither skips a
    // phase nor leaves the results.
    if (!isSettingShowing() && touch && touch->getState() == GTouch::TOUCH_PRESS) checkNext();
}

bool MenuResult::isSettingShowing() const {
    const MenuSetting* setting = menuSetting.get();
    return setting && setting->object().activeSelf();
}

void MenuResult::onAndroidBackKeyPressed() {
    if (!isSettingShowing()) checkNext();
}

// The tap skips the panel's phase; only a finished panel lets the menu leave.
void MenuResult::checkNext() {
    // The panel gets the tap before the state check, because skipping happens while the menu is
    // still STATE_ANIMATING.
    if (GLevel* panel = Current()) panel->object().sendMessage("onFullScreenTouched");
    if (animatingState != STATE_NONE) return;
    // The other modes need no fresh record and go straight home; backMenuHome sets the busy state
    // itself.
    if (sys().gameMode != GameMenu::MODE_STAGE) {
        GAudio::playSFX("Sound/button3");
        backMenuHome();
        return;
    }
    if (GuidesInfo::IsGuideShowing(GuidesInfo::BackMain)) return;
    GAudio::playSFX("Sound/button3");
    // Set before the request goes out, so that a second tap during the wait stops at the state
    // check above and doesn't send another query.
    animatingState = STATE_ANIMATING;
    Networking::QueryStage(&object(), "onStageRecoedReceive");
}

void MenuResult::onStageRecoedReceive(bool success) {
    // The game system hears of both outcomes, and before the exit starts, so stage select opens
    // after the record has been handled. On failure the menu becomes operable again and the player
    // can tap to retry.
    sys().stageQueried(success);
    if (success)
        exitResult("onResultExitGotoStage");
    else
        animatingState = STATE_NONE;
}

// ---- leaving ----

bool MenuResult::isMenuOperable() { return animatingState == STATE_NONE; }

void MenuResult::backMenuHome() {
    // A second request during an exit, or while the panel is still counting, is dropped here.
    if (animatingState == STATE_ANIMATING) return;
    animatingState = STATE_ANIMATING;
    exitResult("onResultExitGotoWorld");
}

void MenuResult::gotoAnotherMenu(MenuBehaviour* another) {
    if (animatingState == STATE_ANIMATING) return;
    // The target is kept in a reference because it is needed after the exit animation, when
    // onResultExitGotoAnother reads it.
    anotherMenuStamp = another;
    animatingState = STATE_ANIMATING;
    exitResult("onResultExitGotoAnother");
}

// Slides the panel out and calls `next` on this menu when the slide ends. The banner moves in an
// action of its own with the same 0.6 second duration, so both are gone by the time `next` runs.
void MenuResult::exitResult(const std::string& next) {
    if (eng::Object* title = clearTitleObj.get())
        CocosAction::RunAction(title, CCEaseBackIn::create(CCMoveBy::create(kExitTime, {0, kTitleRise, 0})));
    Action slide = CCEaseBackIn::create(CCMoveBy::create(kExitTime, {kPanelSlide, 0, 0}));
    Action call = CCCallFunc::create(&object(), next);
    if (eng::Object* panel = currentResultObj.get())
        CocosAction::RunAction(panel, CCSequence::create({slide, call}));
    else
        CocosAction::RunAction(&object(), CCSequence::create({CCDelayTime::create(kExitTime), call}));
}

void MenuResult::onResultExitGotoStage() {
    MenuBehaviour* stage = menuStage.get();
    // The panel has already slid out at this point; giving the state back keeps the menu from
    // staying locked when there is nowhere to go.
    if (!stage) {
        eng::Log::write("MenuResult: no stage select to go to");
        animatingState = STATE_NONE;
        return;
    }
    stage->object().sendMessage("setMenuType", 1); // entered from the results: the background stays
    finishGotoAnother(stage);
}

// Second half of the way home: once the panel is out, the background follows, and the menu is
// closed when that move ends. Together the two steps take 0.6 + 0.6 = 1.2 seconds.
void MenuResult::onResultExitGotoWorld() {
    const ui::UIRoot* root = ui::UIRoot::first();
    // Without a UI root the rise is just the fixed 640.
    const float rise = (root ? static_cast<float>(root->manualHeight()) : 0.0f) * 0.5f + kBackgroundRiseExtra;
    Action move = CCEaseBackIn::create(CCMoveBy::create(kExitTime, {0, rise, 0}));
    Action call = CCCallFunc::create(&object(), "onResultExitGotoWorldEnd");
    // The menu's own object stands in for a missing background, so the sequence still runs and
    // reaches its closing call.
    eng::Object* target = backgroundObj ? &backgroundObj->object() : &object();
    CocosAction::RunAction(target, CCSequence::create({move, call}));
}

// The guide for the main buttons starts after the menu has been told to finish, since it belongs
// to the screen underneath.
void MenuResult::onResultExitGotoWorldEnd() {
    finishBackHome();
    GuidesInfo::StartGuide(GuidesInfo::MainButtons, &object(), "");
}

void MenuResult::onResultExitGotoAnother() { finishGotoAnother(anotherMenuStamp.get()); }

// ---- title banner and level-up ----

void MenuResult::clearAnimation(bool isSuccess, const std::string& titleKey, eng::Object* listener,
                                const std::string& callback) {
    // Drops the banner in with a bounce, holds it for 2 seconds, then calls `callback` on
    // `listener`. The banner isn't hidden afterwards; it stays up until exitResult lifts it away.
    GAudio::playSFX(isSuccess ? "Sound/Win_04B" : "Sound/Fail_03A");
    eng::Object* title = clearTitleObj.get();
    if (!title) {
        eng::Log::write("MenuResult: clearAnimation without its banner");
        return;
    }
    title->setActive(true);
    if (clearFailedTitleObj) clearFailedTitleObj->setActive(!isSuccess);
    (isSuccess ? titleKeySuccessStamp : titleKeyFailedStamp) = titleKey;
    // The key was stored just before this so that refreshValue can look the text up again. Success
    // and failure have separate labels and separate stored keys.
    if (ui::Label* label = (isSuccess ? clearTitleLabel : clearFailedTitleLabel).get())
        label->setText(sys().getText(titleKey));
    // Placed from the stored origin and not from where the banner is now, because an earlier exit
    // may have left it raised.
    title->transform().setLocalPosition(clearTitleOrigin + eng::Vec3(0, kTitleRise, 0));
    CocosAction::RunAction(title,
                           CCSequence::create({
                               CCEaseBounceOut::create(CCMoveTo::create(kTitleDropTime, clearTitleOrigin)),
                               CCDelayTime::create(kTitleHold),
                               CCCallFunc::create(listener, callback),
                           }));
}

// The level-up object's own active flag is the running marker: levelUpAnimation sets it and the
// end of its sequence clears it.
bool MenuResult::isLevelUpShowing() const { return levelUpObj && levelUpObj->activeSelf(); }

void MenuResult::levelUpAnimation(eng::Object* listener, const std::string& callback) {
    eng::Object* girl = lvupGirlObj.get();
    // A call during a running level-up is ignored, so two sequences never move the heroine at
    // once.
    if (isLevelUpShowing() || !levelUpObj || !girl) return;
    GAudio::playSFX("Sound/LevelUp_02A");
    levelUpObj->setActive(true);
    girl->setActive(true);
    // Ranks count from 1 and the list from 0: at rank 3 the object at index 2 is shown and the
    // others are hidden.
    for (size_t i = 0; i < lvupGirlCharaObjs.size(); ++i)
        if (eng::Object* chara = lvupGirlCharaObjs[i].get())
            chara->setActive(sys().gameSylaRank == static_cast<int>(i) + 1);

    for (size_t i = 0; i < levelUpLabels.size(); ++i) {
        ui::Widget* letter = levelUpLabels[i].get();
        if (!letter) continue;
        // Delay and hold shift in opposite directions, so the letters appear one by one but fade
        // together. Letter 4 has a step of 0.2: it waits 0.8, hops for 0.5, holds 0.8 and starts
        // fading at 2.1 seconds, just as letter 0 does with 0.6 + 0.5 + 1.0. The hold reaches zero
        // at index 20, which bounds the length of the caption.
        const float step = kLetterStep * static_cast<float>(i);
        letter->object().setActive(true);
        letter->setAlpha(0);
        CocosAction::RunAction(
            &letter->object(),
            CCSequence::create({
                CCDelayTime::create(kLetterDelay + step),
                CCSpawn::create({CCActionWidget::FadeWidget(kLetterFadeIn, letter, 0, 1),
                                 CCJumpBy::create(kLetterHopTime, {0, 0, 0}, kLetterHop, 1)}),
                CCDelayTime::create(kLetterHold - step),
                CCActionWidget::FadeWidget(kLetterFadeOut, letter, 1, 0),
                CCSetActive::create(&letter->object(), false),
            }));
    }

    ui::Widget* mask = lvupMaskSprite.get();
    if (mask) mask->setAlpha(0);
    // Without a mask this is a plain wait of the same length, so the sequence below keeps its
    // shape and timing.
    const auto fade = [mask](float from, float to) -> Action {
        return mask ? Action(CCActionWidget::FadeWidget(kHeroineMoveTime, mask, from, to))
                    : Action(CCDelayTime::create(kHeroineMoveTime));
    };
    // The heroine enters from 720 to the left, rests at her origin and leaves 720 to the right,
    // while the mask fades in and out beside her.
    girl->transform().setLocalPosition(lvupGirlOrigin - eng::Vec3(kHeroineSlide, 0, 0));
    // This sequence is the master clock: 0.5 + 2 + 0.5 = 3 seconds, longer than the 2.3 seconds of
    // a letter. It may therefore switch off the whole level-up object at its end without cutting
    // the caption short. The callback comes last, when isLevelUpShowing is false again.
    CocosAction::RunAction(
        girl,
        CCSequence::create({
            CCSpawn::create({fade(0, lvupMaskAlpha),
                             CCEaseBackOut::create(CCMoveTo::create(kHeroineMoveTime, lvupGirlOrigin))}),
            CCDelayTime::create(kHeroineHold),
            CCSpawn::create({fade(lvupMaskAlpha, 0), CCEaseBackIn::create(CCMoveBy::create(
                                                         kHeroineMoveTime, {kHeroineSlide, 0, 0}))}),
            CCSetActive::create(girl, false),
            CCSetActive::create(levelUpObj.get(), false),
            CCCallFunc::create(listener, callback),
        }));
}

// ---- header and sounds ----

void MenuResult::updateExpUI() {
    // The hub is looked up at the moment of use, and without one there is no header to update.
    if (GameMenu* hub = GameMenu::Instance()) hub->resetExpLabel();
}

void MenuResult::updateCoinUI() {
    if (GameMenu* hub = GameMenu::Instance()) hub->resetCoinLabel(false);
}

// The panel's final call, made after its last phase or after a failed upload. From here on
// checkNext and the back key can leave the results.
void MenuResult::notifyStateToNormal() {
    if (GameMenu* hub = GameMenu::Instance()) hub->resetValueLabel();
    animatingState = STATE_NONE;
    Networking::ShowInterstitialAd();
}

// Looks the banner texts up again from the keys clearAnimation stored, then passes the request
// down by name so that the panel renews its own captions.
void MenuResult::refreshValue() {
    if (ui::Label* label = clearTitleLabel.get()) label->setText(sys().getText(titleKeySuccessStamp));
    if (ui::Label* label = clearFailedTitleLabel.get()) label->setText(sys().getText(titleKeyFailedStamp));
    object().broadcastMessage("onResultRefreshValue");
}

void MenuResult::playSFX(std::string key) { GAudio::playSFX(key); }

void MenuResult::playLoopSFX(std::string key) { GAudio::playSFX(key, true); }

// ---- the panels' count phases ----

void MenuResult::RunCountPhase(GLevel& panel, int tag, float delay, std::vector<Step> steps,
                               const std::string& next) {
    // The sound is played through the parent menu, since playLoopSFX is bound there and not on the
    // panel.
    auto* menu = dynamic_cast<MenuResult*>(panel.Parent());
    std::vector<Step> phase;
    if (delay > 0) phase.push_back(CCDelayTime::create(delay));
    phase.push_back(
        CCCallFunc::create(menu ? &menu->object() : nullptr, "playLoopSFX", std::string(kCountLoop)));
    // The loop starts after the delay and inside the sequence, so a phase skipped during its delay
    // never starts the sound.
    for (Step& step : steps) phase.push_back(std::move(step));
    phase.push_back(CCCallFunc::create(&panel.object(), next));
    Step sequence = CCSequence::create(phase);
    // The tag covers the whole sequence, closing call included. After StopCountPhase `next` will
    // not come, so whoever skips must call the end method itself, as
    // ResultRankedPanel::onFullScreenTouched does.
    sequence->setTag(tag);
    CocosAction::RunAction(&panel.object(), sequence);
}

MenuResult::Step MenuResult::CountLabel(float time, ui::Label* label, int from, int to) {
    // The wait keeps the phase as long as it would be with the label, so a missing label doesn't
    // bring `next` forward.
    if (!label) return CCDelayTime::create(time);
    return CCActionWidget::TweenLabelText(time, label, from, to);
}

void MenuResult::StopCountPhase(GLevel& panel, int tag) {
    StopCountLoop();
    CocosAction::StopActionByTag(&panel.object(), tag);
}

void MenuResult::StopCountLoop() { GAudio::stopLoopSFX(kCountLoop); }

// ---- ranking excerpt ----

void MenuResult::ResetRanking(const RankRow& previous, const RankRow& self, const RankRow& next,
                              eng::Vec3 previousOrigin, eng::Vec3 selfOrigin, eng::Vec3 nextOrigin,
                              const std::string& selfValue, bool isTime) {
    const GameSystem& s = sys();
    const int rank = s.gameRanking;
    const auto& ahead = s.gameRankingPrevious;
    const auto& behind = s.gameRankingNext;
    const auto player = [&](eng::Vec3 slot) {
        place(self, slot);
        fillRow(self, rank, Networking::GetPlayerName(), rankValue(selfValue, isTime));
    };
    // No rank yet: the rows return to their own slots and show placeholders.
    if (rank <= 0) {
        entryRow(previous, previousOrigin, {}, 0, 0, isTime);
        entryRow(self, selfOrigin, {}, 0, 0, isTime);
        entryRow(next, nextOrigin, {}, 0, 0, isTime);
    } else if (rank == 1) {
        // The leader has nobody ahead, so the player takes the top slot, `next` moves to the
        // middle as rank 2 and `previous` drops to the bottom as rank 3.
        player(previousOrigin);
        entryRow(next, selfOrigin, behind, 0, rank + 1, isTime);
        entryRow(previous, nextOrigin, behind, 1, rank + 2, isTime);
    } else if (!behind.empty()) {
        entryRow(previous, previousOrigin, ahead, 0, rank - 1, isTime);
        player(selfOrigin);
        entryRow(next, nextOrigin, behind, 0, rank + 1, isTime);
    } else if (ahead.size() == 1) {
        entryRow(previous, previousOrigin, ahead, 0, rank - 1, isTime);
        player(selfOrigin);
        entryRow(next, nextOrigin, behind, 0, rank + 1, isTime); // nobody behind: the placeholder
    } else {
        // Last place with two players ahead: at rank 10 the slots show ranks 8, 9 and 10, and the
        // row named `next` holds rank 8 at the top.
        entryRow(next, previousOrigin, ahead, 1, rank - 2, isTime);
        entryRow(previous, selfOrigin, ahead, 0, rank - 1, isTime);
        player(nextOrigin);
    }
}
