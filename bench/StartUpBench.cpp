// A whole start-up, headless on the virtual clock: from loading "GameInitial" through the splash
// (skipped by a press as soon as it may be), the login chain answered at once by the scripted transport,
// and the loader's two scene loads, to the title current with the loader idle.
#include "bench/support/Budget.h"
#include "bench/support/ScriptedLogin.h"
#include "core/CONST.h"
#include "core/GameInitial.h"
#include "core/GameLoading.h"
#include "core/StructLoading.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr float kDt = 1.0f / 60;

// False when the press did not skip the splash or the start-up did not reach the idle title.
bool startUp(eng::Engine& engine) {
    engine.loadScene(CONST::SCENE_INITIAL);
    engine.step(kDt);
    GameInitial* initial = engine.findFirst<GameInitial>();
    if (!initial || !engine.runUntil([&] { return initial->state == GameInitial::STATE_LOGO; }, 600, 30, kDt))
        return false;
    engine.input().mouseMove({360, 640});
    engine.input().mouseDown(0);
    engine.step(kDt);
    engine.input().mouseUp(0);
    engine.step(kDt);
    if (initial->state != GameInitial::STATE_ANIMATING) return false; // the press did not skip the splash
    const GameLoading& loader = GameLoading::Instance();
    return engine.runUntil(
        [&] {
            return engine.sceneName() == CONST::SCENE_HOME && loader.loadState == GameLoading::STATE_NONE &&
                   !engine.findFirst<StructLoading>();
        },
        1200, 30, kDt);
}

void BM_StartUpToTheTitle(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        eng::EngineConfig config;
        config.transport = quiz::bench::scriptedLogin(R"({"uid":"u-1","name":"Mika"})");
        auto engine = std::make_unique<eng::Engine>(config);
        state.ResumeTiming();
        const bool reached = startUp(*engine);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
        if (!reached) {
            state.SkipWithError("the start-up did not reach the idle title");
            return;
        }
    }
    quiz::bench::timeBudget(state, "ns per start-up to the title", 150'000'000);
}
BENCHMARK(BM_StartUpToTheTitle)->Unit(benchmark::kMillisecond);

} // namespace
