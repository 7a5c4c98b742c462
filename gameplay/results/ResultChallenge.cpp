/*
 * Supplies the score side of a ranked result panel; the order of the phases comes from
 * ResultRankedPanel, which calls these overrides. It uploads the game's score, counts up score,
 * level bonus and best score from zero, then moves the bonus into the total. The numbers are read
 * from GameSystem when needed and not stored here, so the counting and skipping paths draw on the
 * same source.
 */
#include "gameplay/results/ResultChallenge.h"

#include "actions/CCSpawn.h"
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

} // namespace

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

// The score is kept as text; the cast drops a fractional part.
int ResultChallenge::scoreOfGame() { return static_cast<int>(GameRules::ParseNumber(sys().gameScoreStamp)); }

// The answer comes back by name to onUploadScoreEnd, bound in the base class; the counting doesn't
// begin before it.
void ResultChallenge::upload() { Networking::EndChallenge(scoreOfGame(), &object(), "onUploadScoreEnd"); }

void ResultChallenge::resetValueLabels() {
    for (const auto* l : {&totalScoreLabel, &levelScoreLabel, &bestScoreLabel}) setText(*l, "0");
    // Integer division: level 7 shows as 3%.
    setText(levelBonusLabel, std::to_string(sys().level() / 2) + "%");
}

void ResultChallenge::refreshCaptions() {
    setText(scoreNameLabel, sys().getText("TEXT_CLEAR_SCORE"));
    setText(levelBonusNameLabel, sys().getText("TEXT_CLEAR_LEVEL_BONUS"));
    setText(bestScoreNameLabel, sys().getText("TEXT_CLEAR_BEST_SCORE"));
}

// The base class runs these side by side, so they share one duration and end together.
std::vector<ResultRankedPanel::Action> ResultChallenge::baseCounts(float time) {
    return {MenuResult::CountLabel(time, totalScoreLabel.get(), 0, scoreOfGame()),
            MenuResult::CountLabel(time, levelScoreLabel.get(), 0, sys().gameLevelBonus),
            MenuResult::CountLabel(time, bestScoreLabel.get(), 0, sys().gameBestScore)};
}

// Must write the same end values as baseCounts, since a skip jumps here from the middle of the
// count.
void ResultChallenge::showBaseFinal() {
    setText(totalScoreLabel, std::to_string(scoreOfGame()));
    setText(levelScoreLabel, std::to_string(sys().gameLevelBonus));
    setText(bestScoreLabel, std::to_string(sys().gameBestScore));
}

// Entries may be null; the base class checks for that before using them.
std::vector<eng::Object*> ResultChallenge::particles() const {
    return {scoreEffectParticle.get(), scoreGetParticle01.get(), scoreGetParticle02.get()};
}

// The order matters: the base class pairs these rows by index with the stored slot positions, top
// to bottom.
std::vector<MenuResult::RankRow> ResultChallenge::rankRows() const {
    return {previousContent.row(), selfContent.row(), nextContent.row()};
}

// The excerpt shows the player's best score, which can differ from the score of the game just
// played.
std::string ResultChallenge::rankingValue() const { return std::to_string(sys().gameCurrentBestScore); }

// The level bonus folds into the total; without a bonus the total shows the final score at once.
void ResultChallenge::startTotalPhase() {
    animatingState = STATE_TOTAL_SCORE;
    const int bonus = sys().gameLevelBonus;
    // With no bonus the count takes no time, but the phase still runs with its delay and closing
    // call, so the flow after it is the same.
    const float time = bonus > 0 ? kTotalCountTime : 0;
    std::vector<Action> together{
        MenuResult::CountLabel(time, totalScoreLabel.get(), scoreOfGame(), sys().gameFinalScore)};
    // Runs beside the total: with a bonus of 50 the bonus label falls from 50 to 0 while the total
    // climbs to the final score.
    if (bonus > 0)
        together.push_back(MenuResult::CountLabel(kTotalCountTime, levelScoreLabel.get(), bonus, 0));
    MenuResult::RunCountPhase(*this, STATE_TOTAL_SCORE, kPhaseDelay, {CCSpawn::create(together)},
                              "onTotalScoreAnimateEnd");
}

// Stops the tagged phase before writing, or the running count would overwrite the final numbers.
// The caller goes on to onTotalScoreAnimateEnd.
void ResultChallenge::skipTotalPhase() {
    MenuResult::StopCountPhase(*this, STATE_TOTAL_SCORE);
    setText(totalScoreLabel, std::to_string(sys().gameFinalScore));
    setText(levelScoreLabel, "0");
}
