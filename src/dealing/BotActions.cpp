#include "dealing/BotActions.h"

#include "dealing/EstateRules.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"
#include "turn/TurnRules.h"

namespace zk {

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
  const int square = item.getBoardOrder();
  t.paid(Ledger::kBank, t.activeSeat(), item.getMortgage());
  t.money(square, item.getMortgage(), MoneyType::In, false);
  t.record({EventKind::Mortgaged, t.activeSeat(), square, item.getMortgage()});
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
  const int cost = item->getMortgage() * 11 / 10;
  if (t.active().getBudget() < cost) return Outcome::refuse("the budget does not cover it");
  if (!item->removeMortgageItem(t.active())) return Outcome::refuse("not mortgaged");
  t.paid(t.activeSeat(), Ledger::kBank, cost);
  t.money(square, cost, MoneyType::Out, false);
  t.record({EventKind::Redeemed, t.activeSeat(), square, cost});
  return Outcome::done();
}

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
    const int spent = (item.getBuildingCount() - before) * item.getBuildingCost();
    t.paid(t.activeSeat(), Ledger::kBank, spent);
    t.money(square, spent, MoneyType::Out, false);
    t.record({EventKind::Built, t.activeSeat(), square, spent});
  }
  return Outcome::done();
}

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
    const int proceeds = (before - item.getBuildingCount()) * (item.getBuildingCost() / 2);
    t.paid(Ledger::kBank, t.activeSeat(), proceeds);
    t.money(square, proceeds, MoneyType::In, false);
    t.record({EventKind::SoldBuilding, t.activeSeat(), square, proceeds});
  }
  estates_.payPendingPayment(t.active());
  return Outcome::done();
}

}  // namespace zk
