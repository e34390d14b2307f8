/*
 * Settles a charge against the active player and, when it cannot be met, takes that player out of
 * the game. A charge is paid from cash, put off with a message while the estates could still cover
 * it, or ends in bankruptcy. Declaring bankruptcy marks the player and may decide the winner; the
 * estates are released later, in the removal step. The bankrupt flag links these steps, since the
 * continuation rule and the choice of winner both skip flagged players.
 */
#include "turn/Bankruptcy.h"

#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/GameBoardCreator.h"
#include "turn/TurnEngine.h"

namespace zk {

namespace {

int worth(const Player& player, const Board& board) {
  return player.getPlayerEstatePrice(board) + player.getBudget();
}

}  // namespace

// With a charge of 500, cash of 500 pays at once. Cash of 300 and estates of 400 only bring up the
// message, and nothing is taken yet. Cash of 300 and estates of 100 mean bankruptcy.
void Bankruptcy::bankruptControl(int value, const std::string& type) {
  GameBoardCreator& c = e.c;
  Player& player = e.active();
  if (player.getBudget() >= value) {
    e.game().payRent = value;
    // The card's own action is applied in place of setExpense. It needs c.card to be still set,
    // which is why CardPlay::itemCard clears it only after this call.
    if (type == "cardOut4Buy" && c.card) {
      player.applyCardAction(c.card->getCardAction());
    } else {
      player.setExpense(value);
      if (type == "jail") {
        player.setMoveWaitCount(0);
        player.setInJail(false);
      }
    }
    e.money.moveMoneyText(e.board().getItem(c.lastItemLocation), value, type);
    return;
  }
  if (worth(player, e.board()) >= value) {
    e.landing.showInfo(e.text("not_enough_money_to_pay_rent"),
                       [this, &player] { e.landing.OnInfoOkClick(nullptr, player, true); });
    return;
  }
  std::string message = declareBankrupt(player);
  // declareBankrupt sets the winner when the game is decided, so this test must come after it.
  if (c.winner) {
    e.landing.showInfo(message, [this] { e.landing.OnInfoOkClick(); });
  } else {
    e.landing.showInfo(message,
                       [this, &player] { e.landing.OnInfoOkClick(nullptr, player, true); });
  }
}

std::string Bankruptcy::declareBankrupt(Player& player) {
  GameBoardCreator& c = e.c;
  // The flag comes first: jailCardControl returns all the cards only for a bankrupt player, and
  // canContinue must no longer count this one.
  player.setBankrupt(true);
  e.cards.jailCardControl(player);
  e.event("P" + std::to_string(player.getPlayerNo()) + " bankrupt");
  bool person = player.getType() == PlayerType::USER;
  if (canContinue()) {
    return person ? e.text("was_bankrupt")
                  : Localization::compose(e.text("was_bankrupt_other"), {player.getName()});
  }
  // Must be set before the message is built, because getEstatePrice reads it and gives 0 without a
  // winner.
  c.winner = chooseWinner();
  std::string winnerName = c.winner ? c.winner->getName() : "";
  if (person) return Localization::compose(e.text("was_bankrupt_win_player"), {winnerName});
  return Localization::compose(e.text("was_bankrupt_other_win_player"),
                               {player.getName(), winnerName, std::to_string(getEstatePrice())});
}

// Computer players do not go on alone: with no person left the game ends, however many of them
// remain.
bool Bankruptcy::canContinue() const {
  int persons = 0;
  int computers = 0;
  for (const auto& player : e.game().players) {
    if (player->isBankrupt()) continue;
    (player->getType() == PlayerType::USER ? persons : computers)++;
  }
  return persons > 1 || (persons == 1 && computers >= 1);
}

// On equal worth the player earlier in the list wins. The result is null when everyone is
// bankrupt.
Player* Bankruptcy::chooseWinner() const {
  Player* best = nullptr;
  for (const auto& player : e.game().players) {
    if (player->isBankrupt()) continue;
    if (!best || worth(*player, e.board()) > worth(*best, e.board())) best = player.get();
  }
  return best;
}

void Bankruptcy::releaseEstates(Player& player) {
  GameBoardCreator& c = e.c;
  c.boardView.detachItemOwnerRectangle(e.board(), player);
  for (const auto& item : e.board().getItems()) {
    if (item->getOwner() != &player) continue;
    item->setOwner(nullptr);
    item->setIsMortgaged(false);
    if (item->getType() == ItemType::LAND) item->setBuildingType(BuildingType::NONE);
    item->setItemBuilding("");
    c.boardView.DetachItemMortgageOrHomeSprite(*item);
    e.event("sq" + std::to_string(item->getBoardOrder()) + " returns to the bank");
  }
}

// Expects the player to be flagged bankrupt already, otherwise canContinue would still count it.
// Without an item the rent stays 0, and the money step runs all the same.
void Bankruptcy::removeBankruptPlayer(BoardItem* item, Player& player) {
  GameBoardCreator& c = e.c;
  releaseEstates(player);
  if (View* button = e.find(player.getPlayerButton())) button->setShown(false);
  if (View* pawn = e.find(player.getPlayerPiyon())) pawn->setShown(false);
  if (!canContinue()) {
    c.winner = chooseWinner();
    GoMainMenu();
    return;
  }
  int rent = 0;
  if (item) item->rentItem(player, c.dice.dice1, c.dice.dice2, rent);
  e.money.moveMoneyText(e.board().getItem(c.lastItemLocation), rent, "");
}

void Bankruptcy::GoMainMenu() {
  GameBoardCreator& c = e.c;
  // Without a winner nothing happens: the saved file stays and no scene is requested.
  if (!c.winner) return;
  if (c.gameType == "loadGame") e.host.files.remove("SaveGame.xml");
  c.gameOver = true;
  e.event("winner P" + std::to_string(c.winner->getPlayerNo()));
  e.host.scenes.requestLoad(0);
}

// With a budget of 250000, start money of 200000 and one square priced 20000 with two buildings at
// 5000 each, the gain is 50000 + 20000 + 10000 = 80000. It can be negative.
std::int64_t Bankruptcy::getEstatePrice() const {
  const Player* winner = e.c.winner;
  if (!winner) return 0;
  std::int64_t gain = winner->getBudget() - e.game().START_MONEY;
  for (const auto& item : e.board().getItems()) {
    if (item->getOwner() == winner) {
      gain += item->getPrice() + item->getBuildingCount() * item->getBuildingCost();
    }
  }
  return gain;
}

}  // namespace zk
