#include <benchmark/benchmark.h>

#include "sim/SimRunner.h"

namespace {

// Complete games, headless, from consecutive seeds on one runner (set up once, as
// the simulator does). Games per second is the figure; throws per second shows the cost of
// one player's turn.
void play(benchmark::State& state, zk::SimOptions options) {
  options.players = static_cast<int>(state.range(0));
  zk::GameRunner runner(options);
  std::uint64_t seed = 1;
  std::uint64_t throws = 0;
  for (auto _ : state) {
    zk::GameResult result = runner.play(seed++);
    throws += result.throws;
    benchmark::DoNotOptimize(result.finished);
  }
  state.counters["games_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["throws_per_second"] =
      benchmark::Counter(static_cast<double>(throws), benchmark::Counter::kIsRate);
}

// The rules' actions called directly, no invariant checks: the rules alone.
void directGame(benchmark::State& state) {
  zk::SimOptions options;
  options.checks = zk::SimOptions::Checks::None;
  play(state, options);
}
BENCHMARK(directGame)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// As the simulator plays by default: directly, the invariants checked after every throw.
void completeGame(benchmark::State& state) {
  play(state, zk::SimOptions{});
}
BENCHMARK(completeGame)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// As completeGame, with computer players in every seat but seat 0 (the person): the figure
// to set beside completeGame's.
void computerGame(benchmark::State& state) {
  zk::SimOptions options;
  options.bots = static_cast<int>(state.range(0)) - 1;
  play(state, options);
}
BENCHMARK(computerGame)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// Computer players in every seat, seat 0 included.
void allComputerGame(benchmark::State& state) {
  zk::SimOptions options;
  options.bots = static_cast<int>(state.range(0)) - 1;
  options.botSeat0 = true;
  play(state, options);
}
BENCHMARK(allComputerGame)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// By clicking the game scene's views, with instant presentation.
void throughViews(benchmark::State& state) {
  zk::SimOptions options;
  options.throughViews = true;
  play(state, options);
}
BENCHMARK(throughViews)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
