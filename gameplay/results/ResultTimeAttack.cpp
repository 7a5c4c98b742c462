/*
 * Supplies the steps of ResultRankedPanel for a mode judged by time. Two times count up from zero,
 * and a flag set by the game picks the title. Counts and final texts read the same two GameSystem
 * fields, so a tap shows what the full count would.
 */
#include "gameplay/results/ResultTimeAttack.h"

#include "core/GameRules.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Label.h"

namespace {

GameSystem& sys() { return *GameSystem::Sys(); }

void setTime(const eng::Ref<ui::Label>& label, float seconds) {
    if (label) label->setText(GameSystem::ConvertTime(seconds));
}

} // namespace

void ResultTimeAttack::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("currentTimeLabel", currentTimeLabel, R);
    v("bestTimeLabel", bestTimeLabel, R);
    v("currentTimeNameLabel", currentTimeNameLabel, R);
    v("bestTimeNameLabel", bestTimeNameLabel, R);
    v("timeParticle", timeParticle, R);
    v("starParticle01", starParticle01, R);
    v("starParticle02", starParticle02, R);
    // The rows are passed without the required mark, unlike the fields above.
    v("previousContent", previousContent);
    v("selfContent", selfContent);
    v("nextContent", nextContent);
}

// Sends the stamps of the game just played, while the panel shows gameFinalTime and gameBestTime.
void ResultTimeAttack::upload() {
    const GameSystem& s = sys();
    Networking::EndTimeAttack(static_cast<int>(GameRules::ParseNumber(s.gameScoreStamp)),
                              s.gameAllAnsweredStamp, GameRules::ParseNumber(s.gameTimeLeftStamp), &object(),
                              "onUploadScoreEnd");
}

void ResultTimeAttack::resetValueLabels() {
    setTime(currentTimeLabel, 0);
    setTime(bestTimeLabel, 0);
}

void ResultTimeAttack::refreshCaptions() {
    if (currentTimeNameLabel) currentTimeNameLabel->setText(sys().getText("TEXT_CLEAR_SPENT_TIME"));
    if (bestTimeNameLabel) bestTimeNameLabel->setText(sys().getText("TEXT_CLEAR_BEST_TIME"));
}

std::vector<ResultRankedPanel::Action> ResultTimeAttack::baseCounts(float time) {
    return {countTime(time, currentTimeLabel.get(), 0, sys().gameFinalTime),
            countTime(time, bestTimeLabel.get(), 0, sys().gameBestTime)};
}

void ResultTimeAttack::showBaseFinal() {
    setTime(currentTimeLabel, sys().gameFinalTime);
    setTime(bestTimeLabel, sys().gameBestTime);
}

std::vector<eng::Object*> ResultTimeAttack::particles() const {
    return {timeParticle.get(), starParticle01.get(), starParticle02.get()};
}

// Keep the order previous, self, next: the base class holds its row origins in that order.
std::vector<MenuResult::RankRow> ResultTimeAttack::rankRows() const {
    return {previousContent.row(), selfContent.row(), nextContent.row()};
}

// Taken from gameCurrentBestTime, not from the gameBestTime on the label. It goes out as number
// text, and rankingIsTime marks it as a time.
std::string ResultTimeAttack::rankingValue() const {
    return GameRules::NumberText(sys().gameCurrentBestTime);
}

// The same flag goes up with the upload.
bool ResultTimeAttack::clearSucceeded() const { return sys().gameAllAnsweredStamp; }

std::string ResultTimeAttack::clearTitleKey() const {
    return clearSucceeded() ? "TEXT_CLEAR_SUCCESS" : "TEXT_CLEAR_FAILED";
}
