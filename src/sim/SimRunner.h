#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zk {

struct SimOptions {
  int games = 100;
  std::uint64_t seed = 1;
  int players = 4;
  int edition = 0;               // 0 world, 1 vasteria
  std::uint64_t turnCap = 3000;  // throws per game before it counts as unfinished
  bool eventLog = false;
};

struct GameResult {
  bool finished = false;
  bool stalled = false;
  bool setupFailed = false;  // the board could not start a game; failure says why
  std::string failure;       // the broken invariant or the stall, with the step that shows it
  std::uint64_t throws = 0;
  int winnerSeat = -1;
  std::vector<std::string> events;
};

struct SimSummary {
  int games = 0;
  int finished = 0;
  int unfinished = 0;
  int stalls = 0;
  int invariantFailures = 0;
  double meanTurns = 0;
  std::uint64_t maxTurns = 0;
  std::array<int, 4> winsBySeat{};
  double gamesPerSecond = 0;
  std::vector<std::string> failures;
};

// Plays one complete game of persons from a seed, checking the invariants after every step.
GameResult playGame(const SimOptions& options, std::uint64_t seed);
SimSummary runGames(const SimOptions& options);
std::string toJson(const SimSummary& summary);
std::string toText(const SimSummary& summary);

}  // namespace zk
