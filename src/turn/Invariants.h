#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zk {

class Board;
class BoardItem;
class Game;
class Player;
struct TurnState;

// What must hold between any two steps of a game, checked by the simulator, the scenario
// tests and the whole-game tests:
// - money is conserved: every budget is what it was when the check began plus what the
//   game's ledger says the player received since, minus what it paid;
// - the jail cards and the deck cards are all still there, in a deck, held or on screen;
// - each estate has at most one owner, seated in the game; buildings only on land, within a
//   level of each other in a group, never in a mortgaged group; every pawn on the board;
// - a player who owes money its worth covers has a sale or a mortgage left to make.
class Invariants {
 public:
  // Counts the money and the cards as they stand now.
  Invariants(const Game& game, const TurnState& state);
  // Counts again (a test that arranged budgets or decks by hand).
  void rebase(const Game& game, const TurnState& state);
  // "" when all is well, else the first broken rule in plain words.
  std::string check(const Game& game, const TurnState& state) const;

 private:
  struct Cards {
    int jail = 0;
    int all = 0;
  };
  static Cards count(const Game& game, const TurnState* state);
  // In a pending payment: the worth of a payer who owes what it covers yet can sell and
  // mortgage nothing, else -1.
  static long long unraisable(const Game& game, const TurnState& state);
  // The first square that breaks its rules and the rule it breaks; no rule when all hold.
  struct Broken {
    const BoardItem* item = nullptr;
    const char* rule = nullptr;
  };
  // The rules of the squares at the places given; for Board::kEveryPlace of every square or
  // (changedSince) of those whose figures changed after that version.
  static Broken squares(const Game& game, const std::uint64_t* changedSince, std::uint64_t places);
  // The places whose squares may have changed since the squares' rules last held: those the
  // board marked and the squares relating to them; every place where that cannot be told.
  std::uint64_t placesToLook(const Board& board) const;
  // Every related square lies at its place on the board and relates back.
  static bool relatesBothWays(const Board& board);

  std::array<long long, 4> base_{};
  Cards cards_;
  // What the squares' rules last held for.
  struct Squares {
    const Board* board = nullptr;
    std::uint64_t version = 0;
    std::array<const Player*, 4> seats{};
    std::size_t seatCount = 0;
    std::size_t splitGroups = 0;
    std::uint64_t regroupedAt = 0;
    // Every group related both ways at that regrouping: a change reaches its readers' places.
    bool bothWays = false;
    // The same board, seats and split groups: only squares changed since need a look.
    bool sameGround(const Squares& other) const {
      return board && board == other.board && seatCount <= seats.size() &&
             seatCount == other.seatCount && seats == other.seats &&
             splitGroups == other.splitGroups;
    }
  };
  mutable Squares squaresHeld_;
};

}  // namespace zk
