/*
 * Lets the active computer player mortgage, redeem, build and sell on its own squares without the
 * deed card. Each action passes through own, which checks player, step and ownership, then changes
 * the estate and reports the amount through settleWithBank. Plans are checked entry by entry
 * before the first change, and whatever raises money ends by retrying the payment owed.
 */
#include "dealing/BotActions.h"

#include "dealing/EstateRules.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"
#include "turn/TurnRules.h"

namespace zk {

// AwaitThrow is accepted for each action; raising adds PendingPayment and beforeBuy adds BuyOffer.
// On null, why holds the first reason that applied; on success it is null.
BoardItem* BotActions::own(int square, bool raising, bool beforeBuy, const char*& why) const {
  const Step step = t.state.step;
  const Player& player = t.active();
  why = nullptr;
  if (player.getType() != PlayerType::BOT) {
    why = "only a computer player acts so";
  } else if (!(step == Step::AwaitThrow || (raising && step == Step::PendingPayment) ||
               (beforeBuy && step == Step::BuyOffer))) {
    why = "not at this step";
  }
  BoardItem* item = square >= 0 && square <= 39 ? t.board.getItem(square) : nullptr;
  if (!why && (!item || item->getOwner() != &player)) why = "not the player's estate";
  return why ? nullptr : item;
}

bool BotActions::mortgageOne(BoardItem& item) {
  // Buildings in the group come off first: a mortgaged group carries none.
  if (item.getMaxOwnGroupBuildingType() != BuildingType::NONE) return false;
  if (!item.mortgageItem4Bot(t.active())) return false;
  estates_.settleWithBank(item.getBoardOrder(), EventKind::Mortgaged, item.getMortgage());
  return true;
}

Outcome BotActions::mortgage(int square) {
  const char* why = nullptr;
  BoardItem* item = own(square, true, true, why);
  if (!item) return Outcome::refuse(why);
  if (!mortgageOne(*item)) return Outcome::refuse("mortgaged already, or its group is built");
  estates_.payPendingPayment(t.active());
  return Outcome::done();
}

Outcome BotActions::redeem(int square) {
  const char* why = nullptr;
  BoardItem* item = own(square, false, false, why);
  if (!item) return Outcome::refuse(why);
  const int cost = item->getRedeemCost();
  if (t.active().getBudget() < cost) return Outcome::refuse("the budget does not cover it");
  if (!item->removeMortgageItem(t.active())) return Outcome::refuse("not mortgaged");
  estates_.settleWithBank(square, EventKind::Redeemed, cost);
  return Outcome::done();
}

// Two passes, so a refusal in a late entry leaves nothing built. Levels below 1 are refused, or
// they would lower the summed cost.
Outcome BotActions::build(const Plan& plan) {
  long long cost = 0;
  for (const auto& [square, levels] : plan) {
    const char* why = nullptr;
    BoardItem* item = own(square, false, false, why);
    if (!item) return Outcome::refuse(why);
    if (!item->isAllOwner() || item->isRelatedMortgaged()) {
      return Outcome::refuse("a group is not whole or has a mortgage");
    }
    if (levels <= 0) return Outcome::refuse("nothing to build");
    cost += static_cast<long long>(levels) * item->getBuildingCost();
  }
  if (plan.empty() || t.active().getBudget() < cost) return Outcome::refuse("not covered");
  for (const auto& [square, levels] : plan) {
    BoardItem& item = *t.board.getItem(square);
    const int before = item.getBuildingCount();
    if (!item.improveItemBuilding4Bot(levels, t.game.SOUND_BUILD_HOUSE)) continue;
    // Charged by the levels really added: from 1 to 3 at 1000 each is 2000, even if more were
    // asked.
    estates_.settleWithBank(square, EventKind::Built,
                            (item.getBuildingCount() - before) * item.getBuildingCost());
  }
  return Outcome::done();
}

// Only the squares are checked beforehand; an entry that cannot be carried out is skipped. Sales
// in a group must come before its mortgages, because mortgageOne refuses while a building stands
// there.
Outcome BotActions::raise(const Plan& plan) {
  for (const auto& [square, count] : plan) {
    const char* why = nullptr;
    if (!own(square, true, false, why)) return Outcome::refuse(why);
  }
  if (plan.empty()) return Outcome::refuse("nothing to raise");
  for (const auto& [square, count] : plan) {
    BoardItem& item = *t.board.getItem(square);
    if (count == 0) {
      mortgageOne(item);
      continue;
    }
    const int before = item.getBuildingCount();
    if (!item.destroyItemBuilding4Bot(count, t.game.SOUND_SELL_HOUSE)) continue;
    // Each building sold brings half its cost, so two at 1000 bring 1000.
    estates_.settleWithBank(square, EventKind::SoldBuilding,
                            (before - item.getBuildingCount()) * (item.getBuildingCost() / 2));
  }
  estates_.payPendingPayment(t.active());
  return Outcome::done();
}

}  // namespace zk
