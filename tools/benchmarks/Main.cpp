/*
 * Plays at length when one of the two long-play options is the sole argument, and otherwise hands
 * the arguments to Google Benchmark, which runs the registered benchmarks.
 */
#include <benchmark/benchmark.h>

#include "LongPlay.h"

int main(int argumentCount, char** arguments) {
    if (argumentCount == 2 && arguments[1] == Bench::LongPlayOption) return Bench::PlayLong(true);
    if (argumentCount == 2 && arguments[1] == Bench::UnpreparedLongPlayOption) return Bench::PlayLong(false);
    benchmark::Initialize(&argumentCount, arguments);
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
