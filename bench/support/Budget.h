#pragma once

// How a benchmark states its budgets. Call these after the benchmark loop; the harness's main prints
// each measured value beside its budget once the benchmarks have run.
//
//   static void BM_Frame(benchmark::State& state) {
//       ... set up, warm up ...
//       quiz::bench::AllocCounter allocs;
//       for (auto _ : state) engine.step(dt);
//       quiz::bench::timeBudget(state, "ns per frame", 2'000'000);
//       quiz::bench::allocBudget(state, "allocations per frame", 0, allocs);
//   }

#include "bench/support/AllocCounter.h"

#include <benchmark/benchmark.h>
#include <string_view>

namespace quiz::bench {

// The benchmark's real time per iteration, divided by itemsPerIteration, should stay within limitNs
// nanoseconds. Machines differ, so a time budget is reported and never fails the run.
void timeBudget(benchmark::State& state, std::string_view name, double limitNs, double itemsPerIteration = 1);

// `measured` heap allocations per iteration must stay within `limit`; more fails the run.
void allocBudget(benchmark::State& state, std::string_view name, double limit, double measured);

// The same, with the allocations `counted` spread over the iterations the state ran.
void allocBudget(benchmark::State& state, std::string_view name, double limit, const AllocCounter& counted);

// Allocations per iteration printed beside the `goal`, marked as reported: more never fails the run.
void allocReport(benchmark::State& state, std::string_view name, double goal, const AllocCounter& counted);
// The same, with the allocations per iteration measured by the benchmark itself.
void allocReport(benchmark::State& state, std::string_view name, double goal, double measured);

} // namespace quiz::bench
