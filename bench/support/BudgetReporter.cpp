/*
 * Separates the budgets from each finished run, lets the console reporter print what remains, and
 * keeps one row per benchmark, kind and budget name. ReportRuns fills the rows and errors while
 * the benchmarks run; printBudgets and allocationOver read them afterwards, so they are complete
 * only once the last run has been reported.
 */
#include "bench/support/BudgetReporter.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>

namespace quiz::bench {

namespace {

// The adjusted time is in the run's own unit and the multiplier is that unit's count per second: 2
// ms gives 2 * 1e9 / 1e3 = 2,000,000 ns.
double realNanosecondsPerIteration(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

// For a time budget the entry's value is the divisor: 2000 ns with 100 items gives 20 ns per item.
// A divisor of zero or less counts as 1. The other kinds carry their measurement ready made.
double measuredValue(const benchmark::BenchmarkReporter::Run& run, const BudgetEntry& entry) {
    if (entry.kind != BudgetEntry::Kind::Time) return entry.value;
    return realNanosecondsPerIteration(run) / (entry.value > 0 ? entry.value : 1);
}

// Small fractions stay visible: 3 allocations over 100000 iterations must not print as 0.00.
std::string formatValue(double value) {
    // So 0 prints as "0", 0.00003 as "3.00e-05", 12.5 as "12.50" and 50000 as "50000".
    const char* format = value == 0 ? "%.0f" : value < 0.01 ? "%.2e" : value < 100 ? "%.2f" : "%.0f";
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The member pointer picks the column to measure; atLeast is the length of its heading, so the
// heading fits even above short entries.
std::size_t widest(const std::vector<BudgetReporter::Row>& rows, std::string BudgetReporter::Row::*field,
                   std::size_t atLeast) {
    std::size_t width = atLeast;
    for (const auto& row : rows) width = std::max(width, (row.*field).size());
    return width;
}

// A measurement equal to its limit is still OK, which is how a limit of 0 can be met.
std::string verdict(const BudgetReporter::Row& row) {
    if (row.kind == BudgetEntry::Kind::AllocReport) return row.over() ? "OVER (reported)" : "OK (reported)";
    if (!row.over()) return "OK";
    return row.kind == BudgetEntry::Kind::Alloc ? "OVER (fails the run)" : "OVER";
}

} // namespace

void BudgetReporter::ReportRuns(const std::vector<Run>& runs) {
    // The runs arrive const and taking budgets out erases counters, so the work is done on a copy.
    std::vector<Run> shown = runs;
    for (Run& run : shown) {
        // Must come before the checks below: aggregate and failed runs are printed too, and would
        // otherwise show the reserved counters.
        const std::vector<BudgetEntry> entries = BudgetEntry::take(run.counters);
        // Aggregates such as the mean or the deviation over repetitions are printed but give no
        // rows.
        if (run.run_type != Run::RT_Iteration) continue;
        if (run.error_occurred) {
            errors_.push_back(run.benchmark_name() + ": " + run.error_message);
            continue;
        }
        for (const BudgetEntry& entry : entries) record(run, entry);
    }
    ConsoleReporter::ReportRuns(shown);
}

// Repetitions of one benchmark share its rows; the worst of them stands.
void BudgetReporter::record(const Run& run, const BudgetEntry& entry) {
    const std::string benchmark = run.benchmark_name();
    const double measured = measuredValue(run, entry);
    auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Row& row) {
        return row.benchmark == benchmark && row.kind == entry.kind && row.budget == entry.name;
    });
    if (found == rows_.end()) {
        rows_.push_back(Row{benchmark, entry.kind, entry.name, entry.limit, measured});
        return;
    }
    // Repetitions measuring 40,000 and 45,000 leave 45,000; the limit stays as the first one gave
    // it.
    found->measured = std::max(found->measured, measured);
}

// Time and AllocReport rows are passed over, so they can be over without changing main's exit
// code.
bool BudgetReporter::allocationOver() const {
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const Row& row) { return row.kind == BudgetEntry::Kind::Alloc && row.over(); });
}

void BudgetReporter::printBudgets(std::ostream& out) const {
    for (const std::string& error : errors_) out << "benchmark error: " << error << '\n';
    if (rows_.empty()) {
        out << "budgets: none declared\n";
        return;
    }
    const int nameWidth = static_cast<int>(widest(rows_, &Row::benchmark, 9));
    const int budgetWidth = static_cast<int>(widest(rows_, &Row::budget, 6));
    const auto printLine = [&](const std::string& benchmark, const std::string& budget,
                               const std::string& measured, const std::string& limit,
                               const std::string& result) {
        out << std::left << std::setw(nameWidth) << benchmark << "  " << std::setw(budgetWidth) << budget
            << std::right << "  " << std::setw(12) << measured << "  " << std::setw(12) << limit << "  "
            << result << '\n';
    };
    printLine("benchmark", "budget", "measured", "limit", "result");
    for (const Row& row : rows_)
        printLine(row.benchmark, row.budget, formatValue(row.measured), formatValue(row.limit), verdict(row));
    // Counts rows of every kind: two over out of five print "3 within, 2 over".
    const auto over = static_cast<std::size_t>(
        std::count_if(rows_.begin(), rows_.end(), [](const Row& row) { return row.over(); }));
    out << "budgets: " << rows_.size() - over << " within, " << over << " over"
        << (allocationOver() ? ", an allocation budget among them" : "") << '\n';
}

} // namespace quiz::bench
