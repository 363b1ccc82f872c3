// The game's benchmarks: frames of the real scene, the start-up's loading steps and the
// save snapshot (frame_bench.cpp, startup_bench.cpp, save_snapshot_bench.cpp).
//
//   build/release/tilvora-game-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
