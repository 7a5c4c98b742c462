#include "apps/game/QuizPlayer.h"

#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "engine/ui/Label.h"
#include "gameplay/GamePlay.h"
#include "gameplay/QuestionItem.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quiz {

namespace {

std::optional<int> number(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool isOperator(const std::string& text) { return text == "+" || text == "-" || text.empty(); }

} // namespace

std::optional<bool> QuizPlayer::judge(const Cells& c) {
    // "a op b = c" or, on a bonus row, "c = a op b".
    const bool mirrored = c[1] == "=";
    if (!mirrored && c[3] != "=") return std::nullopt;
    const std::string& op = mirrored ? c[3] : c[1];
    const auto a = number(mirrored ? c[2] : c[0]);
    const auto b = number(mirrored ? c[4] : c[2]);
    const auto result = number(mirrored ? c[0] : c[4]);
    if (!a || !b || !result || !isOperator(op)) return std::nullopt;
    return (op == "+" ? *a + *b : *a - *b) == *result;
}

GamePlay* QuizPlayer::screen() const { return engine_.findFirst<GamePlay>(); }

bool QuizPlayer::ended() const {
    const GamePlay* play = screen();
    return !play || (play->gameEndObj && play->gameEndObj->activeInHierarchy()) || clockRanOut();
}

bool QuizPlayer::clockRanOut() const {
    // A clock that has shown some other time and now shows 0.0 has run out (one that counts up never
    // comes back to 0.0).
    const GamePlay* play = screen();
    return play && play->timeLabel && play->timeLabel->text() == "0.0" && clockMoved_;
}

bool QuizPlayer::feverShown() const {
    const GamePlay* play = screen();
    if (!play) return false;
    for (const eng::Ref<eng::Object>& o : play->feverEffectOnObjs)
        if (o && o->activeInHierarchy()) return true;
    return false;
}

bool QuizPlayer::settled(eng::Object& o) { return CocosAction::NumberOfRunningActions(&o) == 0; }

QuestionItem* QuizPlayer::rowUnderMarker() const {
    const GamePlay* play = screen();
    if (!play || !play->itemFocusObj) return nullptr;
    eng::Object& marker = *play->itemFocusObj;
    if (!settled(marker)) return nullptr;
    const float y = marker.transform().position().y;
    QuestionItem* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (QuestionItem* row : engine_.findAll<QuestionItem>()) {
        if (!row->object().activeInHierarchy() || row == lastAnswered_) continue;
        const float d = std::fabs(row->transform().position().y - y);
        if (d < bestDistance) {
            bestDistance = d;
            best = row;
        }
    }
    // A row is under the marker when it is nearer than a quarter of a row gap (in world units).
    const float gap = GamePlay::ITEM_GAP * marker.transform().lossyScale().y;
    return best && bestDistance < gap / 4 ? best : nullptr;
}

std::optional<QuizPlayer::Cells> QuizPlayer::focusedRow() const {
    QuestionItem* row = rowUnderMarker();
    if (!row || !settled(row->object())) return std::nullopt;
    Cells cells;
    const auto labels = row->labels();
    for (size_t i = 0; i < labels.size(); ++i) {
        const ui::Label* label = labels[i];
        // Still fading in (its fade runs on the first label), or not there at all.
        if (!label || label->alpha() < 1 || !settled(labels[0]->object())) return std::nullopt;
        cells[i] = label->text();
    }
    return cells;
}

int QuizPlayer::shownCount(int which) const {
    const GamePlay* play = screen();
    const ui::Label* label = !play        ? nullptr
                             : which == 0 ? play->correctCountLabel.get()
                                          : play->wrongCountLabel.get();
    return label ? number(label->text()).value_or(-1) : -1;
}

void QuizPlayer::answer(const Cells& cells, Report& report) {
    GamePlay* play = screen();
    const std::optional<bool> holds = judge(cells);
    if (!holds) {
        report.problems.push_back("no equation: " + cells[0] + cells[1] + cells[2] + cells[3] + cells[4]);
        return;
    }
    const bool wrongOnPurpose = report.answered == options_.wrongAt;
    pending_ = {eng::Time::frameCount(), wrongOnPurpose, feverShown(), shownCount(0)};
    lastAnswered_ = rowUnderMarker();
    tap_(*holds != wrongOnPurpose ? *play->btnRightObj : *play->btnWrongObj);
    ++report.answered;
}

void QuizPlayer::settle(Report& report) {
    const Pending tap = pending_;
    pending_ = {};
    if (tap.wrongOnPurpose) {
        ++report.deliberateWrong;
        combo_ = 0;
        return;
    }
    const bool counted = shownCount(0) == tap.rightBefore + 1;
    // The clock ran out while the finger was on the button: that answer came too late to count.
    if (!counted && clockRanOut()) {
        --report.answered;
        return;
    }
    ++report.believedRight;
    if (counted) ++report.countedRight;
    // The score of a right answer grows by a fifth per combo step; in fever it goes, half as much again,
    // to the fever points, which reach the score when fever ends or the game does.
    const float base = static_cast<float>(GameSystem::Sys()->getSettingInt(CONST::KEY_BASE_SCORE));
    const int points = static_cast<int>(base * (static_cast<float>(combo_) * 0.2f + 1.0f));
    report.expectedScore += tap.fever ? static_cast<int>(static_cast<float>(points) * 1.5f) : points;
    ++combo_;
}

void QuizPlayer::begin(const Options& options) {
    options_ = options;
    combo_ = 0;
    lastAnswered_ = nullptr;
    clockMoved_ = false;
    started_ = false;
    pending_ = {};
    begun_ = engine_.clock().time;
}

bool QuizPlayer::finish(Report& report) {
    if (pending_.frame >= 0) settle(report);
    report.ended = ended();
    return true;
}

bool QuizPlayer::advance(Report& report) {
    const GamePlay* play = screen();
    if (play && play->timeLabel && play->timeLabel->text() != "0.0") clockMoved_ = true;
    // A tap shows on the counters once its press and release have been taken (two frames).
    if (pending_.frame >= 0 && eng::Time::frameCount() >= pending_.frame + 2) settle(report);
    const double now = engine_.clock().time;
    if (ended()) return finish(report);
    if (!started_) {
        started_ = play && play->countdownStartObj && play->countdownStartObj->activeInHierarchy();
        deadline_ = now + options_.gameTimeout;
        lastProgress_ = now;
        return !started_ && now - begun_ > options_.gameTimeout && finish(report);
    }
    if (now > deadline_) return finish(report);
    if (pending_.frame >= 0 || (options_.stopAfter >= 0 && report.answered >= options_.stopAfter))
        return false;
    if (const std::optional<Cells> cells = focusedRow()) {
        answer(*cells, report);
        lastProgress_ = now;
    } else if (now - lastProgress_ > options_.settleTimeout) {
        report.problems.push_back("no row to read under the marker");
        return finish(report);
    }
    return false;
}

QuizPlayer::Report QuizPlayer::play(const Options& options) {
    Report report;
    begin(options);
    while (!advance(report)) engine_.step(1.0f / 60.0f);
    return report;
}

} // namespace quiz
