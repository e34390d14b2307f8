/*
 * Sets up a playable game and puts it on the scene. prepareScene reads whether a saved game is
 * wanted; loadGame then restores it or calls newGame, picks the sprite folders and draws seats and
 * marks. The static newGame needs no scene: it seats the players, lays the board from files or
 * from a parsed copy, deals estates and returns an error text, empty on success. Random draws
 * happen in a fixed order, so a seed gives the same game either way.
 */
#include "start/GameBoardCreator.h"

#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardCheck.h"
#include "model/BoardItem.h"
#include "start/BoardLayout.h"
#include "start/GamePrefs.h"

namespace zk {

namespace {

// The data names that differ between the boards. The index is BOARD_TYPE, so the rows must stay in
// the order of that setting.
struct Edition {
  const char* items;
  const char* chances;
  const char* chests;
};
constexpr Edition kEditions[2] = {
    {"BoardItemWorld", "ChanceCards", "ChestCards"},
    {"BoardItemVasteria", "ChanceCardsVasteria", "ChestCardsVasteria"}};

}  // namespace

GameBoardCreator::GameBoardCreator(Host& h, View& s)
    : host(h),
      scene(s),
      boardView(s),
      board(std::make_unique<Board>(h.files, h.random, h.log)),
      views_(s) {}

GameBoardCreator::~GameBoardCreator() = default;

void GameBoardCreator::prepareScene() {
  gameType = host.prefs.getText(GamePrefs::GAME_TYPE, "");
}

// Returns the first problem for the caller to report, and logs only the later ones so that the
// first is not logged twice; loadGame logs it as part of the start error.
std::string GameBoardCreator::checkBoard(const Board& board, bool inPlay) {
  const std::vector<std::string> problems = BoardCheck::problems(board, inPlay);
  // The first is shown; the log has them all.
  for (std::size_t i = 1; i < problems.size(); ++i) board.getLog().line(problems[i]);
  return problems.empty() ? "" : problems.front();
}

// "&& read" stands after each call on purpose: put first, it would skip the remaining files once
// one had failed. This way all five are tried and the result is true only if all succeed.
bool GameBoardCreator::readEdition(Board& board, int edition) {
  const Edition& files = kEditions[edition];
  bool read = board.setBoardItems(files.items);
  read = board.setChanceCards(files.chances) && read;
  read = board.setChestCards(files.chests) && read;
  read = board.setBoardItemRelations("RelatedBoardItem") && read;
  return board.setGameBreakEven("ItemBreakEven") && read;
}

std::string GameBoardCreator::newGame(Game& game, Board& board, const Preferences& prefs,
                                      Random& random, const Board* parsed) {
  return newGame(game, board, Game::settingsOf(prefs, board.getLog()), random, parsed);
}

std::string GameBoardCreator::newGame(Game& game, Board& board, const Game::Settings& settings,
                                      Random& random, const Board* parsed) {
  // Must come first: it sets BOARD_TYPE and RANDOM_MODE, creates the players the deal hands
  // estates to, and makes the first random draw.
  game.SetGameFirstProperties(settings, random, board);
  const Edition& edition = kEditions[game.BOARD_TYPE];
  if (parsed) {
    // The same draws as reading the files: the decks' shuffles, then the deal. A board an
    // earlier game played on is laid again in place.
    if (!parsed->copyOnto(board)) parsed->copyTo(board);
    if (board.getItems().size() == 40) setRandomMode(game, board, random);
  } else {
    board.setBoardItems(edition.items);
    board.setChanceCards(edition.chances);
    board.setChestCards(edition.chests);
    // The deal needs the squares; an incomplete board is refused below.
    if (board.getItems().size() == 40) setRandomMode(game, board, random);
    board.setBoardItemRelations("RelatedBoardItem");
    board.setGameBreakEven("ItemBreakEven");
  }
  // A copy of a board read and checked once needs no second check.
  std::string error = parsed ? "" : checkBoard(board);
  if (error.empty()) return "";
  return "The " + std::string(GamePrefs::boardType[game.BOARD_TYPE]) +
         " board cannot be played: " + error + ".";
}

// prepareScene has to run first, as gameType decides between resuming and a new game. Without a
// restore function a new game is started even if "loadGame" is stored. False means startError_
// holds the reason.
bool GameBoardCreator::loadGame(const Board* parsed, const Restore& restore) {
  myGame = std::make_unique<Game>();
  const bool resuming = gameType == "loadGame" && restore;
  if (resuming) {
    startError_ = restore(*myGame, *board);
    // The saved game carries no speed: it goes at the one chosen now.
    myGame->PAWN_SPEED = Game::pawnSpeed(host.prefs);
  } else {
    startError_ = newGame(*myGame, *board, host.prefs, host.random, parsed);
  }
  // A resumed game keeps the styles it was started with.
  pawnSpriteFolder = "Textures/Player/" +
                     std::string(GamePrefs::pawnType[static_cast<std::size_t>(myGame->PAWN_TYPE) %
                                                     GamePrefs::pawnType.size()]) +
                     "/";
  // The modulo keeps a style number from a saved game inside the list; 5 in a list of three would
  // pick entry 2.
  buttonSpriteFolder =
      "Textures/Home/" +
      std::string(GamePrefs::playerIconType[static_cast<std::size_t>(myGame->PLAYER_TYPE) %
                                            GamePrefs::playerIconType.size()]) +
      "/";
  // The game's own board wins if it has one; otherwise the creator's board is shown.
  myBoard = myGame->board ? myGame->board : board.get();
  if (View* boardPicture = view("Board")) {
    boardPicture->setSprite(
        "Textures/Board/" +
        std::string(GamePrefs::boardType[static_cast<std::size_t>(myGame->BOARD_TYPE) %
                                         GamePrefs::boardType.size()]));
  }
  showSeats();
  showMarks();
  if (!startError_.empty()) {
    host.log.line(startError_);
    return false;
  }
  // Counts persons only; a game of computer players alone also sets isOneHuman, since 0 is below
  // 2.
  int humans = 0;
  for (const auto& player : myGame->players) {
    if (player->getType() == PlayerType::USER) ++humans;
  }
  isOneHuman = humans < 2;
  // Cleared only on success; a failed start returns above and leaves the flag as it was.
  isGameLoading = false;
  return true;
}

// Walks the owned squares only. A mortgage is tested before a building because both use the same
// picture view.
void GameBoardCreator::showMarks() {
  const std::string style(GamePrefs::homeType[static_cast<std::size_t>(myGame->HOME_TYPE) %
                                              GamePrefs::homeType.size()]);
  for (const auto& item : myBoard->getItems()) {
    if (!item->getOwner()) continue;
    boardView.setItemOwnerRectangle(*item, item->getOwner());
    // A resumed game's mortgages and buildings; a new game has only dealt estates.
    if (item->getIsMortgaged()) {
      boardView.drawMortgageImage(*item);
    } else if (item->getType() == ItemType::LAND && item->getBuildingType() != BuildingType::NONE) {
      boardView.drawBuildingImage(style, *item);
    }
  }
}

// Hides the four pawns first, so seats beyond PLAYER_COUNT stay empty. The start money written to
// the buttons is provisional: PlayerSprites replaces it with each player's budget, which differs
// in a resumed game. setActiveButton comes last because PlayerSprites gives each button its
// inactive sprite.
void GameBoardCreator::showSeats() {
  for (const char* pawn : playerPiyons) {
    if (View* hidden = view(pawn)) hidden->setShown(false);
  }
  for (int seat = 0; seat < myGame->PLAYER_COUNT; ++seat) {
    if (View* pawn = view(playerPiyons[seat])) pawn->setShown(true);
    if (View* button = view(playerButtons[seat])) {
      button->setShown(true);
      if (View* budget = button->child(1)) budget->setText(std::to_string(myGame->START_MONEY));
    }
  }
  for (int seat = 0; seat < myGame->PLAYER_COUNT; ++seat) {
    Player& player = *myGame->players[seat];
    player.setPlayerPiyon(playerPiyons[seat]);
    player.setPlayerButton(playerButtons[seat]);
    pawnPaths[seat].moveAllowed = false;
    PlayerSprites(player);
  }
  setPawnSpeed();
  setActiveButton();
}

// Redraws one seat from the player's state and places the pawn at once, without a walk. The
// waypoint is set to the same square, so that the next walk starts from where the pawn stands.
// Bankrupt players lose both pawn and button.
void GameBoardCreator::PlayerSprites(Player& player) {
  int seat = player.getPlayerNo() - 1;
  if (seat < 0 || seat >= 4) return;
  std::string color = toString(player.getColor());
  FollowThePath& path = pawnPaths[seat];
  path.waypointIndex = player.getBoardLocation();
  if (View* pawn = view(player.getPlayerPiyon())) {
    pawn->setSprite(pawnSpriteFolder + color);
    pawn->setRect(BoardLayout::pawnSpot(player.getBoardLocation(), seat));
    pawn->setShown(!player.isBankrupt());
  }
  if (View* button = view(player.getPlayerButton())) {
    button->setSprite(buttonSpriteFolder + "cl_home_" + color);
    if (View* name = button->child(0)) name->setText(player.getName());
    if (View* budget = button->child(1)) budget->setText(std::to_string(player.getBudget()));
    button->setShown(!player.isBankrupt());
  }
}

void GameBoardCreator::setPawnSpeed() {
  // At instant speed no walk is shown; one already under way finishes at the fast pace.
  const float speed =
      myGame->PAWN_SPEED == 0 ? FollowThePath::kNormalSpeed : FollowThePath::kFastSpeed;
  for (FollowThePath& path : pawnPaths) path.moveSpeed = speed;
}

// Only adds the "_active" sprite; the button that was active before goes back to normal through
// PlayerSprites.
void GameBoardCreator::setActiveButton() {
  Player* active = myGame->getActivePlayer();
  if (!active) return;
  if (View* button = view(active->getPlayerButton())) {
    button->setSprite(buttonSpriteFolder + "cl_home_" + toString(active->getColor()) + "_active");
  }
}

// Deals RANDOM_MODE estates to each player in turn: 3 with four players makes 12, or fewer if the
// estates run out.
void GameBoardCreator::setRandomMode(Game& game, Board& b, Random& random) {
  if (game.RANDOM_MODE <= 0) return;
  int unowned = 0;
  for (int i = 1; i < 40; ++i) {
    // Counts by the same test the draw below uses. The two must agree, or the draw could look for
    // an estate that does not exist and never end.
    BoardItem* item = b.getItem(i);
    if (item && !item->getOwner() && item->isEstate()) ++unowned;
  }
  for (int round = 1; round <= game.RANDOM_MODE; ++round) {
    for (auto& player : game.players) {
      // Stop once nothing is left to deal: a small board would otherwise draw forever.
      if (unowned == 0) return;
      BoardItem* item = nullptr;
      do {
        // Adding 1 keeps square 0 out of the draw. A square that is owned or no estate is drawn
        // again, so the number of random draws varies with the seed.
        item = b.getItem(random.range(0, 39) + 1);
      } while (!item || item->getOwner() || !item->isEstate());
      item->setOwner(player.get());
      --unowned;
    }
  }
}

}  // namespace zk
