#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/Files.h"
#include "host/Log.h"
#include "host/Preferences.h"
#include "host/Random.h"
#include "model/Board.h"
#include "model/BoardFileReader.h"

// Readers of outside files on the inputs that used to cost seconds.

namespace {

namespace fs = std::filesystem;

// A shipped deck read for a new game: every node shuffles the deck read so far.
void shippedDeck(benchmark::State& state) {
  zk::Files files("", ZK_ASSET_DIR);
  zk::Log log;
  for (auto _ : state) {
    zk::Random random(1);
    zk::Board board(files, random, log);
    benchmark::DoNotOptimize(board.setChanceCards("ChanceCards"));
  }
}
BENCHMARK(shippedDeck)->Unit(benchmark::kMicrosecond);

// 64,000 cards in the bare form that stays under the file size limit: refused.
void hugeDeck(benchmark::State& state) {
  std::string xml = "<ChanceCards>";
  for (int i = 0; i < 64000; ++i) xml += "<Chance/>";
  xml += "</ChanceCards>";
  zk::Files files("", "");
  zk::Log log;
  for (auto _ : state) {
    zk::Random random(1);
    zk::Board board(files, random, log);
    zk::Board::Deck deck;
    benchmark::DoNotOptimize(
        zk::BoardFileReader::readCards(xml, zk::CardType::CHANCE, board, deck));
  }
}
BENCHMARK(hugeDeck)->Unit(benchmark::kMillisecond);

// A preferences file holding a 10 MB player name, loaded.
void hugeName(benchmark::State& state) {
  const fs::path path = fs::temp_directory_path() / "zk-bench-prefs.json";
  std::ofstream(path, std::ios::binary)
      << "{\"PlayerName\": \"" << std::string(10 << 20, 'q') << "\"}";
  for (auto _ : state) {
    zk::Preferences prefs(path.string());
    benchmark::DoNotOptimize(prefs.getText("PlayerName", "").size());
  }
  fs::remove(path);
}
BENCHMARK(hugeName)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
