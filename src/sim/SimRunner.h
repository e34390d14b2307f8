#pragma once
#include <array>
#include <cstdint>
#include <memory>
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
  // Plays by clicking the game scene's views (instant presentation) instead of calling the
  // rules' actions directly; both take their choices from the same policy.
  bool throughViews = false;
  // When the invariants are checked: never, after every throw, or after every step.
  enum class Checks { None, EveryThrow, EveryStep };
  Checks checks = Checks::EveryThrow;
  // Threads playing games at once; the summary is the same for any number.
  int jobs = 1;
  // Clicks a random view that takes input at each step instead of the person policy's choice
  // (seeded by the game's seed), through the views: a soak run.
  bool monkey = false;
  // Saves every K-th step of every game (direct path), resumes the file, checks that the
  // resumed game is the saved one and plays on with it; 0 never.
  int saveEvery = 0;
  // Computer players in seats 1 … bots; seat 0 is a person, played by the person policy.
  int bots = 0;
  // Seat 0 is a computer player too (set up as one in the game), for all-computer games.
  bool botSeat0 = false;
};

// What happened in games, counted from their events.
struct Tally {
  int auctionsHeld = 0;
  int auctionsSold = 0;
  int tradesOffered = 0;
  int tradesAccepted = 0;
  int buildingsBuilt = 0;
  int mortgages = 0;
  Tally& operator+=(const Tally& other) {
    auctionsHeld += other.auctionsHeld;
    auctionsSold += other.auctionsSold;
    tradesOffered += other.tradesOffered;
    tradesAccepted += other.tradesAccepted;
    buildingsBuilt += other.buildingsBuilt;
    mortgages += other.mortgages;
    return *this;
  }
};

struct GameResult {
  bool finished = false;
  bool computerWon = false;
  Tally tally;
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
  int personWins = 0;
  int computerWins = 0;
  // How games ended: a winner, the turn cap, a stall, a failed check.
  int endedByWinner = 0;
  int endedByTurnCap = 0;
  int endedByStall = 0;
  int endedByFailure = 0;
  Tally tally;
  double gamesPerSecond = 0;
  std::vector<std::string> failures;
};

// Plays complete games of persons one after the other: the host, the language tables and the
// board files are set up once, every game starts from its own seed.
class GameRunner {
 public:
  explicit GameRunner(const SimOptions& options);
  ~GameRunner();
  GameRunner(const GameRunner&) = delete;
  GameRunner& operator=(const GameRunner&) = delete;
  // One game from the seed, checking the invariants as the options say.
  GameResult play(std::uint64_t seed);
  // Plays a saved game (its text) on to its end directly; error says why it cannot be.
  GameResult resume(const std::string& savedGame, std::string& error);

 private:
  class Runner;
  std::unique_ptr<Runner> runner_;
};

// Plays one complete game of persons from a seed, checking the invariants as it goes.
GameResult playGame(const SimOptions& options, std::uint64_t seed);
SimSummary runGames(const SimOptions& options);
SimSummary summarize(const std::vector<GameResult>& results, double seconds);
std::string toJson(const SimSummary& summary);
std::string toText(const SimSummary& summary);

}  // namespace zk
