// The quiz screen: a frame of steady play in fever (survival on a table whose fever does not drain, the
// ring full, the gauge pulsing, the clock rewritten every frame, no press), the heap allocations of that
// frame, and one answer handled in its press frame with the ring's scroll and its new row.
#include "bench/support/Budget.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "engine/prefs/PrefStore.h"
#include "gameplay/GamePlay.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

constexpr float kDt = 1.0f / 60;

// The shipped table with a fever drain of 0, in a folder of its own.
std::string feverTableDir() {
    static const std::string dir = [] {
        std::ifstream in(std::string(QUIZ_SOURCE_DIR) + "/assets/Table.json");
        std::stringstream text;
        text << in.rdbuf();
        eng::Json table = eng::Json::parse(text.str()).value;
        table[CONST::SHEET_SETTING].set(CONST::KEY_FEVER_CONSUME, "0");
        const auto folder =
            std::filesystem::temp_directory_path() / ("quiz-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "Table.json") << table.dump();
        return folder.string();
    }();
    return dir;
}

std::unique_ptr<eng::Engine> newEngine() {
    eng::EngineConfig config;
    config.assetsDir = feverTableDir();
    return std::make_unique<eng::Engine>(config);
}

// Survival, past the countdown.
GamePlay* startSurvival(eng::Engine& engine) {
    GameSystem::Sys()->gameMode = CONST::MODE_SURVIVAL;
    engine.prefs().setInt("GUIDE_PlayStart", 1);
    engine.loadScene("GamePlay");
    engine.step(kDt);
    GamePlay* play = engine.findFirst<GamePlay>();
    engine.runUntil([&] { return !play->animating(); });
    return play;
}

void answerRight(GamePlay& play) {
    const auto& question = play.questions()[static_cast<size_t>(play.focusData())];
    play.onBtnAnswerClicked(question.isQuestionCorrect ? play.btnRightObj.get() : play.btnWrongObj.get());
}

int rowsShowing(const GamePlay& play) {
    int n = 0;
    for (const auto& row : play.ring()) n += row && row->object().activeSelf();
    return n;
}

void BM_FeverFrame(benchmark::State& state) {
    auto engine = newEngine();
    GamePlay* play = startSurvival(*engine);
    // Right answers a frame apart until fever is on and the ring has scrolled; then the rows settle.
    while (!play->feverOn() || play->focusData() < 30) {
        answerRight(*play);
        engine->step(kDt);
    }
    for (int i = 0; i < 120; ++i) engine->step(kDt);

    quiz::bench::AllocCounter allocs;
    for (auto _ : state) engine->step(kDt);
    state.counters["rows showing"] = rowsShowing(*play);
    state.counters["in fever"] = play->feverOn();
    quiz::bench::timeBudget(state, "ns per frame in fever", 50'000);
    quiz::bench::allocReport(state, "heap allocations per frame in fever", 0, allocs);
}
BENCHMARK(BM_FeverFrame);

void BM_AnswerWithScroll(benchmark::State& state) {
    auto engine = newEngine();
    GamePlay* play = startSurvival(*engine);
    for (int i = 0; i < 4; ++i) {
        answerRight(*play);
        engine->runFor(0.3f);
    }
    for (auto _ : state) {
        answerRight(*play);
        state.PauseTiming();
        engine->step(kDt);
        if (play->focusData() + 4 >= static_cast<int>(play->questions().size())) {
            engine = newEngine();
            play = startSurvival(*engine);
            for (int i = 0; i < 4; ++i) answerRight(*play);
        }
        state.ResumeTiming();
    }
    quiz::bench::timeBudget(state, "ns per answer with the ring's scroll", 20'000);
}
BENCHMARK(BM_AnswerWithScroll);

} // namespace
