#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "start/BoardView.h"
#include "start/FollowThePath.h"
#include "start/Game.h"

namespace zk {

class Board;
class Host;
class Preferences;
class Random;
class View;

// The game scene's controller: sets up a new game from the stored preferences and shows its
// seats. The scene's named views are built before it starts.
class GameBoardCreator {
 public:
  GameBoardCreator(Host& host, View& scene);
  ~GameBoardCreator();

  // Before the scene's first frame: how the scene starts ("newGame" or "loadGame").
  void prepareScene();
  // Rebuilds a saved game into the scene's empty game and board; "" when it did.
  using Restore = std::function<std::string(Game&, Board&)>;
  // The start sequence, on a copy of `parsed` when it is given (see newGame), or, for
  // "loadGame", the game `restore` rebuilds. False when the game cannot start; startError()
  // says why and the game stays loading (no input is taken).
  bool loadGame(const Board* parsed = nullptr, const Restore& restore = nullptr);
  const std::string& startError() const { return startError_; }

  // A new game from the stored preferences on an empty board, with no views: rule values and
  // players, the edition's board files (or a copy of `parsed`, the edition's board read with
  // its decks recorded and already checked, laid on an empty board or on an earlier game's
  // copy of it), the estates dealt at random. "" when it can be played,
  // otherwise why not.
  static std::string newGame(Game& game, Board& board, const Preferences& prefs, Random& random,
                             const Board* parsed = nullptr);
  // The same from settings read from the preferences before.
  static std::string newGame(Game& game, Board& board, const Game::Settings& settings,
                             Random& random, const Board* parsed = nullptr);
  // Reads the edition's board files onto an empty board.
  static bool readEdition(Board& board, int edition);
  // Deals RANDOM_MODE estates to every player, round by round.
  static void setRandomMode(Game& game, Board& board, Random& random);
  // What a board needs before a game may be played on it; "" when it is complete.
  // A board in play (a resumed game) may carry buildings.
  static std::string checkBoard(const Board& board, bool inPlay = false);

  // Every pawn walks at the speed of the game's PAWN_SPEED.
  void setPawnSpeed();

  // A view of the game scene by name (remembered after the first search).
  View* view(const std::string& name) { return views_.find(name); }

  Host& host;
  View& scene;
  BoardView boardView;
  std::unique_ptr<Board> board;  // the scene's board, taken by the game
  std::unique_ptr<Game> myGame;
  Board* myBoard = nullptr;
  std::array<FollowThePath, 4> pawnPaths;
  static constexpr std::array<const char*, 4> playerPiyons = {"Player1", "Player2", "Player3",
                                                              "Player4"};
  static constexpr std::array<const char*, 4> playerButtons = {"PlayerButton1", "PlayerButton2",
                                                               "PlayerButton3", "PlayerButton4"};
  std::string pawnSpriteFolder;    // "Textures/Player/<style>/"
  std::string buttonSpriteFolder;  // "Textures/Home/<style>/"

  std::string gameType = "newGame";
  bool isOneHuman = true;
  bool isGameLoading = true;

 private:
  void showSeats();
  void PlayerSprites(Player& player);
  void setActiveButton();
  void showMarks();

  ViewLookup views_;
  std::string startError_;
};

}  // namespace zk
