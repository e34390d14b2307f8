#pragma once
#include <string>

#include "save/SavedGame.h"

namespace zk {

class GameRules;

// Where a resumed game goes on: the turn state and the kept cards' texts.
struct ResumePoint {
  TurnState state;
  KeptTexts kept;
};

// Builds a game from a checked saved game, with no views: the players and values into the
// game, the squares and decks onto an empty board, the group relations and break-even records
// from the edition's definition files, as a new game has them.
class GameRestorer {
 public:
  // "" when the game was built; otherwise why not, and game and board are left empty.
  static std::string build(SavedGame saved, Game& game, Board& board, ResumePoint& point);
  // Puts the rules at the saved step, with the kept cards' texts.
  static void resume(GameRules& rules, const ResumePoint& point);
  // The step a game goes on from when the file does not say: the active player's throw (or,
  // for a jailed person, the jail choice).
  static TurnState atThrow(const Game& game, int payRent, int moveValue);
};

}  // namespace zk
