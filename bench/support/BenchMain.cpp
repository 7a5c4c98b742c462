// The main of every benchmark: Google Benchmark's flags, plus --short for the quick pass of ./test.
// After the benchmarks it prints each budget beside its measured value, and fails only when an
// allocation budget is exceeded or a benchmark stopped with an error.

#include "bench/support/BudgetReporter.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <iostream>
#include <unistd.h>
#include <vector>

namespace {

// Enough for a figure to set beside its budget, and short enough to run every benchmark on each ./test.
char shortMode[] = "--benchmark_min_time=0.05";

std::vector<char*> withShortMode(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    for (char*& arg : args)
        if (std::strcmp(arg, "--short") == 0) arg = shortMode;
    args.push_back(nullptr);
    return args;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args = withShortMode(argc, argv);
    int count = argc;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;

    using Options = benchmark::ConsoleReporter::OutputOptions;
    quiz::bench::BudgetReporter reporter(isatty(STDOUT_FILENO) ? Options::OO_Color : Options::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::cout << '\n';
    reporter.printBudgets(std::cout);
    return reporter.allocationOver() || !reporter.errors().empty() ? 1 : 0;
}
