// Runs the benchmarks, then ends the game that some of them share while everything it uses is still there.
#include "bench/Stage.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

int main(int argc, char** argv) {
    // The allocator would otherwise hand the heap's top back to the system after each iteration that frees a lot, and
    // fault it in again in the next: a cost of the machine's settings, not of the code measured.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 28);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    endStage();
    benchmark::Shutdown();
    return 0;
}
