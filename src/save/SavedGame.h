#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"
#include "turn/TurnState.h"

namespace zk {

// The remembered texts of the kept cards, by deck (CardType) and kind (0 JAIL, 1 RORODAD).
using KeptTexts = std::array<std::array<std::string, 2>, 2>;

// An answered trade offer in seats and squares, as the file holds it.
struct SavedSwap {
  int square = -1;
  int owner = -1;   // seat, -1 for none
  int bidder = -1;  // seat
  int swapPrice = 0;
  int offerPrice = 0;
  std::vector<int> offered;
  int money = 0;
  bool rorodad = false;
  std::string result;
};

// A saved game read and checked, not yet attached to a board: the game values and players,
// the squares with their owners by seat, both decks with their draw positions, and where the
// turn stood (none for a file that does not say; the game then goes on from the throw).
struct SavedGame {
  Game game;
  std::vector<std::unique_ptr<BoardItem>> squares;
  std::vector<int> owners;  // seat per square, -1 for unowned
  Board::Deck chances;
  Board::Deck chests;
  int lastChanceNo = 0;
  int lastChestNo = 0;
  std::optional<TurnState> turn;
  // Pending amount and move of a file without a turn state.
  int payRent = 0;
  int moveValue = 0;
  KeptTexts kept;
  std::vector<SavedSwap> swaps;
};

}  // namespace zk
