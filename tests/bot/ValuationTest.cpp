#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BotBoard.h"

namespace zk {
namespace {

class Editions : public ::testing::TestWithParam<const char*> {};

// With the break-even file's unit, an empty-handed player values any unowned estate
// between its price and three times it, on both editions.
TEST_P(Editions, UnownedEstatesAreValuedBetweenOnceAndThreeTimesThePrice) {
  test::BotBoard t(4, 150000, GetParam());
  ASSERT_TRUE(t.loaded);
  for (const auto& item : t.board.getItems()) {
    if (!item->isEstate()) continue;
    const double value = t.logic.valuation.getSwapItemPrice(t.p(1), item.get());
    SCOPED_TRACE("square " + std::to_string(item->getBoardOrder()));
    EXPECT_GE(value, item->getPrice());
    EXPECT_LE(value, 3.0 * item->getPrice());
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Editions,
                         ::testing::Values("BoardItemWorld", "BoardItemVasteria"));

// A mall's weight grows with the malls the player holds: (malls + 7) / 5, so 1.4 for a player
// with nothing (2.47 times the price in all), 1.6 with one mall, 1.8 with two.
TEST(Valuation, MallWeightGrowsWithThePlayersMalls) {
  test::BotBoard t;
  const double rest = 1.5 * (19.0 / 18) * (19.0 / 18) * (19.0 / 18);
  const double price = t.sq(5).getPrice();
  EXPECT_NEAR(t.logic.valuation.getSwapItemPrice(t.p(1), &t.sq(5)) / price, 1.4 * rest, 1e-9);
  t.own({15}, 1);
  EXPECT_NEAR(t.logic.valuation.getSwapItemPrice(t.p(1), &t.sq(5)) / price, 1.6 * rest, 1e-9);
  t.own({25}, 1);
  EXPECT_NEAR(t.logic.valuation.getSwapItemPrice(t.p(1), &t.sq(5)) / price, 1.8 * rest, 1e-9);
}

// A zero factor, a group code that makes the price deduction divide by zero, or no record at
// all value the estate as a factor of 1 and no deduction, never as NaN or infinity.
TEST(Valuation, ZeroDivisorsCountAsZero) {
  test::BotBoard t;
  BoardItem& land = t.sq(1);
  const double f = 1.5 * (19.0 / 18) * (19.0 / 18) * (19.0 / 18);
  const int related = 2 * land.getBuildingCost() / 10;
  struct Case {
    const char* group;
    double expected;
  };
  const Case cases[] = {
      {"10", f * land.getPrice() + related},  // 5 − 10/2 = 0: no deduction
      {"11", f * land.getPrice() + related},  // likewise
      {"nine", f * land.getPrice() - land.getPrice() / 5 + related},  // not a number: group 0
  };
  for (const Case& c : cases) {
    land.setGroupCode(c.group);
    EXPECT_DOUBLE_EQ(t.logic.valuation.getSwapItemPrice(t.p(1), &land), c.expected) << c.group;
  }
  land.setGroupCode("1");
  t.board.setBreakEvenList({BreakEven("1", 0, 0, 0, 0, 0, 0, 0)});
  EXPECT_DOUBLE_EQ(t.logic.valuation.getSwapItemPrice(t.p(1), &land),
                   f * land.getPrice() - land.getPrice() / 5 + related);
  EXPECT_EQ(t.logic.valuation.getSwapItemPrice(t.p(1), nullptr), 0);
}

// The valuation keeps what ownership decides across buildings, mortgages and prices, and the
// rents for one state: after each kind of change it matches a valuation that kept nothing.
TEST(Valuation, KeptPartsFollowEveryChangeOfTheBoard) {
  test::BotBoard t;
  t.own({1, 3}, 1).own({6, 8, 9}, 2).own({5, 11}, 3);
  const auto expectFresh = [&t](const char* change) {
    BoardStatistics freshStats(t.game);
    const EstateValuation fresh(freshStats);
    for (int seat = 0; seat < 4; ++seat) {
      for (const auto& item : t.board.getItems()) {
        if (!item->isEstate()) continue;
        SCOPED_TRACE(std::string(change) + ", seat " + std::to_string(seat) + ", square " +
                     std::to_string(item->getBoardOrder()));
        EXPECT_DOUBLE_EQ(t.logic.valuation.getSwapItemPrice(t.p(seat), item.get()),
                         fresh.getSwapItemPrice(t.p(seat), item.get()));
      }
    }
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"nothing", [] {}},
      {"hotels on a group",
       [&t] {
         t.own({6, 8, 9}, 2, BuildingType::HOTEL);
       }},
      {"a mortgage", [&t] { t.sq(5).setIsMortgaged(true); }},
      {"a price", [&t] { t.sq(1).setPrice(41000); }},
      {"low cash", [&t] { t.p(2).setBudget(100); }},
      {"an owner", [&t] { t.own({3}, 2); }},
      {"a lost square", [&t] { t.sq(11).setOwner(nullptr); }},
      {"the break-even records",
       [&t] { t.board.setBreakEvenList({BreakEven("1", 1, 2, 3, 4, 5, 6, 7)}); }},
      {"a record added", [&t] { ASSERT_TRUE(t.board.setGameBreakEven("ItemBreakEven")); }},
  };
  for (const Change& change : changes) {
    change.apply();
    expectFresh(change.what);
  }
}

TEST(Valuation, MaxOfferFollowsTheUnownedLand) {
  test::BotBoard t;
  BoardItem& land = t.sq(6);  // group "2"
  land.setPrice(10000);
  // 22 lands: own all but n of them to leave n unowned.
  auto leaveUnowned = [&t](int n) {
    int left = 0;
    for (const auto& item : t.board.getItems()) {
      if (item->getType() != ItemType::LAND) continue;
      item->setOwner(left++ < n ? nullptr : &t.p(2));
    }
  };
  const std::pair<int, double> cases[] = {{9, 20000}, {10, 15000}, {15, 15000}, {16, 12500}};
  for (const auto& [unowned, expected] : cases) {
    leaveUnowned(unowned);
    EXPECT_EQ(t.logic.valuation.getMaxOffer(land), expected) << unowned;
  }
}

TEST(BuyDecision, BuysOnlyWhatTheMortgagesCover) {
  test::BotBoard t;
  Player& bot = t.p(1);
  BoardItem& land = t.sq(39);  // price 56000, group "8" unowned
  struct Case {
    int budget;
    std::initializer_list<int> owned;
    bool buy;
    std::size_t mortgages;
  };
  // Squares 6, 11 and 16 mortgage for 6000, 9000 and 11500, outside complete groups.
  const Case cases[] = {
      {60000, {}, true, 0},
      // Short by 11000: the single 11500 covers with the least excess.
      {45000, {6, 11, 16}, true, 1},
      // Within a twentieth of the price the budget rounds up to it, but nothing can be raised.
      {54000, {}, false, 0},
      {45000, {6, 11}, false, 0},
  };
  for (const Case& c : cases) {
    for (const auto& item : t.board.getItems()) item->setOwner(nullptr);
    t.own(c.owned, 1);
    bot.setBudget(c.budget);
    const auto decision = t.logic.getBuyDecision(bot, land);
    EXPECT_EQ(decision.buy, c.buy) << c.budget;
    EXPECT_EQ(decision.mortgages.size(), c.mortgages) << c.budget;
  }
  EXPECT_FALSE(t.logic.getBuyDecision(bot, t.sq(0)).buy);
  EXPECT_EQ(t.logic.valuation.getLandBuyBudget(bot, t.sq(7)), 0);  // a chance square
}

}  // namespace
}  // namespace zk
