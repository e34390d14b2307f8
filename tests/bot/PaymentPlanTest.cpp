#include <gtest/gtest.h>

#include "BotBoard.h"

namespace zk {
namespace {

PayPlan planOf(std::initializer_list<std::pair<PlanKey, int>> entries) {
  PayPlan plan;
  for (const auto& [key, value] : entries) plan.set(key, value);
  return plan;
}

PlanKey mortgageOf(int square) {
  return {square, false};
}

PlanKey saleOf(int square) {
  return {square, true};
}

TEST(PaymentPlan, PlanKeysNameTheirSquares) {
  test::BotBoard t;
  struct Case {
    PlanKey key;
    int square;  // -1: no square
  };
  for (const Case& c : {Case{mortgageOf(12), 12}, Case{saleOf(12), 12}, Case{mortgageOf(0), 0},
                        Case{saleOf(7), 7}, Case{mortgageOf(39), 39}, Case{saleOf(-1), -1},
                        Case{mortgageOf(-1), -1}, Case{mortgageOf(1234), -1}}) {
    BoardItem* found = t.logic.payment.planSquare(c.key);
    EXPECT_EQ(found, c.square < 0 ? nullptr : &t.sq(c.square)) << c.key.square;
  }
}

// A sale and a mortgage of one square are two entries; the same key set again keeps its place.
TEST(PaymentPlan, SaleAndMortgageOfASquareAreTwoEntries) {
  PayPlan plan = planOf({{saleOf(13), 1}, {mortgageOf(13), 0}});
  plan.set(saleOf(13), 2);
  EXPECT_EQ(plan.size(), 2u);
  EXPECT_EQ(plan.front().first, saleOf(13));
  EXPECT_EQ(plan.get(saleOf(13), -1), 2);
  EXPECT_EQ(plan.get(mortgageOf(13), -1), 0);
  EXPECT_FALSE(plan.contains(saleOf(14)));
}

TEST(PaymentPlan, NoPlanWhileTheBudgetCovers) {
  test::BotBoard t;
  t.p(1).setBudget(20000);
  EXPECT_FALSE(t.logic.payment.payRent(t.p(1), 20000));
  EXPECT_FALSE(t.logic.payment.getDebtPlan(t.p(1), 15000));
}

// Budget 8000, rent 20000, squares outside complete groups mortgaging for 5000, 7000 and
// 9000: {5000, 7000} covers the 12000 exactly.
TEST(PaymentPlan, MortgagesOutsideGroupsFirst) {
  test::BotBoard t;
  t.own({1, 6, 11}, 1);
  t.sq(1).setMortgage(5000);
  t.sq(6).setMortgage(7000);
  t.sq(11).setMortgage(9000);
  t.p(1).setBudget(8000);
  EXPECT_EQ(*t.logic.payment.payRent(t.p(1), 20000),
            planOf({{mortgageOf(1), 0}, {mortgageOf(6), 0}}));
}

// Group "3" complete with 6 buildings (5000 a sale).
struct BuiltGroup : ::testing::Test {
  void SetUp() override {
    t.own({11, 13}, 1, BuildingType::TWOHOUSES).own({14}, 1, BuildingType::TWOHOUSES);
    t.p(1).setBudget(0);
  }
  test::BotBoard t;
};

TEST_F(BuiltGroup, SalesSpreadOverTheGroupMostBuiltFirst) {
  EXPECT_EQ(t.logic.payment.sellHouse(t.p(1), t.logic.statistics.getMortgageAllWHome(t.p(1)), 12000)
                .get("3"),
            3);
  // The group reads 14, 11, 13 (the last square, then its relations); equal counts keep that
  // order, reversed.
  EXPECT_EQ(*t.logic.payment.payRent(t.p(1), 12000),
            planOf({{saleOf(13), 1}, {saleOf(11), 1}, {saleOf(14), 1}}));
  t.sq(11).setBuildingType(BuildingType::ONEHOUSE);
  t.sq(14).setBuildingType(BuildingType::THREEHOUSES);
  EXPECT_EQ(*t.logic.payment.payRent(t.p(1), 12000),
            planOf({{saleOf(14), 1}, {saleOf(13), 1}, {saleOf(11), 1}}));
}

TEST_F(BuiltGroup, AllSoldThenTheGroupMortgagedAndTheDebtPlanCovers) {
  // 30000 from sales, then 9000 + 9000 + 10000 of mortgages: 58000 covers 40000 after two.
  const auto plan = t.logic.payment.payRent(t.p(1), 40000);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->get(mortgageOf(11), -1), 0);
  EXPECT_EQ(plan->get(mortgageOf(13), -1), 0);
  EXPECT_FALSE(plan->contains(mortgageOf(14)));
  EXPECT_GE(t.logic.payment.planProceeds(t.p(1), *plan), 40000);
}

// Plans stop short by the rules' own sums at times; the debt plan carries on until the worth
// is used up, so a player whose worth covers the debt can always raise it.
TEST_F(BuiltGroup, DebtPlanRaisesEverythingTheWorthHolds) {
  t.own({5, 6}, 1);
  t.sq(6).setBuildingType(
      BuildingType::ONEHOUSE);  // left over from a trade: its group is not complete
  const int worth = t.p(1).getPlayerEstatePrice(t.board);
  for (int amount : {worth / 2, worth - 1, worth}) {
    const auto plan = t.logic.payment.getDebtPlan(t.p(1), amount);
    ASSERT_TRUE(plan);
    EXPECT_GE(t.logic.payment.planProceeds(t.p(1), *plan), amount) << amount;
  }
  const auto beyond = t.logic.payment.getDebtPlan(t.p(1), worth + 1);
  EXPECT_EQ(t.logic.payment.planProceeds(t.p(1), *beyond), worth);
}

// Another owner's buildings in the group (after a trade broke it up) are never planned.
TEST(PaymentPlan, SalesOnlyOnThePlayersOwnSquares) {
  test::BotBoard t;
  t.own({11, 13}, 1, BuildingType::THREEHOUSES).own({14}, 1, BuildingType::THREEHOUSES);
  t.p(1).setBudget(0);
  t.own({14}, 2, BuildingType::HOTEL);
  const auto plan = t.logic.payment.getDebtPlan(t.p(1), 100000);
  ASSERT_TRUE(plan);
  for (const auto& [key, count] : *plan) {
    EXPECT_EQ(t.logic.payment.planSquare(key)->getOwner(), &t.p(1)) << key.square;
  }
}

TEST(PaymentPlan, RedeemsWhileTheReserveStays) {
  test::BotBoard t;
  // Group "3" complete with 5 buildings keeps (9 − 5) × 10000 = 40000 back.
  t.own({11}, 1, BuildingType::TWOHOUSES)
      .own({13}, 1, BuildingType::TWOHOUSES)
      .own({14}, 1, BuildingType::ONEHOUSE);
  t.own({21}, 1, BuildingType::NONE, true).own({26}, 1, BuildingType::NONE, true);
  t.sq(21).setMortgage(30000);
  t.sq(26).setMortgage(10000);
  t.p(1).setBudget(80000);
  // 40000 to spend: the first costs 33000, the second 11000 is more than the 7000 left.
  EXPECT_EQ(t.logic.payment.RemoveMortgage(t.p(1)), std::vector<BoardItem*>{&t.sq(21)});
  // A rent the budget already asked is held back as asked: 40000 of it leaves nothing.
  EXPECT_TRUE(t.logic.payment.RemoveMortgage(t.p(1), 40000).empty());
  EXPECT_EQ(t.logic.payment.RemoveMortgage(t.p(1), 0), std::vector<BoardItem*>{&t.sq(21)});
  t.p(1).setBudget(40000);
  EXPECT_TRUE(t.logic.payment.RemoveMortgage(t.p(1)).empty());
  // At the edge of the cheapest redemption (11000), with and without the reserve.
  t.p(1).setBudget(51000);
  EXPECT_EQ(t.logic.payment.RemoveMortgage(t.p(1)), std::vector<BoardItem*>{&t.sq(26)});
  t.p(1).setBudget(50999);
  EXPECT_TRUE(t.logic.payment.RemoveMortgage(t.p(1)).empty());
  t.own({11, 13, 14}, 2);
  t.p(1).setBudget(11000);
  EXPECT_EQ(t.logic.payment.RemoveMortgage(t.p(1)), std::vector<BoardItem*>{&t.sq(26)});
  t.p(1).setBudget(10999);
  EXPECT_TRUE(t.logic.payment.RemoveMortgage(t.p(1)).empty());
}

// A budget just at the cheapest redemption buys it wherever that square stands, also when a
// mortgage too large for its cost to be a whole number reads as costing nothing.
TEST(PaymentPlan, RedeemsTheCheapestWhereverItStands) {
  struct Case {
    int first;
    int second;
    int budget;
    int redeemed;  // the square redeemed, -1 for none
  };
  const Case cases[] = {
      {3000, 1000, 1100, 6},  {1000, 3000, 1100, 1},         {1000, 1000, 1100, 1},
      {3000, 1000, 1099, -1}, {2'000'000'000, 1000, 500, 1}, {1000, 2'000'000'000, 500, 6},
  };
  for (const Case& c : cases) {
    test::BotBoard t;
    // Squares of two incomplete groups: no building reserve.
    t.own({1, 6}, 1, BuildingType::NONE, true);
    t.sq(1).setMortgage(c.first);
    t.sq(6).setMortgage(c.second);
    t.p(1).setBudget(c.budget);
    const auto redeemed = t.logic.payment.RemoveMortgage(t.p(1), 0);
    EXPECT_EQ(redeemed, c.redeemed < 0 ? std::vector<BoardItem*>{}
                                       : std::vector<BoardItem*>{&t.sq(c.redeemed)})
        << c.first << " " << c.second << " " << c.budget;
  }
}

TEST(PaymentPlan, JailDecision) {
  struct Case {
    int unowned;
    int budget;
    int cards;
    int decision;
  };
  const Case cases[] = {
      {5, 100000, 1, 0}, {6, 5000, 0, 1}, {6, 4999, 0, 0}, {6, 4999, 1, 2}, {22, 100000, 0, 1},
  };
  for (const Case& c : cases) {
    test::BotBoard t;
    int left = 0;
    for (const auto& item : t.board.getItems()) {
      if (item->getType() == ItemType::LAND) item->setOwner(left++ < c.unowned ? nullptr : &t.p(0));
    }
    t.p(1).setBoardLocation(0);
    t.p(1).setBudget(c.budget);
    t.p(1).setJailCardAmount(c.cards);
    // Rents within reach stay below the budget: the first lands (unowned) are ahead.
    EXPECT_EQ(t.logic.payment.jailDesicion(t.p(1)), c.decision) << c.unowned << " " << c.budget;
  }
}

}  // namespace
}  // namespace zk
