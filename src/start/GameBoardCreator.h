#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/Card.h"
#include "start/BoardView.h"
#include "start/Dice.h"
#include "start/EventLog.h"
#include "start/FollowThePath.h"
#include "start/Game.h"

namespace zk {

class Board;
class Host;
class View;

// The game scene's controller: sets up a new game from the stored preferences and holds the
// state of the turn between its steps. The scene's named views are built before it starts.
class GameBoardCreator {
 public:
  GameBoardCreator(Host& host, View& scene);
  ~GameBoardCreator();

  // Before the scene's first frame: how the scene starts ("newGame" or "loadGame").
  void prepareScene();
  // The start sequence. False when the game cannot start; startError() says why and the
  // game stays loading (no input is taken).
  bool loadGame();
  // Deals RANDOM_MODE estates to every player, round by round.
  void setRandomMode();
  const std::string& startError() const { return startError_; }

  // What a board needs before a game may be played on it; "" when it is complete.
  static std::string checkBoard(const Board& board);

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

  bool isBuy = true;
  std::string gameType = "newGame";
  bool isOneHuman = true;
  bool buyItemFlag = true;
  std::string moveType = "+";
  bool isTouchable = true;
  bool isGameLoading = true;

  // The turn between its steps.
  Dice dice;
  bool isWaitForPayment = false;
  bool move = false;
  bool goJail = false;
  bool isBackMove = false;
  int lastItemLocation = 0;
  bool useMortgage = false;
  bool _botProcess = false;
  // From a throw until the step it started has ended (setNextOrder): no second throw.
  bool moveInProgress = false;
  // Money animations running now; the board stays locked while any runs.
  int runningMoneyAnimations = 0;
  std::shared_ptr<Card> card;
  Player* winner = nullptr;
  // Set when the decided game has been left.
  bool gameOver = false;
  EventLog events;
  // The trade offer on screen, and the bidder's estates ticked in it (board orders as text).
  std::unique_ptr<Swap> swap;
  std::vector<std::string> arItemCheck;
  // The auction on screen: the bidders still in, in bidding order, and the index of the one
  // on turn; the bids made; the asking amount (after a capped bid that bid, after the sale
  // the price); the amount put up to a person and the limit of a computer bidder.
  std::vector<Player*> arAuctionPlayer;
  int auctionCounter = 0;
  int offerCounter = 0;
  int auctionLastOffer = 0;
  int offer = 0;
  int maxOffer = 0;
  // The winner of the last auction, until the turn passes.
  Player* auctionPlayer = nullptr;
  // "<player number>*cl_home_<colour>_active" per bidder, one more each auction.
  std::vector<std::string> auctionPlayerDrawables;

 private:
  bool loadEdition();
  void showSeats();
  void PlayerSprites(Player& player);
  void setPawnSpeed();
  void setActiveButton();

  ViewLookup views_;
  std::string startError_;
};

}  // namespace zk
