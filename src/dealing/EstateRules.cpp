/*
 * Decides which actions an estate offers to the active player and carries them out. buttonControl
 * turns ownership, buildings, mortgages and budget into icons, and build, sell, mortgage and
 * redeem go through touched, which accepts a request only if its icon is among them. Money moved
 * is reported by settleWithBank, and selling or mortgaging then calls payPendingPayment, which
 * settles an open debt or purchase as soon as the budget covers it.
 */
#include "dealing/EstateRules.h"

#include <algorithm>

#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"
#include "turn/TurnRules.h"

namespace zk {

// The flags read true when nothing is open, so either one being false means a payment is pending.
bool EstateRules::paymentPending() const {
  return !t.state.rentItemFlag() || !t.state.buyItemFlag();
}

// Building needs the lowest level of the group and selling the highest, which keeps the group
// even: at levels 1, 1, 2 the first two may be built on and only the third sold from.
EstateRules::Eligibility EstateRules::ownEstateActions(const BoardItem& item,
                                                       const Player& player) const {
  Eligibility can;
  BuildingType bt = item.getBuildingType();
  BuildingType min = item.getMinGroupBuildingType();
  // Selling and mortgaging look at the owner's part of the group (all of it but in a group a
  // trade split while built).
  BuildingType max = item.getMaxOwnGroupBuildingType();
  // A pending buy restricts the deed card just as a pending payment does.
  can.build = !paymentPending() && item.isAllOwner() && item.getType() == ItemType::LAND &&
              player.getBudget() >= item.getBuildingCost() && !item.isRelatedMortgaged() &&
              (bt == BuildingType::NONE || (bt != BuildingType::HOTEL && bt == min));
  can.sell = bt != BuildingType::NONE && bt == max;
  can.mortgage = !item.getIsMortgaged() && max == BuildingType::NONE;
  // The mortgage plus a tenth: 500 costs 550 to redeem.
  double redemption = item.getMortgage() * 0.1 + item.getMortgage();
  can.redeem = item.getIsMortgaged() && redemption <= static_cast<double>(player.getBudget()) &&
               (!paymentPending() || max != BuildingType::NONE);
  return can;
}

bool EstateRules::tradeAllowed(const BoardItem& item) const {
  if (paymentPending() || item.getBuildingCount() != 0) return false;
  if (const auto& related = item.getRelatedItems()) {
    for (const BoardItem* other : *related) {
      if (other->getBuildingCount() != 0) return false;
    }
  }
  return true;
}

// With move set the answer depends on the owner alone: buy or auction, pay rent, or nothing.
// Unused places hold NONE.
EstateRules::Buttons EstateRules::buttonControl(const BoardItem& item, bool move) const {
  const Player& player = t.active();
  const Player* owner = item.getOwner();
  if (move) {
    if (!owner) return {BUY, AUCTION, NONE, NONE};
    if (owner != &player) return {PAY_RENT, NONE, NONE, NONE};
    return {NONE, NONE, NONE, NONE};
  }
  if (owner && owner != &player) {
    if (tradeAllowed(item)) return {TRADE, CANCEL, NONE, NONE};
    return {CANCEL, NONE, NONE, NONE};
  }
  if (owner != &player) return {CANCEL, NONE, NONE, NONE};
  Eligibility can = ownEstateActions(item, player);
  // Pairs are tested before single actions, otherwise the second icon would be lost. Sell and
  // mortgage never meet, as one needs a building and the other a group without any.
  if (can.build && can.sell) return {BUILD, SELL, CANCEL, NONE};
  if (can.build && can.mortgage) return {BUILD, MORTGAGE, CANCEL, NONE};
  if (can.build) return {BUILD, CANCEL, NONE, NONE};
  if (can.sell) return {SELL, CANCEL, NONE, NONE};
  if (can.mortgage) return {MORTGAGE, CANCEL, NONE, NONE};
  if (can.redeem) return {REDEEM, CANCEL, NONE, NONE};
  return {CANCEL, NONE, NONE, NONE};
}

// Rechecks the step and the offer at the time of the call, so an icon shown earlier does not count
// once budget, step or buildings have changed.
BoardItem* EstateRules::touched(int square, Icon icon) const {
  Step step = t.state.step;
  if (step != Step::AwaitThrow && step != Step::PendingPayment && step != Step::PendingBuy) {
    return nullptr;
  }
  if (square < 0 || square > 39) return nullptr;
  BoardItem* item = t.board.getItem(square);
  if (!item || !item->isEstate()) return nullptr;
  Buttons buttons = buttonControl(*item, false);
  return std::find(buttons.begin(), buttons.end(), icon) != buttons.end() ? item : nullptr;
}

bool EstateRules::offers(int square, Icon icon) const {
  return touched(square, icon) != nullptr;
}

Outcome EstateRules::build(int square) {
  BoardItem* item = touched(square, BUILD);
  if (!item) return Outcome::refuse("building is not offered on that square now");
  if (!item->improveItemBuilding(t.game.SOUND_BUILD_HOUSE)) return Outcome::done();
  if (item->getType() == ItemType::LAND) {
    settleWithBank(square, EventKind::Built, item->getBuildingCost());
  } else {
    t.paid(t.activeSeat(), Ledger::kBank, item->getBuildingCost());
  }
  return Outcome::done();
}

Outcome EstateRules::sell(int square) {
  BoardItem* item = touched(square, SELL);
  if (!item) return Outcome::refuse("selling is not offered on that square now");
  if (item->destroyItemBuilding(t.game.SOUND_SELL_HOUSE)) {
    // Only LAND sales are also shown and recorded; other types get just the ledger entry.
    if (item->getType() == ItemType::LAND) {
      settleWithBank(square, EventKind::SoldBuilding, item->getBuildingCost() / 2);
    } else {
      t.paid(Ledger::kBank, t.activeSeat(), item->getBuildingCost() / 2);
    }
  }
  payPendingPayment(t.active());
  return Outcome::done();
}

Outcome EstateRules::mortgage(int square) {
  BoardItem* item = touched(square, MORTGAGE);
  if (!item) return Outcome::refuse("a mortgage is not offered on that square now");
  Player& player = t.active();
  if (!item->mortgageItem(player)) return Outcome::done();
  settleWithBank(square, EventKind::Mortgaged, item->getMortgage());
  payPendingPayment(player);
  return Outcome::done();
}

// Built and Redeemed are paid by the seat; any other kind counts as income from the bank. Callers
// get here only after the item's own method has succeeded.
void EstateRules::settleWithBank(int square, EventKind kind, int amount) {
  const bool pays = kind == EventKind::Built || kind == EventKind::Redeemed;
  const int seat = t.activeSeat();
  if (pays) {
    t.paid(seat, Ledger::kBank, amount);
  } else {
    t.paid(Ledger::kBank, seat, amount);
  }
  t.money(square, amount, pays ? MoneyType::Out : MoneyType::In, false);
  t.record({kind, seat, square, amount});
}

Outcome EstateRules::redeem(int square) {
  BoardItem* item = touched(square, REDEEM);
  if (!item) return Outcome::refuse("redeeming is not offered on that square now");
  if (!item->removeMortgageItem(t.active())) return Outcome::done();
  settleWithBank(square, EventKind::Redeemed, item->getRedeemCost());
  return Outcome::done();
}

// Does nothing until the whole sum is there: with 2000 owed and a budget of 1800 it returns, and
// the next sale or mortgage tries again. The step separates a purchase from a debt; a debt with
// tempItem set is rent, otherwise the jail fee or a tax.
void EstateRules::payPendingPayment(Player& player) {
  TurnState& s = t.state;
  Player& active = t.active();
  BoardItem* item = s.tempItem >= 0 ? t.board.getItem(s.tempItem) : nullptr;
  const bool buying = s.step == Step::PendingBuy;
  if (buying) {
    if (!item || player.getBudget() < item->getPrice()) return;
    s.payRent = item->getPrice();
  } else {
    if (s.rentItemFlag() || player.getBudget() < s.payRent) return;
  }
  if (buying) {
    if (item->buyItem(active)) t.paid(t.activeSeat(), Ledger::kBank, item->getPrice());
    t.ownerChanged(*item);
    t.record({EventKind::Bought, t.activeSeat(), item->getBoardOrder()});
    t.money(item->getBoardOrder(), s.payRent, MoneyType::Out4Buy, true);
  } else if (item) {
    int rent = 0;
    // rentItem sets rent, and that amount is recorded rather than payRent.
    if (item->rentItem(active, s.dice1, s.dice2, rent)) {
      t.paid(t.activeSeat(), t.seatOf(item->getOwner()), rent);
    }
    t.money(item->getBoardOrder(), rent, MoneyType::Out, true);
  } else if (active.isInJail()) {
    // The stay ends with the payment, so the wait count goes back to 0 as well.
    active.setMoveWaitCount(0);
    active.setInJail(false);
    active.setExpense(s.payRent);
    t.paid(t.activeSeat(), Ledger::kBank, s.payRent);
    t.money(s.lastItemLocation, s.payRent, MoneyType::Jail, true);
  } else {
    active.setExpense(s.payRent);
    t.paid(t.activeSeat(), Ledger::kBank, s.payRent);
    t.money(s.lastItemLocation, s.payRent, MoneyType::Out4Tax, true);
  }
}

}  // namespace zk
