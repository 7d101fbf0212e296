// Runs the benchmarks, then ends the game that some of them share while everything it uses is still there.
#include "bench/Stage.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    endStage();
    benchmark::Shutdown();
    return 0;
}
