#include <gtest/gtest.h>

#include "BotBoard.h"
#include "dealing/GameRules.h"
#include "turn/Invariants.h"

namespace zk {
namespace {

// Group "1" (squares 1 and 3) was split by a trade while built: the debtor holds square 1,
// bare, and another player square 3 with two houses; the debtor also holds square 9's two
// houses of a group it split the same way (squares 6 and 8 with one house each elsewhere).
// It owes more than its cash, and its worth covers the debt.
struct SplitDebt {
  explicit SplitDebt(PlayerType debtor) : t(2, 1000) {
    t.p(0).setType(debtor);
    t.own({1}, 0).own({3}, 1, BuildingType::TWOHOUSES);
    t.own({9}, 0, BuildingType::TWOHOUSES).own({6, 8}, 1, BuildingType::ONEHOUSE);
    t.game.splitGroups = {"1", "2"};
    t.game.activePlayer = 0;
    rules.turn.state.step = Step::PendingPayment;
    rules.turn.state.payRent = 7000;
    rules.turn.state.tempItem = -1;
  }
  test::BotBoard t;
  GameRules rules{t.game, t.random};
};

// Each owner sells its part of a split group from its top and mortgages its part once bare:
// the other owner's houses no longer leave the debtor's estates out of reach.
TEST(SplitGroup, ThePersonSellsAndMortgagesItsOwnPart) {
  SplitDebt d(PlayerType::USER);
  const Invariants invariants(d.t.game, d.rules.state());
  EXPECT_EQ(invariants.check(d.t.game, d.rules.state()), "");
  EXPECT_TRUE(d.rules.estates.offers(1, EstateRules::MORTGAGE));
  EXPECT_TRUE(d.rules.estates.offers(9, EstateRules::SELL));
  ASSERT_TRUE(d.rules.mortgage(1));
  EXPECT_TRUE(d.t.sq(1).getIsMortgaged());
  EXPECT_EQ(invariants.check(d.t.game, d.rules.state()), "") << "houses on 3 stay, 1 mortgaged";
  ASSERT_TRUE(d.rules.sell(9));
  EXPECT_EQ(d.t.sq(9).getBuildingType(), BuildingType::ONEHOUSE);
  EXPECT_NE(d.rules.state().step, Step::PendingPayment) << "1000 + 3750 + 2500 pay 7000";
}

// The check names a debtor whose worth covers the debt but who may sell and mortgage nothing:
// here a mall that carries a building level, which no sale or mortgage takes. The same debt
// without the worth to cover it is the bankruptcy's business, not a broken rule.
TEST(SplitGroup, TheCheckNamesADebtorWithNothingToRaise) {
  SplitDebt d(PlayerType::USER);
  for (int square : {1, 9}) d.t.sq(square).setOwner(nullptr);
  d.t.sq(9).setBuildingType(BuildingType::NONE);
  d.t.own({5}, 0, BuildingType::TWOHOUSES);
  const Invariants invariants(d.t.game, d.rules.state());
  const int worth = 1000 + d.t.p(0).getPlayerEstatePrice(d.t.board);
  ASSERT_GT(worth, 1000);
  d.rules.turn.state.payRent = worth;
  EXPECT_EQ(invariants.check(d.t.game, d.rules.state()),
            "P1 owes " + std::to_string(worth) + " and is worth " + std::to_string(worth) +
                " but can sell and mortgage nothing");
  d.rules.turn.state.payRent += 1;
  EXPECT_EQ(invariants.check(d.t.game, d.rules.state()), "square 5 has buildings but is no land");
}

// A computer debtor's plan carries it through the same: the debt is paid by one raise.
TEST(SplitGroup, TheComputersRaisingPlanPaysInOneGo) {
  SplitDebt d(PlayerType::BOT);
  const std::optional<PayPlan> plan = d.t.logic.payment.getDebtPlan(d.t.p(0), 7000);
  ASSERT_TRUE(plan);
  GameAction raise = GameAction::of(ActionKind::BotRaise);
  for (const auto& [key, count] : *plan) {
    const BoardItem* item = d.t.logic.payment.planSquare(key);
    ASSERT_TRUE(item) << key.square;
    raise.plan.emplace_back(item->getBoardOrder(), count);
  }
  ASSERT_TRUE(d.rules.perform(raise));
  EXPECT_NE(d.rules.state().step, Step::PendingPayment);
  EXPECT_GE(d.t.p(0).getBudget(), 0);
}

}  // namespace
}  // namespace zk
