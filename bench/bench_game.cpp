#include <benchmark/benchmark.h>

#include "sim/SimRunner.h"

namespace {

// One complete game of persons, headless, through the person driver and the invariant check.
void completeGame(benchmark::State& state) {
  zk::SimOptions options;
  options.players = static_cast<int>(state.range(0));
  std::uint64_t seed = 1;
  std::uint64_t throws = 0;
  for (auto _ : state) {
    zk::GameResult result = zk::playGame(options, seed++);
    throws += result.throws;
    benchmark::DoNotOptimize(result.finished);
  }
  state.counters["throws_per_second"] =
      benchmark::Counter(static_cast<double>(throws), benchmark::Counter::kIsRate);
}
BENCHMARK(completeGame)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
