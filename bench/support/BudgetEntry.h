#pragma once

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace quiz::bench {

// One budget on its way from a benchmark to the report. A benchmark's user counters are the only thing
// that travels from its State to the reporter, so a budget rides there under reserved counter names,
// which the reporter takes out again before printing.
struct BudgetEntry {
    // AllocReport: an allocation count printed beside its goal that never fails the run.
    enum class Kind { Time, Alloc, AllocReport };

    Kind kind = Kind::Time;
    std::string name;
    double limit = 0;
    // Time: items per iteration, the divisor of the measured time. Alloc, AllocReport: allocations per
    // iteration.
    double value = 0;

    void store(benchmark::UserCounters& counters) const;
    // Removes every budget counter from `counters` and returns the budgets they held.
    static std::vector<BudgetEntry> take(benchmark::UserCounters& counters);
};

} // namespace quiz::bench
