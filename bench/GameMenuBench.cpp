// The hub at rest (bench/support/HubAtRest.h): one frame with the world on top (its tilt, the shutters at
// rest), the heart clock running and no notice queued; and the heap allocations of that frame.
#include "bench/support/Budget.h"
#include "bench/support/HubAtRest.h"
#include "core/GameSystem.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr float kDt = 1.0f / 60;

void BM_HubFrameWithTheWorldOnTop(benchmark::State& state) {
    auto engine = quiz::bench::HubAtRest::open().engine;
    if (!engine) {
        state.SkipWithError("the hub did not come to rest with its world on top");
        return;
    }
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) engine->step(kDt);
    state.counters["hearts"] = GameSystem::Sys()->heart();
    quiz::bench::timeBudget(state, "ns per hub frame with the world on top", 50'000);
    quiz::bench::allocReport(state, "heap allocations per hub frame with the world on top", 0, allocs);
}
BENCHMARK(BM_HubFrameWithTheWorldOnTop);

} // namespace
