/*
 * Checks that games counted out of order on three tallies, then merged, give the same summary as
 * one pass in order. The results are made by hand and counted on one thread, so no game is run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/SimTally.h"

namespace zk::test {
namespace {

GameResult game(bool finished, std::uint64_t throws, const std::string& failure = "",
                bool stalled = false) {
  GameResult result;
  result.finished = finished;
  result.throws = throws;
  result.failure = failure;
  result.stalled = stalled;
  // These fields follow from the throw count so that games differ: 333 throws give seat 1, a
  // computer's win and 4 offered trades.
  result.winnerSeat = finished ? static_cast<int>(throws % 4) : -1;
  result.computerWon = finished && throws % 2 == 1;
  result.tally.tradesOffered = static_cast<int>(throws % 7);
  return result;
}

// Games counted on several threads in whatever order they end add up to the summary of one
// thread counting them in order, failures listed by game number.
TEST(SimTally, TalliesInAnyOrderMergeIntoTheSerialSummary) {
  const std::vector<GameResult> games = {game(true, 120),
                                         game(false, 3000),
                                         game(false, 40, "stall: step X", true),
                                         game(true, 333),
                                         game(false, 77, "broken in game 4"),
                                         game(false, 91, "late")};
  const SimSummary serial = summarize(games, 1.0);
  ASSERT_EQ(serial.failures,
            (std::vector<std::string>{"stall: step X", "broken in game 4", "late"}));

  SimTally a;
  SimTally b;
  SimTally c;
  // The second argument is the game number. After the first merge a holds failures 4 and 5, so
  // failure 2 from c must still sort in front.
  b.add(games[5], 5);
  a.add(games[4], 4);
  c.add(games[2], 2);
  a.add(games[0], 0);
  b.add(games[3], 3);
  c.add(games[1], 1);
  a.merge(b);
  a.merge(c);
  const SimSummary merged = a.summary(1.0);
  EXPECT_EQ(toJson(merged), toJson(serial));
  EXPECT_EQ(merged.failures, serial.failures);
  EXPECT_EQ(serial.games, 6);
  EXPECT_EQ(serial.stalls, 1);
  EXPECT_EQ(serial.invariantFailures, 2);
  // Only game 1 counts here: unfinished, yet neither stalled nor failed.
  EXPECT_EQ(serial.endedByTurnCap, 1);
  EXPECT_EQ(serial.maxTurns, 3000u);
}

}  // namespace
}  // namespace zk::test
