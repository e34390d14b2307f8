#pragma once
#include <string>

#include "save/GameRestorer.h"
#include "save/SavedGame.h"

namespace zk {

class CardRules;
class Files;
class GameRules;

// The one saved game, "SaveGame.xml" in the data folder: written whole beside the old file
// and renamed over it, so a failed or interrupted save leaves the previous game as it was;
// read by checking everything before a game is built, so a damaged file starts nothing and
// stays where it is.
class BackupManager {
 public:
  static constexpr const char* kFileName = "SaveGame.xml";

  explicit BackupManager(const Files& files) : files_(files) {}

  bool hasSavedGame() const;
  // Writes the running game where its rules stand. `fileName` is accepted for the exit
  // dialog's call and not used: there is one saved game. "" when written; otherwise why not,
  // and the previous file is untouched. A decided game is never saved.
  std::string writeToFile(const GameRules& rules, const std::string& fileName = "") const;
  // The saved-game text of a game at a state; none is built for a decided game.
  static std::string returnGame(const Game& game, const TurnState& state, const KeptTexts& kept);
  static KeptTexts keptTexts(const CardRules& cards);

  // Rebuilds the saved game into an empty game and board, with no views; "" when it can be
  // played from `point` (GameRestorer::resume), otherwise why not, with nothing built and the
  // file left in place.
  std::string readFromFile(Game& game, Board& board, ResumePoint& point) const;
  // The same from a text.
  static std::string readText(const std::string& text, Game& game, Board& board,
                              ResumePoint& point);
  // After a resumed game is won.
  bool deleteFile() const;

  // The file's full path, for messages.
  std::string path() const;

 private:
  const Files& files_;
};

}  // namespace zk
