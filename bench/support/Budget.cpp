#include "bench/support/Budget.h"

#include "bench/support/BudgetEntry.h"

#include <algorithm>
#include <string>

namespace quiz::bench {

// Storing a budget allocates; Uncounted keeps that out of any counter still to be read (and names come
// as string_view so that no temporary string is made before it takes effect).
void timeBudget(benchmark::State& state, std::string_view name, double limitNs, double itemsPerIteration) {
    AllocCounter::Uncounted bookkeeping;
    BudgetEntry{BudgetEntry::Kind::Time, std::string(name), limitNs, itemsPerIteration}.store(state.counters);
}

void allocBudget(benchmark::State& state, std::string_view name, double limit, double measured) {
    AllocCounter::Uncounted bookkeeping;
    BudgetEntry{BudgetEntry::Kind::Alloc, std::string(name), limit, measured}.store(state.counters);
}

namespace {

// A run cut short by an error may have no iterations; its count then stands as it is.
double perIteration(const benchmark::State& state, const AllocCounter& counted) {
    const auto iterations = std::max<benchmark::IterationCount>(state.iterations(), 1);
    return static_cast<double>(counted.count()) / static_cast<double>(iterations);
}

} // namespace

void allocBudget(benchmark::State& state, std::string_view name, double limit, const AllocCounter& counted) {
    allocBudget(state, name, limit, perIteration(state, counted));
}

void allocReport(benchmark::State& state, std::string_view name, double goal, const AllocCounter& counted) {
    allocReport(state, name, goal, perIteration(state, counted));
}

void allocReport(benchmark::State& state, std::string_view name, double goal, double measured) {
    AllocCounter::Uncounted bookkeeping;
    BudgetEntry{BudgetEntry::Kind::AllocReport, std::string(name), goal, measured}.store(state.counters);
}

} // namespace quiz::bench
