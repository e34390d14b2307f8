#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "sim/SimRunner.h"

namespace zk::test {
namespace {

// The simulator's summary of a hundred games, without its timing: any change in how games
// end shows up as a diff of the checked-in file. To accept a change on purpose, run
//   ZK_UPDATE_GOLDEN=1 zk_tests_turn --gtest_filter='SimSignature.*'
// and review the diff of tests/data/golden/ before committing it.
std::string signature(const SimSummary& summary) {
  return std::regex_replace(toJson(summary), std::regex(", \"games_per_second\": [^}]*"), "");
}

std::filesystem::path signatureFile() {
  return std::filesystem::path(ZK_TEST_DATA) / "golden" / "sim_games_100_seed_1.json";
}

TEST(SimSignature, AHundredGamesEndAsCheckedIn) {
  SimOptions options;
  options.games = 100;
  options.seed = 1;
  const std::string actual = signature(runGames(options)) + "\n";
  const char* update = std::getenv("ZK_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::ofstream(signatureFile(), std::ios::binary | std::ios::trunc) << actual;
    GTEST_SKIP() << "wrote " << signatureFile();
  }
  std::ifstream in(signatureFile());
  std::stringstream expected;
  expected << in.rdbuf();
  ASSERT_FALSE(expected.str().empty()) << signatureFile() << " is missing or empty";
  EXPECT_EQ(actual, expected.str());
}

// Games on several threads, each on a runner and data folder of its own: the same summary.
TEST(SimSignature, TheSummaryIsTheSameOnAnyNumberOfThreads) {
  SimOptions options;
  options.games = 40;
  options.seed = 5;
  options.players = 3;
  const std::string one = signature(runGames(options));
  options.jobs = 4;
  EXPECT_EQ(signature(runGames(options)), one);
  options.throughViews = true;
  options.jobs = 3;
  EXPECT_EQ(signature(runGames(options)), one) << "through the views";
}

// A soak run clicks at random through every dialog; the rules and their checks hold.
TEST(SimSignature, AMonkeyBreaksNothing) {
  SimOptions options;
  options.games = 4;
  options.seed = 9;
  options.monkey = true;
  options.turnCap = 150;
  options.checks = SimOptions::Checks::EveryStep;
  const SimSummary summary = runGames(options);
  EXPECT_EQ(summary.stalls, 0);
  EXPECT_EQ(summary.invariantFailures, 0) << (summary.failures.empty() ? "" : summary.failures[0]);
  EXPECT_EQ(summary.games, 4);
}

// Computer players decide through their logic and act only through the rules' actions: every
// check holds after every step, and their plans leave no building uneven or mortgaged.
TEST(SimSignature, ComputerPlayersKeepEveryRule) {
  for (int players : {2, 4}) {
    SimOptions options;
    options.games = 6;
    options.seed = 3;
    options.players = players;
    options.bots = players - 1;
    options.checks = SimOptions::Checks::EveryStep;
    const SimSummary summary = runGames(options);
    EXPECT_EQ(summary.stalls, 0);
    EXPECT_EQ(summary.invariantFailures, 0)
        << (summary.failures.empty() ? "" : summary.failures[0]);
    EXPECT_GT(summary.tally.buildingsBuilt, 0);
    EXPECT_GT(summary.computerWins + summary.personWins, 0);
  }
}

// With seat 0 a computer player too, every seat is played by the computer's logic: a game
// replays exactly from its seed, counts its winner as a computer, and the summary of many is
// the same on any number of threads.
TEST(SimSignature, AllComputerGamesReplayAndAgreeOnAnyNumberOfThreads) {
  SimOptions options;
  options.players = 4;
  options.bots = 3;
  options.botSeat0 = true;
  options.eventLog = true;
  const GameResult first = playGame(options, 11);
  const GameResult again = playGame(options, 11);
  ASSERT_TRUE(first.finished) << first.failure;
  EXPECT_TRUE(first.computerWon);
  EXPECT_EQ(first.events, again.events);
  EXPECT_FALSE(first.events.empty());

  options.eventLog = false;
  options.games = 24;
  options.seed = 7;
  const SimSummary one = runGames(options);
  EXPECT_EQ(one.personWins, 0);
  EXPECT_EQ(one.computerWins, one.finished);
  EXPECT_EQ(one.stalls + one.invariantFailures, 0) << (one.failures.empty() ? "" : one.failures[0]);
  options.jobs = 4;
  EXPECT_EQ(signature(runGames(options)), signature(one));
  options.botSeat0 = false;
  options.jobs = 1;
  const std::string mixed = signature(runGames(options));
  options.jobs = 3;
  EXPECT_EQ(signature(runGames(options)), mixed) << "a person and three computers";
}

}  // namespace
}  // namespace zk::test
