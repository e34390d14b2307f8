#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sim/SimRunner.h"

namespace zk::test {
namespace {

std::string tallyOf(const Tally& t) {
  return std::to_string(t.auctionsHeld) + "/" + std::to_string(t.auctionsSold) + "/" +
         std::to_string(t.tradesOffered) + "/" + std::to_string(t.tradesAccepted) + "/" +
         std::to_string(t.buildingsBuilt) + "/" + std::to_string(t.mortgages);
}

struct Seating {
  const char* name;
  int players;
  int bots;
  bool botSeat0;
  int edition;
  // A low cap ends games in the middle of a turn: the next game starts from a policy that was
  // half-way through its plans.
  std::uint64_t turnCap;
};

// A runner plays game after game on the table, the policies and the board of the last one,
// each reset: every game must be the game a runner of its own plays from the same seed.
TEST(SimReuse, AReusedRunnerPlaysEachGameAsAFreshOne) {
  const Seating setups[] = {
      {"all computers, 2", 2, 1, true, 0, 3000},
      {"a person and a computer", 2, 1, false, 0, 3000},
      {"all computers, 4, cut short", 4, 3, true, 0, 37},
      {"a person and two computers, second edition", 3, 2, false, 1, 3000},
      {"persons only, 3", 3, 0, false, 0, 3000},
  };
  for (const Seating& setup : setups) {
    SimOptions options;
    options.players = setup.players;
    options.bots = setup.bots;
    options.botSeat0 = setup.botSeat0;
    options.edition = setup.edition;
    options.turnCap = setup.turnCap;
    options.eventLog = true;
    GameRunner reused(options);
    std::vector<GameResult> fresh;
    std::vector<GameResult> again;
    for (std::uint64_t seed : {5u, 6u, 19u, 5u}) {
      fresh.push_back(playGame(options, seed));
      again.push_back(reused.play(seed));
      const GameResult& a = fresh.back();
      const GameResult& b = again.back();
      const std::string where = std::string(setup.name) + ", seed " + std::to_string(seed);
      EXPECT_TRUE(a.failure.empty()) << where << ": " << a.failure;
      EXPECT_FALSE(a.events.empty()) << where;
      EXPECT_EQ(b.events, a.events) << where;
      EXPECT_EQ(b.finished, a.finished) << where;
      EXPECT_EQ(b.winnerSeat, a.winnerSeat) << where;
      EXPECT_EQ(b.computerWon, a.computerWon) << where;
      EXPECT_EQ(b.throws, a.throws) << where;
      EXPECT_EQ(b.failure, a.failure) << where;
      EXPECT_EQ(tallyOf(b.tally), tallyOf(a.tally)) << where;
    }
    EXPECT_EQ(toJson(summarize(again, 1.0)), toJson(summarize(fresh, 1.0))) << setup.name;
  }
}

// Threads share the games out differently, so each runner reuses its table for other games:
// the summary stays that of games played each on a runner of its own.
TEST(SimReuse, AnyNumberOfThreadsSumsUpTheFreshGames) {
  SimOptions options;
  options.players = 2;
  options.bots = 1;
  options.botSeat0 = true;
  options.games = 12;
  options.seed = 40;
  std::vector<GameResult> fresh;
  for (int i = 0; i < options.games; ++i) {
    fresh.push_back(playGame(options, options.seed + static_cast<std::uint64_t>(i)));
  }
  const std::string expected = toJson(summarize(fresh, 1.0));
  const auto timeless = [](const std::string& json) {
    return json.substr(0, json.find("\"games_per_second\""));
  };
  for (int jobs : {1, 3}) {
    options.jobs = jobs;
    EXPECT_EQ(timeless(toJson(runGames(options))), timeless(expected)) << jobs << " threads";
  }
}

}  // namespace
}  // namespace zk::test
