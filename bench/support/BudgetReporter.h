#pragma once

#include "bench/support/BudgetEntry.h"

#include <benchmark/benchmark.h>
#include <ostream>
#include <string>
#include <vector>

namespace quiz::bench {

// Prints the benchmarks as the console reporter does, minus the counters that carry budgets, and
// collects the budgets with their measured values for the table printed at the end.
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    struct Row {
        std::string benchmark;
        BudgetEntry::Kind kind;
        std::string budget;
        double limit;
        double measured;
        bool over() const { return measured > limit; }
    };

    explicit BudgetReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    const std::vector<Row>& rows() const { return rows_; }
    // Benchmarks that stopped with an error: their budgets were never measured.
    const std::vector<std::string>& errors() const { return errors_; }
    bool allocationOver() const;
    void printBudgets(std::ostream& out) const;

private:
    void record(const Run& run, const BudgetEntry& entry);

    std::vector<Row> rows_;
    std::vector<std::string> errors_;
};

} // namespace quiz::bench
