#pragma once
#include <string>

#include "save/SavedGame.h"

namespace zk {

class Game;
struct TurnState;

// The saved-game text of a running game: the game values, the squares, their relations, the
// players, both decks, and then where the turn stands, the kept cards' texts and the answered
// trade offers, which a reader that does not know them passes over.
class SaveWriter {
 public:
  static std::string write(const Game& game, const TurnState& state, const KeptTexts& kept);
};

}  // namespace zk
