/*
 * Settles what the active player owes the bank and handles bankruptcy up to the end of the game.
 * bankruptControl either books the payment or puts a message on screen, whose subject and rent
 * square wait in the turn state until OnInfoOkClick picks them up. declareBankrupt marks the
 * player and may name a winner, but the estates stay in place until removeBankruptPlayer. Payments
 * are also reported through t.paid, because the money check compares budgets with the ledger.
 */
#include "turn/Payments.h"

#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"
#include "turn/TurnRules.h"

namespace zk {

namespace {

// Rent, and a kind added later without a case of its own, are shown as Out.
MoneyType animationOf(PaymentKind kind) {
  switch (kind) {
    case PaymentKind::Tax:
      return MoneyType::Out4Tax;
    case PaymentKind::Card:
      return MoneyType::CardOut4Buy;
    case PaymentKind::JailFine:
      return MoneyType::Jail;
    case PaymentKind::Rent:
      break;
  }
  return MoneyType::Out;
}

}  // namespace

int Payments::worth(const Player& player) const {
  return player.getPlayerEstatePrice(t.board) + player.getBudget();
}

// For a value of 5000, a budget of 6000 pays at once. A budget of 2000 with estates worth 3000
// just covers it and gives NotEnoughMoney; with estates worth 2999 the player is bankrupt.
void Payments::bankruptControl(int value, PaymentKind kind) {
  TurnState& s = t.state;
  Player& player = t.active();
  s.paymentKind = kind;
  if (player.getBudget() >= value) {
    s.payRent = value;
    // A card changes the budget through its own action, so the ledger gets the card's value; other
    // kinds take value directly.
    if (kind == PaymentKind::Card && s.card) {
      player.applyCardAction(s.card->getCardAction());
      t.paid(t.activeSeat(), Ledger::kBank, s.card->getCardAction().getCardActionValue());
    } else {
      t.paid(t.activeSeat(), Ledger::kBank, value);
      player.setExpense(value);
      // The fine frees the player before the animation is requested, so the step after it finds
      // them out of jail.
      if (kind == PaymentKind::JailFine) {
        player.setMoveWaitCount(0);
        player.setInJail(false);
      }
    }
    t.money(s.lastItemLocation, value, animationOf(kind), true);
    return;
  }
  if (worth(player) >= value) {
    showInfo(InfoKind::NotEnoughMoney, player, -1);
    return;
  }
  showInfo(declareBankrupt(player) ? InfoKind::BankruptAndWon : InfoKind::Bankrupt, player, -1);
}

void Payments::showInfo(InfoKind kind, const Player& subject, int rentSquare) {
  TurnState& s = t.state;
  s.step = Step::Info;
  s.info = kind;
  // The state keeps a seat and a square number instead of pointers. A rentSquare of -1 means that
  // no creditor waits for rent.
  s.infoSubject = t.seatOf(&subject);
  s.infoRentSquare = rentSquare;
}

bool Payments::declareBankrupt(Player& player) {
  // The mark must come before canContinue and chooseWinner, which both skip bankrupt players;
  // otherwise this one would still count and could win.
  player.setBankrupt(true);
  t.cards.jailCardControl(player);
  t.record(EventKind::Bankrupt, t.seatOf(&player));
  if (canContinue()) return false;
  t.state.winner = chooseWinner();
  return true;
}

void Payments::OnInfoOkClick() {
  TurnState& s = t.state;
  Player* subject = t.player(s.infoSubject);
  BoardItem* item = s.infoRentSquare >= 0 ? t.board.getItem(s.infoRentSquare) : nullptr;
  if (!subject) return;
  // A bankruptcy by tax, card or fine that decided the game ends it at once; one by rent
  // first lets the creditor collect.
  if (s.info == InfoKind::BankruptAndWon && !item) {
    GoMainMenu();
    return;
  }
  if (!subject->isBankrupt() && worth(*subject) >= s.payRent) {
    s.tempItem = item ? item->getBoardOrder() : -1;
    s.step = Step::PendingPayment;
    return;
  }
  removeBankruptPlayer(item, *subject);
}

void Payments::releaseEstates(Player& player) {
  for (const auto& item : t.board.getItems()) {
    if (item->getOwner() != &player) continue;
    item->setOwner(nullptr);
    item->setIsMortgaged(false);
    // Buildings stand on land alone, so the type is reset just there, while the building text is
    // cleared on every released square.
    if (item->getType() == ItemType::LAND) item->setBuildingType(BuildingType::NONE);
    item->setItemBuilding("");
    t.record(EventKind::ReturnedToBank, t.seatOf(&player), item->getBoardOrder());
  }
}

void Payments::removeBankruptPlayer(BoardItem* item, Player& player) {
  releaseEstates(player);
  t.record(EventKind::PlayerRemoved, t.seatOf(&player));
  if (!canContinue()) {
    t.state.winner = chooseWinner();
    GoMainMenu();
    return;
  }
  // Stays 0 when there is no creditor or rentItem returns false; the money step is requested even
  // then.
  int rent = 0;
  if (item && item->rentItem(player, t.state.dice1, t.state.dice2, rent)) {
    t.paid(t.seatOf(&player), t.seatOf(item->getOwner()), rent);
  }
  t.money(t.state.lastItemLocation, rent, MoneyType::None, true);
}

bool Payments::canContinue() const {
  int persons = 0;
  int computers = 0;
  for (const auto& player : t.game.players) {
    if (player->isBankrupt()) continue;
    (player->getType() == PlayerType::USER ? persons : computers)++;
  }
  // Two persons go on, and so does one person with a computer player. One person alone, or three
  // computer players without a person, end the game.
  return persons > 1 || (persons == 1 && computers >= 1);
}

int Payments::chooseWinner() const {
  const Player* best = nullptr;
  for (const auto& player : t.game.players) {
    if (player->isBankrupt()) continue;
    // The strict comparison keeps the earlier player in a tie: with worths of 8000, 9000 and 9000
    // the second one wins.
    if (!best || worth(*player) > worth(*best)) best = player.get();
  }
  return t.seatOf(best);
}

void Payments::GoMainMenu() {
  // A negative seat means that no winner is set, and the call then changes nothing.
  if (t.state.winner < 0) return;
  t.state.step = Step::GameOver;
  t.record(EventKind::Winner, t.state.winner);
}

std::int64_t Payments::getEstatePrice() const {
  const Player* winner = t.player(t.state.winner);
  if (!winner) return 0;
  // With start money of 15000, a budget of 20000 and one square priced 6000 with two buildings at
  // 5000, the gain is 5000 + 6000 + 10000 = 21000. It is negative when the winner holds less than
  // the start money.
  std::int64_t gain = winner->getBudget() - t.game.START_MONEY;
  for (const auto& item : t.board.getItems()) {
    if (item->getOwner() == winner) {
      gain += item->getPrice() + item->getBuildingCount() * item->getBuildingCost();
    }
  }
  return gain;
}

}  // namespace zk
