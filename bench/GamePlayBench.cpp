// The quiz screen: a frame of steady play in fever (bench/support/FeverQuiz.h), the heap allocations of that
// frame, and one answer handled in its press frame with the ring's scroll and its new row.
#include "bench/support/Budget.h"
#include "bench/support/FeverQuiz.h"
#include "engine/core/Engine.h"
#include "gameplay/GamePlay.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Both benchmarks drive a real game through FeverQuiz and step it by hand at 60 frames a second.
// One times whole frames once fever is on; the other times only the answer call and does its
// stepping and restarts with the clock paused.
constexpr float kDt = 1.0f / 60;
using quiz::bench::FeverQuiz;

int rowsShowing(const GamePlay& play) {
    int n = 0;
    // A ring slot may be null; it counts as not showing.
    for (const auto& row : play.ring()) n += row && row->object().activeSelf();
    return n;
}

void BM_FeverFrame(benchmark::State& state) {
    FeverQuiz fever = FeverQuiz::open();
    if (!fever.engine) {
        state.SkipWithError("fever did not come");
        return;
    }
    eng::Engine* engine = fever.engine.get();
    const GamePlay* play = fever.play;

    // Created after the quiz is open, so that setup allocations stay out of the per-frame figure.
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) engine->step(kDt);
    state.counters["rows showing"] = rowsShowing(*play);
    state.counters["in fever"] = play->feverOn();
    quiz::bench::timeBudget(state, "ns per frame in fever", 50'000);
    quiz::bench::allocReport(state, "heap allocations per frame in fever", 0, allocs);
}
BENCHMARK(BM_FeverFrame);

void BM_AnswerWithScroll(benchmark::State& state) {
    auto engine = FeverQuiz::newEngine();
    GamePlay* play = FeverQuiz::startSurvival(*engine);
    for (int i = 0; i < 4; ++i) {
        FeverQuiz::answerRight(*play);
        engine->runFor(0.3f);
    }
    for (auto _ : state) {
        FeverQuiz::answerRight(*play);
        state.PauseTiming();
        // Untimed: the figure covers the answer call alone, not the frame that follows.
        engine->step(kDt);
        // Starts a new game before the questions run out: with 20 questions, once the focus
        // reaches 16. play came from the replaced engine, so it must be fetched again.
        if (play->focusData() + 4 >= static_cast<int>(play->questions().size())) {
            engine = FeverQuiz::newEngine();
            play = FeverQuiz::startSurvival(*engine);
            for (int i = 0; i < 4; ++i) FeverQuiz::answerRight(*play);
        }
        state.ResumeTiming();
    }
    quiz::bench::timeBudget(state, "ns per answer with the ring's scroll", 20'000);
}
BENCHMARK(BM_AnswerWithScroll);

} // namespace
