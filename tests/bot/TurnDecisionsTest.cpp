#include <gtest/gtest.h>

#include "BotBoard.h"

namespace zk {
namespace {

TEST(AuctionBid, WithdrawsForTypeZeroAndWhenTheCappedBidTopsNothing) {
  test::BotBoard t;
  BoardItem& bridge = t.sq(12);  // price 24000, no rent anywhere
  Player& bot = t.p(1);
  EXPECT_EQ(t.logic.bids.getAuctionBidd(bot, t.sq(7), 1000, t.p(2)), 0);  // not an estate
  struct Case {
    int budget;
    int asking;
    int lastBid;
    std::optional<int> bid;
  };
  const Case cases[] = {
      {100000, 25000, 24000, 25000},
      {30000, 30000, 29000, 30000},
      // Short of the asking amount: a bid cut to 29000 would repeat the last one; out.
      {29500, 30000, 29000, std::nullopt},
      // Opening: cut below the list price.
      {23500, 24000, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    bot.setBudget(c.budget);
    EXPECT_EQ(t.logic.bids.decideAuctionBid(bot, bridge, c.asking, t.p(2), c.lastBid), c.bid)
        << c.budget << " " << c.asking;
  }
}

TEST(BuildingPlan, NoCompleteGroupNoBudgetNoPlan) {
  test::BotBoard t;
  t.own({1, 6}, 1);
  EXPECT_TRUE(t.logic.building.calculateBudget4BuildHouse(t.p(1)).empty());
  EXPECT_TRUE(t.logic.building.buildHouse(t.p(1)).empty());
  EXPECT_TRUE(t.logic.getBuildPreparation(t.p(1)).budgets.empty());
  EXPECT_FALSE(t.logic.getBuildPreparation(t.p(1)).maxRent);
}

TEST(BuildingPlan, PhaseOneBuildsTheGroupToItsBestCount) {
  test::BotBoard t;
  t.own({11, 13, 14}, 1);
  t.p(1).setBudget(200000);
  // Best count 3 on three squares, 10000 each.
  EXPECT_EQ(t.logic.building.calculateBudget4BuildHouse(t.p(1)).get("3"), 90000);
  const BuildPlan plan = t.logic.building.buildHouse(t.p(1));
  for (int order : {11, 13, 14}) EXPECT_EQ(plan.get(&t.sq(order), 0), 3) << order;
  // The rent allowed for is handed on to the redemptions that may follow.
  EXPECT_EQ(t.logic.getBuildPreparation(t.p(1)).maxRent,
            t.logic.statistics.calculateMaxRent(t.p(1)));
}

// However large the budget, no square is planned past a hotel, and the plan never spends more
// than the cash.
TEST(BuildingPlan, StopsAtAHotelAndAtTheCash) {
  test::BotBoard t;
  t.own({1, 3}, 1, BuildingType::FOURHOUSES);
  t.p(1).setBudget(1000000);
  BuildPlan plan = t.logic.building.buildHouse(t.p(1));
  for (int order : {1, 3}) EXPECT_LE(t.sq(order).getBuildingCount() + plan.get(&t.sq(order), 0), 5);

  t.own({1, 3}, 1, BuildingType::NONE);
  t.p(1).setBudget(12000);  // two buildings of 5000
  plan = t.logic.building.buildHouse(t.p(1));
  int cost = 0;
  for (const auto& [square, count] : plan) cost += count * square->getBuildingCost();
  EXPECT_LE(cost, 12000);
}

TEST(BuildingPlan, RedeemsForBuildingOnlyWithTheCash) {
  test::BotBoard t;
  t.own({11, 13, 14}, 1).own({11}, 1, BuildingType::NONE, true);
  t.p(1).setBudget(200000);
  auto prep = t.logic.getBuildPreparation(t.p(1));
  ASSERT_GT(prep.budgets.get("3"), 0);
  EXPECT_EQ(prep.redeems, std::vector<BoardItem*>{&t.sq(11)});
  t.p(1).setBudget(9000);  // redeeming costs 9900
  prep = t.logic.getBuildPreparation(t.p(1));
  EXPECT_TRUE(prep.redeems.empty());
}

// The buffers reused from throw to throw carry nothing over: each answer is a fresh one's.
TEST(BuildingPlan, ReusedBuffersAnswerAsFreshOnes) {
  test::BotBoard t;
  t.own({11, 13, 14}, 1).own({11}, 1, BuildingType::NONE, true).own({1, 3}, 2);
  t.p(1).setBudget(200000);
  t.p(2).setBudget(200000);
  BotLogic::BuildPreparation prep;
  BuildPlan plan;
  for (int seat : {1, 3, 2, 1}) {
    t.logic.getBuildPreparation(t.p(seat), prep);
    test::BotBoard fresh;
    fresh.own({11, 13, 14}, 1).own({11}, 1, BuildingType::NONE, true).own({1, 3}, 2);
    fresh.p(1).setBudget(200000);
    fresh.p(2).setBudget(200000);
    const BotLogic::BuildPreparation expected = fresh.logic.getBuildPreparation(fresh.p(seat));
    EXPECT_EQ(prep.budgets, expected.budgets) << "seat " << seat;
    ASSERT_EQ(prep.redeems.size(), expected.redeems.size()) << "seat " << seat;
    for (std::size_t i = 0; i < prep.redeems.size(); ++i)
      EXPECT_EQ(prep.redeems[i]->getBoardOrder(), expected.redeems[i]->getBoardOrder());
    EXPECT_EQ(prep.mortgages.size(), expected.mortgages.size()) << "seat " << seat;
    t.logic.building.planFor(t.p(seat), prep.budgets, plan);
    const BuildPlan expectedPlan = fresh.logic.building.planFor(fresh.p(seat), expected.budgets);
    ASSERT_EQ(plan.size(), expectedPlan.size()) << "seat " << seat;
    for (std::size_t i = 0; i < plan.size(); ++i) {
      EXPECT_EQ(plan.entries()[i].first->getBoardOrder(),
                expectedPlan.entries()[i].first->getBoardOrder());
      EXPECT_EQ(plan.entries()[i].second, expectedPlan.entries()[i].second);
    }
  }
}

TEST(Trade, NoSquareAnotherNeedsNoOffer) {
  test::BotBoard t;
  t.own({1}, 1).own({6}, 2);
  EXPECT_FALSE(t.logic.trade.offerSwapItem(t.p(1)));
}

// A throw that found nothing to ask for is remembered by ownership alone: the square that
// completes a group changing hands brings the offer back, for that player only.
TEST(Trade, NothingWantedLastsOnlyUntilOwnershipChanges) {
  test::BotBoard t;
  t.own({11, 13, 16, 21, 26}, 1);
  t.p(1).setBudget(30000);
  EXPECT_FALSE(t.logic.trade.offerSwapItem(t.p(1)));
  EXPECT_FALSE(t.logic.trade.offerSwapItem(t.p(2)));
  t.own({1}, 1).own({14, 3}, 2);
  const auto offer = t.logic.trade.offerSwapItem(t.p(1));
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->getSwapItem(), &t.sq(14));
  BotLogic fresh(t.game);
  const auto kept = t.logic.trade.offerSwapItem(t.p(2));
  const auto expected = fresh.trade.offerSwapItem(t.p(2));
  ASSERT_EQ(static_cast<bool>(kept), static_cast<bool>(expected));
  if (kept) {
    EXPECT_EQ(kept->getSwapItem(), expected->getSwapItem());
  }
}

TEST(Trade, SelectionTakesTheExactOrTheFirstClosest) {
  test::BotBoard t;
  // Valuations for seat 2 of three squares, found first; then pick by price.
  std::vector<BoardItem*> list = {&t.sq(6), &t.sq(11), &t.sq(21)};
  std::vector<int> values;
  for (BoardItem* item : list)
    values.push_back(static_cast<int>(t.logic.valuation.getSwapItemPrice(t.p(2), item)));
  EXPECT_EQ(t.logic.trade.getSelectItem4SwapInList(list, t.p(2), values[2]), list[2]);
  const int between = (values[0] + values[1]) / 2;
  EXPECT_EQ(t.logic.trade.getSelectItem4SwapInList({list[0], list[1]}, t.p(2), between),
            values[1] - between < between - values[0] ? list[1] : list[0]);
  EXPECT_EQ(t.logic.trade.getSelectItem4SwapInList({}, t.p(2), 1000), nullptr);
}

// The bot completes group "3" by asking seat 2 for square 14; seat 2 needs square 1 of the
// bot to complete its own group "1", so that square is the main offer, and no square is
// offered twice.
TEST(Trade, OfferNamesEachSquareOnceAndAnswersCountTheirOwnTypes) {
  test::BotBoard t;
  t.own({11, 13, 1, 16, 21, 26}, 1).own({14, 3}, 2);
  t.p(1).setBudget(30000);
  const auto offer = t.logic.trade.offerSwapItem(t.p(1));
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->getSwapItem(), &t.sq(14));
  ASSERT_FALSE(offer->getOfferItems().empty());
  EXPECT_EQ(offer->getOfferItems().front(), &t.sq(1));
  auto items = offer->getOfferItems();
  std::sort(items.begin(), items.end());
  EXPECT_EQ(std::adjacent_find(items.begin(), items.end()), items.end());
  EXPECT_LE(offer->getSwapMoney(), t.p(1).getBudget());

  // Money alone is refused while the bidder holds the square that completes the receiver's group.
  Swap moneyOnly(&t.sq(14));
  moneyOnly.setSwapPlayer(&t.p(1));
  moneyOnly.setSwapItemOwner(&t.p(2));
  moneyOnly.setSwapMoney(10000000);
  EXPECT_FALSE(t.logic.trade.getResponseSwapOffer(moneyOnly));
}

TEST(Trade, MoneyRoundingStaysWithinTheBudget) {
  // A card holder asking a computer player: money and the card, nothing else to give.
  test::BotBoard t;
  t.own({11, 13}, 1).own({14}, 2);
  t.p(1).setRorodadCardAmount(1);
  t.p(1).setBudget(200000);
  const auto offer = t.logic.trade.offerSwapItem(t.p(1));
  ASSERT_TRUE(offer);
  EXPECT_TRUE(offer->getOfferItems().empty());
  EXPECT_TRUE(offer->getIsUsedRorodadCard());
  const int valuation = offer->getItemSwapPrice();
  EXPECT_EQ(offer->getSwapMoney(), (valuation - 25000) / 500 * 500);
}

}  // namespace
}  // namespace zk
