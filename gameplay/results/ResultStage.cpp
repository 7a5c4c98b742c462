/*
 * Runs the end of a stage as a chain of callbacks passed by name: upload, guide, base count, bonus
 * fold, stars, title, reward and the return to the menu. animatingState tells which step is
 * running, and a tap acts only in the three counting states. Labels are display only; the numbers
 * are read from GameSystem at each step. After the upload the account is wound back by the gain,
 * and the reward phase pours that same gain in again. A counting phase goes on through its end
 * callback, whether its time ran out or a tap cut it short.
 */
#include "gameplay/results/ResultStage.h"

#include "actions/CCActionTween.h"
#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseBack.h"
#include "actions/CCScaleTo.h"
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
#include "engine/ui/Sprite.h"
#include "gameplay/GuidesInfo.h"
#include "gameplay/results/MenuResult.h"

#include <algorithm>
#include <array>

namespace {

using Action = std::shared_ptr<CCFiniteTimeAction>;

constexpr float kPhaseDelay = 0.5f;
constexpr float kBaseCountTime = 2;
constexpr float kBonusCountTime = 1;
constexpr float kRewardCountTime = 3;
constexpr float kStarScaleTime = 0.5f;
constexpr float kStarParticleDelay = 0.1f;
constexpr std::array<float, 3> kStarDelay = {0, 0.4f, 0.8f};
// Each entry after the first is the last star's delay plus kStarScaleTime, as 0.8 + 0.5 = 1.3 for
// three stars. Change these together, or the title comes too early or too late.
constexpr std::array<float, 4> kStarsEnd = {0, 0.5f, 0.9f, 1.3f}; // by the number of stars
// Used for the caption only; the points themselves come from gameItemBonus.
constexpr int kItemBonusRate = 10;
constexpr int kPotionLevelCap = 100;

GameSystem& sys() { return *GameSystem::Sys(); }

// Parses the stamp on each call and drops any fraction. The upload, the first count and the start
// of the fold all use it, so they agree on the score.
int scoreOfGame() { return static_cast<int>(GameRules::ParseNumber(sys().gameScoreStamp)); }

void setText(const eng::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

void setShown(const eng::Ref<eng::Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

std::string percentText(int percent) { return std::to_string(percent) + "%"; }

} // namespace

// The upload, the guide, the actions and invoke are handed these names as strings, so a renamed
// handler must be changed there as well.
void ResultStage::bindMethods(eng::ClassInfo& c) {
    c.bind("onUploadScoreEnd", &ResultStage::onUploadScoreEnd);
    c.bind("onResultRefreshValue", &ResultStage::onResultRefreshValue);
    c.bind("onFullScreenTouched", &ResultStage::onFullScreenTouched);
    c.bind("onGuidesInfoEnd", &ResultStage::onGuidesInfoEnd);
    c.bind("onGaugeCountStart", &ResultStage::onGaugeCountStart);
    c.bind("onBaseScoreAnimateEnd", &ResultStage::onBaseScoreAnimateEnd);
    c.bind("onTotalScoreAnimateEnd", &ResultStage::onTotalScoreAnimateEnd);
    c.bind("onStarAnimateEnd", &ResultStage::onStarAnimateEnd);
    c.bind("onTitleAnimateEnd", &ResultStage::onTitleAnimateEnd);
    c.bind("onRewardAnimateEnd", &ResultStage::onRewardAnimateEnd);
    c.bind("onLevelUpAnimateEnd", &ResultStage::onLevelUpAnimateEnd);
    c.bind("onResultAnimateEnd", &ResultStage::onResultAnimateEnd);
    c.bind("onUpdateExp", &ResultStage::onUpdateExp);
    c.bind("onUpdateCoin", &ResultStage::onUpdateCoin);
}

void ResultStage::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("star01Obj", star01Obj, R);
    v("star02Obj", star02Obj, R);
    v("star03Obj", star03Obj, R);
    v("star01Particle", star01Particle, R);
    v("star02Particle", star02Particle, R);
    v("star03Particle", star03Particle, R);
    v("totalScoreLabel", totalScoreLabel, R);
    v("levelScoreLabel", levelScoreLabel, R);
    v("timeScoreLabel", timeScoreLabel, R);
    v("itemScoreLabel", itemScoreLabel, R);
    v("bestScoreLabel", bestScoreLabel, R);
    v("expLabel", expLabel, R);
    v("coinLabel", coinLabel, R);
    v("levelBonusLabel", levelBonusLabel, R);
    v("timeBonusLabel", timeBonusLabel, R);
    v("itemBonusLabel", itemBonusLabel, R);
    v("scoreNameLabel", scoreNameLabel, R);
    v("levelBonusNameLabel", levelBonusNameLabel, R);
    v("timeBonusNameLabel", timeBonusNameLabel, R);
    v("itemBonusNameLabel", itemBonusNameLabel, R);
    v("bestScoreNameLabel", bestScoreNameLabel, R);
    v("sylaExpPotionObj", sylaExpPotionObj, R);
    v("sylaExpPercentLabel", sylaExpPercentLabel, R);
    v("sylaExpSprite", sylaExpSprite, R);
    v("sylaExpEffectObj", sylaExpEffectObj, R);
    v("sylaExpEffectParticle", sylaExpEffectParticle, R);
}

// Null when the parent is missing or is not a MenuResult, so callers test the result before using
// it.
MenuResult* ResultStage::menu() const { return dynamic_cast<MenuResult*>(Parent()); }

// The clamp keeps the count a valid index into kStarsEnd and a valid bound for the three-element
// star arrays.
int ResultStage::starCount() const { return std::clamp(sys().gameStars, 0, 3); }

// The heroine gauge in percent of the capacity at the player's level.
int ResultStage::gaugePercent() const {
    const int capacity = sys().GetSylaGageMax();
    // The product is taken in 64 bits so that a large gauge times 100 cannot overflow an int.
    // Division rounds down for a positive gauge: 299 of 300 gives 99, so the glow waits for a
    // really full gauge. Values above 100 are possible, and a capacity of zero gives 0.
    return capacity > 0 ? static_cast<int>(static_cast<std::int64_t>(sys().gameSylaGage) * 100 / capacity)
                        : 0;
}

// ---- hooks ----

void ResultStage::onLevelInitialize() {
    for (const auto* o :
         {&star01Obj, &star02Obj, &star03Obj, &star01Particle, &star02Particle, &star03Particle})
        setShown(*o, false);
    for (const auto* l : {&totalScoreLabel, &levelScoreLabel, &timeScoreLabel, &itemScoreLabel,
                          &bestScoreLabel, &expLabel, &coinLabel})
        setText(*l, "0");
    // Integer division, so level 7 shows 3%.
    setText(levelBonusLabel, percentText(sys().level() / 2));
    setText(timeBonusLabel, percentText(static_cast<int>(GameRules::ParseNumber(sys().gameTimeLeftStamp))));
    setText(itemBonusLabel, percentText(kItemBonusRate));
    setShown(sylaExpPotionObj, sys().gameSylaLevel < kPotionLevelCap);
    // Kept as the starting point of the gauge count. onGuidesInfoEnd reads the gauge again for the
    // end point, so a change in between is what the player sees moving.
    sylaExpStamp = gaugePercent();
    if (sylaExpSprite) sylaExpSprite->setFillAmount(static_cast<float>(sylaExpStamp) / 100);
    setText(sylaExpPercentLabel, percentText(sylaExpStamp));
    setShown(sylaExpEffectObj, sylaExpStamp >= 100);
    setShown(sylaExpEffectParticle, false);
}

void ResultStage::onLevelAdded() {
    // Set before the upload goes out, so taps do nothing while the answer is awaited.
    animatingState = STATE_ANIMATING;
    object().setActive(true);
    onResultRefreshValue();
    const GameSystem& s = sys();
    Networking::EndStage(scoreOfGame(), s.gameAllComboStamp, s.gameAllCorrectStamp, s.gameAllAnsweredStamp,
                         GameRules::ParseNumber(s.gameTimeLeftStamp), &object(), "onUploadScoreEnd");
}

// Touches captions only, so it can run in the middle of a count without disturbing the numbers.
void ResultStage::onResultRefreshValue() {
    const GameSystem& s = sys();
    setText(scoreNameLabel, s.getText("TEXT_CLEAR_SCORE"));
    setText(levelBonusNameLabel, s.getText("TEXT_CLEAR_LEVEL_BONUS"));
    setText(timeBonusNameLabel, s.getText("TEXT_CLEAR_TIME_BONUS"));
    setText(itemBonusNameLabel, s.getText("TEXT_CLEAR_ITEM_BONUS"));
    setText(bestScoreNameLabel, s.getText("TEXT_CLEAR_BEST_SCORE"));
}

// ---- upload ----

void ResultStage::onUploadScoreEnd(bool success) {
    MenuResult* results = menu();
    if (!success) {
        // A failed upload ends the panel here: no counts, no reward, no change to the account, and
        // the menu is usable again.
        animatingState = STATE_NONE;
        if (results) results->notifyStateToNormal();
        return;
    }
    GameSystem& s = sys();
    // With 30 stages this holds only for currentLevel 29, and only if at least one star was won.
    if (s.GetTotalStageCount() == s.currentLevel + 1 && s.gameStars > 0) s.hasNewStage(true);
    // The answer raised the account already; the reward phase pours the gain in again. The level stops at
    // 1, where no experience total is below, whatever the experience wound back to.
    s.coin(s.coin() - s.gameCoin);
    // Experience must go back before the level, because the loop compares against it. Say
    // GetMaxExp(1) is 100 and GetMaxExp(2) is 300: at level 3 with 350 experience and a gain of
    // 100, 250 is left and the level drops to 2.
    s.exp(s.exp() - s.gameExp);
    while (s.level() > 1 && s.exp() < GameSystem::GetMaxExp(s.level() - 1)) s.level(s.level() - 1);
    animatingState = STATE_ANIMATING;
    GuidesInfo::StartGuide(GuidesInfo::StageResult, &object(), "onGuidesInfoEnd");
}

// ---- phase 2: the base score ----

void ResultStage::onGuidesInfoEnd() {
    animatingState = STATE_BASE_SCORE;
    const GameSystem& s = sys();
    const int percent = gaugePercent();
    // Lighting a full gauge here makes onGaugeCountStart find the glow already on, so it adds no
    // burst.
    if (percent >= 100) setShown(sylaExpEffectObj, true);
    std::vector<Action> counts{
        MenuResult::CountLabel(kBaseCountTime, totalScoreLabel.get(), 0, scoreOfGame()),
        MenuResult::CountLabel(kBaseCountTime, levelScoreLabel.get(), 0, s.gameLevelBonus),
        MenuResult::CountLabel(kBaseCountTime, timeScoreLabel.get(), 0, s.gameTimeBonus),
        MenuResult::CountLabel(kBaseCountTime, itemScoreLabel.get(), 0, s.gameItemBonus),
        MenuResult::CountLabel(kBaseCountTime, bestScoreLabel.get(), 0, s.gameBestScore),
        MenuResult::CountLabel(kBaseCountTime, expLabel.get(), 0, s.gameExp),
        MenuResult::CountLabel(kBaseCountTime, coinLabel.get(), 0, s.gameCoin),
    };
    // Text and fill move over the same span, for example from 40% to 55% and from 0.4 to 0.55.
    if (sylaExpPercentLabel)
        counts.push_back(CCActionWidget::TweenLabelText(kBaseCountTime, sylaExpPercentLabel.get(), "num%",
                                                        "num", sylaExpStamp, percent));
    if (sylaExpSprite)
        counts.push_back(CCActionWidget::TweenSpriteFill(kBaseCountTime, sylaExpSprite.get(),
                                                         static_cast<float>(sylaExpStamp) / 100,
                                                         static_cast<float>(percent) / 100));
    // The counts are spawned together, so they take kBaseCountTime as a whole and not one after
    // another.
    MenuResult::RunCountPhase(*this, STATE_BASE_SCORE, kPhaseDelay,
                              {CCCallFunc::create(&object(), "onGaugeCountStart"), CCSpawn::create(counts)},
                              "onBaseScoreAnimateEnd");
}

// The gauge's glow as the count begins: the burst only for a gain that lights it anew.
void ResultStage::onGaugeCountStart() {
    // Read before anything is switched, since both decisions below depend on the earlier state.
    // With the glow off, a gain brings burst and glow, and no gain brings neither.
    const bool effectShown = sylaExpEffectObj && sylaExpEffectObj->activeSelf();
    const bool gained = sys().gameSylaGageGain > 0;
    if (!effectShown && gained) setShown(sylaExpEffectParticle, true);
    setShown(sylaExpEffectObj, effectShown || gained);
}

// Puts out a glow that was lit only for the gain: at 60 percent it goes off, at 100 it stays.
void ResultStage::showGaugeEnd(int percent) {
    setShown(sylaExpEffectParticle, false);
    setShown(sylaExpEffectObj, percent >= 100);
}

// ---- phase 3: the bonuses fold into the total ----

void ResultStage::onBaseScoreAnimateEnd() {
    // Reached both when the count runs out and from a tap, so the loop and the gauge effects are
    // settled here for both ways.
    MenuResult::StopCountLoop();
    showGaugeEnd(gaugePercent());
    animatingState = STATE_TOTAL_SCORE;
    const GameSystem& s = sys();
    std::vector<Action> countDowns;
    const std::array<std::pair<const eng::Ref<ui::Label>*, int>, 3> bonuses{
        {{&levelScoreLabel, s.gameLevelBonus},
         {&timeScoreLabel, s.gameTimeBonus},
         {&itemScoreLabel, s.gameItemBonus}}};
    // A bonus of zero is left out, so the player does not wait a second for a label that would not
    // move.
    for (const auto& [label, bonus] : bonuses)
        if (bonus > 0) countDowns.push_back(MenuResult::CountLabel(kBonusCountTime, label->get(), bonus, 0));
    // The total takes as long as all the countdowns in a row. Bonuses of 500, 0 and 200 give two
    // countdowns and 2 seconds, so the total arrives just as the last bonus reaches 0.
    const float total = kBonusCountTime * static_cast<float>(countDowns.size());
    // The end value is gameFinalScore as stored, not a sum made here.
    std::vector<Action> together{
        MenuResult::CountLabel(total, totalScoreLabel.get(), scoreOfGame(), s.gameFinalScore)};
    // The bonuses empty one after another beside the rising total. Without any there is no
    // sequence to add, and the total count has a length of 0.
    if (!countDowns.empty()) together.push_back(CCSequence::create(countDowns));
    MenuResult::RunCountPhase(*this, STATE_TOTAL_SCORE, kPhaseDelay, {CCSpawn::create(together)},
                              "onTotalScoreAnimateEnd");
}

// ---- stars and title ----

void ResultStage::onTotalScoreAnimateEnd() {
    MenuResult::StopCountLoop();
    // Taps are ignored from here until the reward phase, so stars and title play in full.
    animatingState = STATE_ANIMATING;
    const int stars = starCount();
    const std::array<eng::Object*, 3> starObjs{star01Obj.get(), star02Obj.get(), star03Obj.get()};
    const std::array<eng::Object*, 3> particles{star01Particle.get(), star02Particle.get(),
                                                star03Particle.get()};
    MenuResult* results = menu();
    for (int k = 0; k < stars; ++k) {
        eng::Object* star = starObjs[static_cast<size_t>(k)];
        // A star that is not set is passed over, but its time slot stays, because the end time
        // depends on the number of stars alone.
        if (!star) continue;
        eng::Object* particle = particles[static_cast<size_t>(k)];
        // Scaled to nothing first, so that the star grows from zero once the sequence activates
        // it.
        star->transform().setLocalScale({0, 0, 0});
        // The empty delay takes the particle's place, so the sequence below has two valid steps
        // either way.
        Action particleIn =
            particle ? Action(CCSetActive::create(particle, true)) : Action(CCDelayTime::create(0));
        // The second star waits 0.4 seconds, appears with its sound and is full size at 0.9, with
        // its particles starting at 0.5.
        CocosAction::RunAction(
            star,
            CCSequence::create({
                CCDelayTime::create(kStarDelay[static_cast<size_t>(k)]),
                CCSetActive::create(star, true),
                CCCallFunc::create(results ? &results->object() : nullptr, "playSFX",
                                   std::string("Sound/decision4")),
                CCSpawn::create({CCEaseBackOut::create(CCScaleTo::create(kStarScaleTime, 1)),
                                 CCSequence::create({CCDelayTime::create(kStarParticleDelay), particleIn})}),
            }));
    }
    // Runs for zero stars too, with no delay, so a failed stage still gets its title.
    invoke("onStarAnimateEnd", kStarsEnd[static_cast<size_t>(stars)]);
}

void ResultStage::onStarAnimateEnd() {
    const bool cleared = starCount() > 0;
    if (MenuResult* results = menu())
        results->clearAnimation(cleared, cleared ? "TEXT_CLEAR_SUCCESS" : "TEXT_CLEAR_FAILED", &object(),
                                "onTitleAnimateEnd");
}

// ---- the reward ----

void ResultStage::onTitleAnimateEnd() {
    MenuResult::StopCountLoop();
    // Without a star there is no reward phase. The state test keeps a late callback from ending
    // the panel a second time.
    if (starCount() == 0) {
        if (animatingState == STATE_ANIMATING) onResultAnimateEnd();
        return;
    }
    GameSystem& s = sys();
    animatingState = STATE_REWARD;
    // The account before the reward. The tweens start from these values, and a tap computes the
    // final amounts from them.
    expStamp = s.exp();
    levelStamp = s.level();
    coinStamp = s.coin();
    levelUpFlag = false;
    eng::Object* self = &object();
    // Sends the running account value to the receiver: 1200 with a gain of 300 goes from 1200 to
    // 1500 while the label beside it counts 300 down to 0.
    const auto pour = [self](const char* receiver, int from, int gain) -> Action {
        return CCActionTween::create(kRewardCountTime, self, receiver, static_cast<float>(from),
                                     static_cast<float>(from) + static_cast<float>(gain), false);
    };
    MenuResult::RunCountPhase(
        *this, STATE_REWARD, 0,
        {CCSpawn::create({MenuResult::CountLabel(kRewardCountTime, expLabel.get(), s.gameExp, 0),
                          pour("onUpdateExp", expStamp, s.gameExp),
                          MenuResult::CountLabel(kRewardCountTime, coinLabel.get(), s.gameCoin, 0),
                          pour("onUpdateCoin", coinStamp, s.gameCoin)})},
        "onRewardAnimateEnd");
}

void ResultStage::onUpdateExp(float value) {
    // The value is the whole experience so far, not a step, so uneven or dropped frames lose
    // nothing.
    sys().exp(static_cast<int>(value));
    // One frame can cross more than one level.
    gainLevels();
    if (MenuResult* results = menu()) results->updateExpUI();
}

void ResultStage::onUpdateCoin(float value) {
    sys().coin(static_cast<int>(value));
    if (MenuResult* results = menu()) results->updateCoinUI();
}

// Gains at most one level per call and says whether it did. levelUpFlag lets only the first
// level-up of a reward start the animation, so three levels gained still show it once.
bool ResultStage::checkLevelUp() {
    GameSystem& s = sys();
    if (s.exp() < s.nextExp()) return false;
    s.level(s.level() + 1);
    if (!levelUpFlag)
        if (MenuResult* results = menu()) results->levelUpAnimation(&object(), "onLevelUpAnimateEnd");
    levelUpFlag = true;
    return true;
}

void ResultStage::gainLevels() {
    // Ends when experience is below nextExp, so that threshold must outgrow the experience as the
    // level rises.
    while (checkLevelUp()) {
    }
}

void ResultStage::onRewardAnimateEnd() {
    MenuResult* results = menu();
    // A level-up animation that is over already will not call back any more.
    if (!levelUpFlag || !results || !results->isLevelUpShowing()) {
        onResultAnimateEnd();
        return;
    }
    MenuResult::StopCountLoop();
    // The level-up animation is still showing, so the end is left to onLevelUpAnimateEnd, which
    // acts only in this state.
    animatingState = STATE_ANIMATING;
}

void ResultStage::onLevelUpAnimateEnd() {
    // If the animation ends while the reward is still counting, nothing happens here, and
    // onRewardAnimateEnd finishes the panel instead. One of the two does it, not both.
    if (animatingState == STATE_ANIMATING) onResultAnimateEnd();
}

void ResultStage::onResultAnimateEnd() {
    MenuResult::StopCountLoop();
    // With no state active, later taps and a late title callback have no effect.
    animatingState = STATE_NONE;
    if (MenuResult* results = menu()) results->notifyStateToNormal();
    GuidesInfo::StartGuide(GuidesInfo::BackMain, nullptr, "");
}

// ---- skip ----

void ResultStage::onFullScreenTouched() {
    const GameSystem& s = sys();
    switch (animatingState) {
    case STATE_BASE_SCORE: {
        // The phase is stopped before the final values are written, so that a running count does
        // not write over them. The end handler is then called directly in place of the phase's own
        // callback.
        MenuResult::StopCountPhase(*this, STATE_BASE_SCORE);
        setText(totalScoreLabel, std::to_string(scoreOfGame()));
        setText(levelScoreLabel, std::to_string(s.gameLevelBonus));
        setText(timeScoreLabel, std::to_string(s.gameTimeBonus));
        setText(itemScoreLabel, std::to_string(s.gameItemBonus));
        setText(bestScoreLabel, std::to_string(s.gameBestScore));
        setText(expLabel, std::to_string(s.gameExp));
        setText(coinLabel, std::to_string(s.gameCoin));
        const int percent = gaugePercent();
        setText(sylaExpPercentLabel, percentText(percent));
        if (sylaExpSprite) sylaExpSprite->setFillAmount(static_cast<float>(percent) / 100);
        onBaseScoreAnimateEnd();
        break;
    }
    case STATE_TOTAL_SCORE:
        MenuResult::StopCountPhase(*this, STATE_TOTAL_SCORE);
        setText(totalScoreLabel, std::to_string(s.gameFinalScore));
        for (const auto* l : {&levelScoreLabel, &timeScoreLabel, &itemScoreLabel}) setText(*l, "0");
        onTotalScoreAnimateEnd();
        break;
    case STATE_REWARD: {
        MenuResult::StopCountPhase(*this, STATE_REWARD);
        GameSystem& g = sys();
        // Built on the stamps, as the tweens have already paid in a part. With a stamp of 1200, a
        // gain of 300 and a tap at 1350, the result is 1500 and not 1650.
        g.coin(coinStamp + g.gameCoin);
        g.exp(expStamp + g.gameExp);
        // Levels are climbed again from the start against the final experience. levelUpFlag is
        // kept, so an animation already started is not started twice.
        g.level(levelStamp);
        gainLevels();
        setText(expLabel, "0");
        setText(coinLabel, "0");
        if (MenuResult* results = menu()) {
            results->updateExpUI();
            results->updateCoinUI();
        }
        // Still waits for a level-up animation that is showing; the tap skips the counting only.
        onRewardAnimateEnd();
        break;
    }
    default:
        break;
    }
}
