// The bench's entry: every row runs, then any measurement over its budget fails the run.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "OverBudget.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto& notes = bench::OverBudgetNotes();
    if (notes.empty()) return 0;
    std::fprintf(stderr, "\n%zu measurements over budget:\n", notes.size());
    for (const std::string& n : notes) std::fprintf(stderr, "  %s\n", n.c_str());
    return 1;
}
