#include "gameplay/results/ResultChallenge.h"

#include "actions/CCActionWidget.h"
#include "actions/CCDelayTime.h"
#include "actions/CCSpawn.h"
#include "actions/CocosAction.h"
#include "core/GameRules.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Label.h"

namespace {

constexpr float kPhaseDelay = 0.5f;
constexpr float kTotalCountTime = 1;

GameSystem& sys() { return *GameSystem::Sys(); }

void setText(const eng::Ref<ui::Label>& label, const std::string& text) {
    if (label) label->setText(text);
}

std::shared_ptr<CCFiniteTimeAction> countUp(float time, const eng::Ref<ui::Label>& label, int from, int to) {
    if (!label) return CCDelayTime::create(time);
    return CCActionWidget::TweenLabelText(time, label.get(), from, to);
}


MenuResult::RankRow rankRow(const ResultChallenge::RankContent& row) {
    return {row.contentObj.get(), row.lineObj.get(), row.rankLabel.get(), row.nameLabel.get(),
            row.scoreLable.get()};
}

} // namespace

void ResultChallenge::RankContent::visitFields(eng::FieldVisitor& v) {
    constexpr auto R = eng::FieldVisitor::Required;
    v("contentObj", contentObj, R);
    v("lineObj", lineObj, R);
    v("rankLabel", rankLabel, R);
    v("nameLabel", nameLabel, R);
    v("scoreLable", scoreLable, R);
}

void ResultChallenge::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("totalScoreLabel", totalScoreLabel, R);
    v("levelScoreLabel", levelScoreLabel, R);
    v("bestScoreLabel", bestScoreLabel, R);
    v("levelBonusLabel", levelBonusLabel, R);
    v("scoreNameLabel", scoreNameLabel, R);
    v("levelBonusNameLabel", levelBonusNameLabel, R);
    v("bestScoreNameLabel", bestScoreNameLabel, R);
    v("scoreEffectParticle", scoreEffectParticle, R);
    v("scoreGetParticle01", scoreGetParticle01, R);
    v("scoreGetParticle02", scoreGetParticle02, R);
    v("previousContent", previousContent);
    v("selfContent", selfContent);
    v("nextContent", nextContent);
}

int ResultChallenge::scoreOfGame() { return static_cast<int>(GameRules::ParseNumber(sys().gameScoreStamp)); }

void ResultChallenge::upload() { Networking::EndChallenge(scoreOfGame(), &object(), "onUploadScoreEnd"); }

void ResultChallenge::resetValueLabels() {
    for (const auto* l : {&totalScoreLabel, &levelScoreLabel, &bestScoreLabel}) setText(*l, "0");
    setText(levelBonusLabel, std::to_string(sys().level() / 2) + "%");
}

void ResultChallenge::refreshCaptions() {
    setText(scoreNameLabel, sys().getText("TEXT_CLEAR_SCORE"));
    setText(levelBonusNameLabel, sys().getText("TEXT_CLEAR_LEVEL_BONUS"));
    setText(bestScoreNameLabel, sys().getText("TEXT_CLEAR_BEST_SCORE"));
}

std::vector<ResultRankedPanel::Action> ResultChallenge::baseCounts(float time) {
    return {countUp(time, totalScoreLabel, 0, scoreOfGame()),
            countUp(time, levelScoreLabel, 0, sys().gameLevelBonus),
            countUp(time, bestScoreLabel, 0, sys().gameBestScore)};
}

void ResultChallenge::showBaseFinal() {
    setText(totalScoreLabel, std::to_string(scoreOfGame()));
    setText(levelScoreLabel, std::to_string(sys().gameLevelBonus));
    setText(bestScoreLabel, std::to_string(sys().gameBestScore));
}

std::vector<eng::Object*> ResultChallenge::particles() const {
    return {scoreEffectParticle.get(), scoreGetParticle01.get(), scoreGetParticle02.get()};
}

std::vector<MenuResult::RankRow> ResultChallenge::rankRows() const {
    return {rankRow(previousContent), rankRow(selfContent), rankRow(nextContent)};
}

std::string ResultChallenge::rankingValue() const { return std::to_string(sys().gameCurrentBestScore); }

// The level bonus folds into the total; without a bonus the total shows the final score at once.
void ResultChallenge::startTotalPhase() {
    animatingState = STATE_TOTAL_SCORE;
    const int bonus = sys().gameLevelBonus;
    const float time = bonus > 0 ? kTotalCountTime : 0;
    std::vector<Action> together{countUp(time, totalScoreLabel, scoreOfGame(), sys().gameFinalScore)};
    if (bonus > 0) together.push_back(countUp(kTotalCountTime, levelScoreLabel, bonus, 0));
    runPhase(STATE_TOTAL_SCORE, kPhaseDelay, CCSpawn::create(together), "onTotalScoreAnimateEnd");
}

void ResultChallenge::skipTotalPhase() {
    stopLoop();
    CocosAction::StopActionByTag(&object(), STATE_TOTAL_SCORE);
    setText(totalScoreLabel, std::to_string(sys().gameFinalScore));
    setText(levelScoreLabel, "0");
}
