#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sim/SimRunner.h"

namespace zk::test {
namespace {

// A whole four-person game from one seed, one line per throw, move, payment and change of
// ownership. A change of the rules shows up as a diff of the checked-in log. To accept a
// change on purpose, run
//   ZK_UPDATE_GOLDEN=1 zk_tests_turn --gtest_filter='GoldenGame.*'
// and review the diff of tests/data/golden/ before committing it.
constexpr std::uint64_t kSeed = 42;

std::filesystem::path goldenFile() {
  return std::filesystem::path(ZK_TEST_DATA) / "golden" /
         ("game_seed_" + std::to_string(kSeed) + ".txt");
}

std::vector<std::string> readLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << "\n";
  }
  std::filesystem::rename(temp, path);
}

TEST(GoldenGame, FourPersonGameReplaysItsEventLog) {
  SimOptions options;
  options.players = 4;
  options.eventLog = true;
  GameResult game = playGame(options, kSeed);
  ASSERT_EQ(game.failure, "");
  ASSERT_TRUE(game.finished) << "no winner within " << options.turnCap << " throws";
  ASSERT_FALSE(game.events.empty());
  EXPECT_EQ(game.events.back(), "winner P" + std::to_string(game.winnerSeat + 1));

  const char* update = std::getenv("ZK_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    writeLines(goldenFile(), game.events);
    GTEST_SKIP() << "wrote " << goldenFile() << " (" << game.events.size() << " lines)";
  }
  const std::vector<std::string> expected = readLines(goldenFile());
  ASSERT_FALSE(expected.empty()) << goldenFile() << " is missing or empty";
  if (game.events == expected) return;

  std::size_t line = 0;
  while (line < expected.size() && line < game.events.size() &&
         expected[line] == game.events[line]) {
    ++line;
  }
  const std::filesystem::path actual =
      std::filesystem::temp_directory_path() / goldenFile().filename();
  writeLines(actual, game.events);
  std::ostringstream report;
  report << "the game of seed " << kSeed << " differs from " << goldenFile() << " first at line "
         << line + 1
         << ":\n  expected: " << (line < expected.size() ? expected[line] : "(end of file)")
         << "\n  actual:   " << (line < game.events.size() ? game.events[line] : "(end of log)")
         << "\nthe whole actual log is " << actual << "; if the change is intended, accept it with"
         << "\n  ZK_UPDATE_GOLDEN=1 zk_tests_turn --gtest_filter='GoldenGame.*'";
  ADD_FAILURE() << report.str();
}

}  // namespace
}  // namespace zk::test
