// The hub at rest (bench/support/HubAtRest.h): one frame with the world on top (its tilt, the shutters at
// rest), the heart clock running and no notice queued; and the heap allocations of that frame. The same
// with the heroine panel open: the tilt, the reward's countdown shown, the costume detector armed and no
// action running.
#include "bench/support/Budget.h"
#include "bench/support/HubAtRest.h"
#include "core/GameSystem.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr float kDt = 1.0f / 60;
using quiz::bench::HubAtRest;

// Steps the engine at rest and reports the frame's time and heap allocations against their budgets.
void measureFrames(benchmark::State& state, eng::Engine* engine, const char* notAtRest, const std::string& what) {
    if (!engine) {
        state.SkipWithError(notAtRest);
        return;
    }
    const std::string timeName = "ns per hub frame with " + what;
    const std::string allocName = "heap allocations per hub frame with " + what;
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) engine->step(kDt);
    quiz::bench::timeBudget(state, timeName, 50'000);
    quiz::bench::allocReport(state, allocName, 0, allocs);
}

void BM_HubFrameWithTheWorldOnTop(benchmark::State& state) {
    auto engine = HubAtRest::open().engine;
    measureFrames(state, engine.get(), "the hub did not come to rest with its world on top", "the world on top");
    if (engine) state.counters["hearts"] = GameSystem::Sys()->heart();
}
BENCHMARK(BM_HubFrameWithTheWorldOnTop);

void BM_HubFrameWithTheHeroinePanelOpen(benchmark::State& state) {
    auto engine = HubAtRest::openWithTheHeroinePanel().engine;
    measureFrames(state, engine.get(), "the heroine panel did not open and come to rest", "the heroine panel open");
}
BENCHMARK(BM_HubFrameWithTheHeroinePanelOpen);

} // namespace
