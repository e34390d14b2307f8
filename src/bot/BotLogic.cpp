/*
 * Works out whether a computer player buys an unowned estate and how it readies its money before a
 * throw. Both paths weigh a budget against the cash and turn to the payment plan for mortgages
 * only when the cash falls short. The results are lists for the caller to carry out, mortgages
 * before the purchase or redemption they pay for.
 */
#include "bot/BotLogic.h"

#include "bot/BotMath.h"
#include "model/BoardItem.h"
#include "model/IntMath.h"
#include "model/Player.h"

namespace zk {

BotLogic::BuyDecision BotLogic::getBuyDecision(const Player& player, const BoardItem& item) {
  BuyDecision decision;
  const int price = item.getPrice();
  if (!item.isEstate() || item.getOwner()) return decision;
  if (valuation.getLandBuyBudget(player, item) < price) return decision;
  if (player.getBudget() >= price) {
    decision.buy = true;
    return decision;
  }
  std::optional<PayPlan> plan = payment.payRent(player, price);
  // Without a plan nothing is raised, and the purchase fails because the cash alone is already
  // below the price.
  const int raised = plan ? payment.plannedMortgages(player, *plan, decision.mortgages) : 0;
  decision.buy = addInt(player.getBudget(), raised) >= price;
  if (!decision.buy) decision.mortgages.clear();
  return decision;
}

BotLogic::BuildPreparation BotLogic::getBuildPreparation(const Player& player) {
  BuildPreparation prep;
  getBuildPreparation(player, prep);
  return prep;
}

void BotLogic::getBuildPreparation(const Player& player, BuildPreparation& prep) {
  prep.mortgages.clear();
  prep.redeems.clear();
  building.calculateBudget4BuildHouse(player, prep.budgets, &prep.maxRent);
  if (prep.budgets.empty()) return;
  double sum = 0;
  for (const auto& entry : prep.budgets) sum += entry.second;
  int cash = player.getBudget();
  if (sum > cash) {
    if (std::optional<PayPlan> plan = payment.payRent(player, botmath::toInt(sum))) {
      cash = addInt(cash, payment.plannedMortgages(player, *plan, prep.mortgages));
    }
  }
  for (BoardItem* land : statistics.getLands(player)) {
    if (!land->getIsMortgaged() || prep.budgets.get(land->getGroupCode(), 0) <= 0) continue;
    // Redeeming costs the mortgage plus a tenth: 1000 gives 11000 / 10 = 1100.
    const int cost = divInt(mulInt(land->getMortgage(), 11), 10);
    // Redeeming on credit would leave the player owing the bank.
    if (cost > cash) continue;
    prep.redeems.push_back(land);
    // Later squares see only what is left: from 1500, a cost of 1100 leaves 400, so 550 is skipped
    // but 330 still fits.
    cash -= cost;
  }
}

}  // namespace zk
