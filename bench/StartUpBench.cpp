// The cold start to an interactive title (bench/support/ColdStart.h), everything counted, with the
// split of its time into the engine and the table, the splash and the login, the loader and the title.
#include "bench/support/Budget.h"
#include "bench/support/ColdStart.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace {

void BM_ColdStartToAnInteractiveTitle(benchmark::State& state) {
    using quiz::bench::ColdStart;
    std::array<double, ColdStart::kStretches> spent{};
    int frames = 0;
    for (auto _ : state) {
        ColdStart start;
        const char* failure = start.run();
        state.PauseTiming();
        for (int s = 0; s < ColdStart::kStretches; ++s) spent[s] += start.spentMs[s];
        frames = start.frames;
        start.engine.reset();
        state.ResumeTiming();
        if (failure) {
            state.SkipWithError(failure);
            return;
        }
    }
    for (int s = 0; s < ColdStart::kStretches; ++s)
        state.counters[std::string("ms ") + ColdStart::kStretchNames[s]] =
            spent[s] / static_cast<double>(state.iterations());
    state.counters["frames"] = frames;
    quiz::bench::timeBudget(state, "ns per cold start to an interactive title", 150'000'000);
}
BENCHMARK(BM_ColdStartToAnInteractiveTitle)->Unit(benchmark::kMillisecond);

} // namespace
