/*
 * Adds a time line to the challenge panel. Apart from the upload, each override runs the parent's
 * version first and then handles the time label, so both are reset, counted and skipped together.
 */
#include "gameplay/results/ResultSurvival.h"

#include "core/GameRules.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Label.h"

namespace {

GameSystem& sys() { return *GameSystem::Sys(); }

// Feeds both the count and the final text, so a tap ends on the same time as the full count.
float spentSeconds() { return GameRules::ParseNumber(sys().gameTimeLeftStamp); }

} // namespace

void ResultSurvival::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("timeSpentNameLabel", timeSpentNameLabel, R);
    v("timeSpentLabel", timeSpentLabel, R);
}

// Replaces the parent's upload instead of extending it, and sends the score without the time.
void ResultSurvival::upload() { Networking::EndSurvival(scoreOfGame(), &object(), "onUploadScoreEnd"); }

void ResultSurvival::resetValueLabels() {
    Super::resetValueLabels();
    if (timeSpentLabel) timeSpentLabel->setText(GameSystem::ConvertTime(0));
}

void ResultSurvival::refreshCaptions() {
    Super::refreshCaptions();
    if (timeSpentNameLabel) timeSpentNameLabel->setText(sys().getText("TEXT_CLEAR_SPENT_TIME"));
}

std::vector<ResultRankedPanel::Action> ResultSurvival::baseCounts(float time) {
    std::vector<Action> counts = Super::baseCounts(time);
    // Joins the parent's list with the same duration.
    counts.push_back(countTime(time, timeSpentLabel.get(), 0, spentSeconds()));
    return counts;
}

void ResultSurvival::showBaseFinal() {
    Super::showBaseFinal();
    if (timeSpentLabel) timeSpentLabel->setText(GameSystem::ConvertTime(spentSeconds()));
}
