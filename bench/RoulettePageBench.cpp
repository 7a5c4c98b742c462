// The lucky wheel page of the entertainment menu while its disc spins for ever, waiting for the tap
// (bench/support/SpinningWheel.h): one frame, and its heap allocations.
#include "bench/support/Budget.h"
#include "bench/support/SpinningWheel.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kDt = 1.0f / 60;

void BM_RoulettePageSpinning(benchmark::State& state) {
    quiz::bench::SpinningWheel wheel = quiz::bench::SpinningWheel::open();
    if (!wheel.engine) {
        state.SkipWithError("the wheel did not spin");
        return;
    }
    for (int i = 0; i < 60; ++i) wheel.engine->step(kDt);
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) wheel.engine->step(kDt);
    quiz::bench::timeBudget(state, "ns per frame of the spinning wheel page", 50'000);
    quiz::bench::allocReport(state, "heap allocations per frame of the spinning wheel page", 0, allocs);
    if (!wheel.spinning()) state.SkipWithError("the wheel was not spinning with its particles and sound");
}
BENCHMARK(BM_RoulettePageSpinning);

} // namespace
