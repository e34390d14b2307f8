/*
 * Turns a checked SavedGame into a playable game and board. build moves players, squares and decks
 * in, links owners, loads the relations and break-even records and checks the board; only then
 * does it make the trade offers and fill the resume point. resume later hands that point's state
 * and card texts to the rules.
 */
#include "save/GameRestorer.h"

#include "dealing/GameRules.h"
#include "start/GameBoardCreator.h"

namespace zk {

namespace {

// Empties the squares and both decks, the three things build tests first, so another build can use
// the same board.
void clear(Game& game, Board& board) {
  game = Game();
  board.setItems({});
  board.getChances().clear();
  board.getChests().clear();
  board.setBreakEvenList({});
  board.setLastChanceNo(0);
  board.setLastChestNo(0);
}

Player* seat(const Game& game, int index) {
  return game.getPlayer(index);
}

}  // namespace

TurnState GameRestorer::atThrow(const Game& game, int payRent, int moveValue) {
  TurnState state;
  const Player* active = game.getActivePlayer();
  // Only a jailed USER gets the jail choice; a jailed player of another type, or no active player,
  // goes to the throw.
  state.step = active && active->isInJail() && active->getType() == PlayerType::USER
                   ? Step::JailChoice
                   : Step::AwaitThrow;
  state.payRent = payRent;
  state.moveValue = moveValue;
  if (active) state.lastItemLocation = active->getBoardLocation();
  return state;
}

std::string GameRestorer::build(SavedGame saved, Game& game, Board& board, ResumePoint& point) {
  // Tested before anything is moved, so a refused board and game stay as they were.
  if (!board.getItems().empty() || !board.getChances().empty() || !board.getChests().empty()) {
    return "the board to resume on is not empty";
  }
  game = std::move(saved.game);
  game.board = &board;
  game.swaps.clear();
  board.setGameType("loadGame");
  board.setItems(std::move(saved.squares));
  // Seats can become player pointers only now that game holds the players; entry i belongs to
  // square i.
  for (std::size_t i = 0; i < saved.owners.size(); ++i) {
    board.getItems()[i]->setOwner(seat(game, saved.owners[i]));
  }
  board.getChances() = std::move(saved.chances);
  board.getChests() = std::move(saved.chests);
  board.setLastChanceNo(saved.lastChanceNo);
  board.setLastChestNo(saved.lastChestNo);
  // The relations and break-even records are the edition's, not the file's.
  const bool read =
      board.setBoardItemRelations("RelatedBoardItem") && board.setGameBreakEven("ItemBreakEven");
  std::string error =
      read ? GameBoardCreator::checkBoard(board, true) : "a definition file is missing";
  if (!error.empty()) {
    clear(game, board);
    return "the saved board cannot be played: " + error;
  }
  // The file names squares and players by number while a Swap holds pointers, so both must already
  // be in place. Coming after the board check, no offer is made for a board that is refused.
  for (const SavedSwap& swap : saved.swaps) {
    Swap made(board.getItem(swap.square));
    made.setSwapItemOwner(seat(game, swap.owner));
    made.setSwapPlayer(seat(game, swap.bidder));
    made.setItemSwapPrice(swap.swapPrice);
    made.setItemOfferPrice(swap.offerPrice);
    std::vector<BoardItem*> offered;
    for (int square : swap.offered) offered.push_back(board.getItem(square));
    made.setOfferItems(std::move(offered));
    made.setSwapMoney(swap.money);
    made.setIsUsedRorodadCard(swap.rorodad);
    made.setSwapResult(swap.result);
    game.swaps.push_back(std::move(made));
  }
  // Without a saved turn the step is worked out from the active player, with the rent and move
  // value from the game values.
  point.state = saved.turn ? *saved.turn : atThrow(game, saved.payRent, saved.moveValue);
  point.kept = saved.kept;
  return "";
}

void GameRestorer::resume(GameRules& rules, const ResumePoint& point) {
  rules.resume(point.state);
  for (int deck = 0; deck < 2; ++deck) {
    rules.turn.cards.setKeptText(static_cast<CardType>(deck), ActionType::JAIL,
                                 point.kept[deck][0]);
    rules.turn.cards.setKeptText(static_cast<CardType>(deck), ActionType::RORODAD,
                                 point.kept[deck][1]);
  }
}

}  // namespace zk
