// The game state's costs: made with the shipped table (its decode is part of every cold start), and one
// text lookup, which every label of every screen makes.
#include "bench/support/Budget.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_CreateWithShippedTable(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<eng::Engine>();
        state.ResumeTiming();
        benchmark::DoNotOptimize(GameSystem::Sys());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    quiz::bench::timeBudget(state, "ns to make GameSystem with the shipped table", 2'000'000);
}
BENCHMARK(BM_CreateWithShippedTable);

void BM_GetText(benchmark::State& state) {
    eng::Engine engine;
    GameSystem* system = GameSystem::Sys();
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) benchmark::DoNotOptimize(system->getText(CONST::TEXT_EXIT_HINT));
    quiz::bench::timeBudget(state, "ns per getText", 1'000);
    quiz::bench::allocBudget(state, "heap allocations per getText", 1, allocs);
}
BENCHMARK(BM_GetText);

} // namespace
