#include <gtest/gtest.h>

#include "BotBoard.h"
#include "bot/BotPolicy.h"
#include "bot/PersonPolicy.h"
#include "dealing/GameRules.h"
#include "model/Swap.h"

namespace zk {
namespace {

// A game on the shipped board at the active seat's throw, played through the rules' actions.
struct TradeTable {
  explicit TradeTable(int active, int players = 2) : t(players, 200000) {
    t.game.activePlayer = active;
    rules.turn.begin();
  }
  // The computer player's first decision of a new throw.
  std::optional<GameAction> firstDecision(int seat) {
    ++rules.turn.state.throws;
    return bots.choose(rules, seat);
  }
  test::BotBoard t;
  GameRules rules{t.game, t.random};
  BotPolicy bots{t.game};
};

// Seat 1 (a computer) completes group "3" with square 14 of seat 0, a person who turns every
// offer down. Each offer is kept in the game's swaps with the valuation it was made at, so the
// next one for the same square and price is raised (90 %, 100 %, 110 %, 120 % of it), and a
// fifth is not made: the computer does not ask again at every throw.
TEST(TradeMemory, OffersToAPersonAreCountedAndStopAfterTheFourth) {
  TradeTable g(1);
  g.t.own({11, 13}, 1).own({14}, 0);
  std::vector<int> moneys;
  for (int round = 0; round < 6; ++round) {
    const std::optional<GameAction> move = g.firstDecision(1);
    ASSERT_TRUE(move);
    if (move->kind != ActionKind::OfferTrade) break;
    ASSERT_TRUE(g.rules.perform(*move));
    ASSERT_EQ(g.rules.state().step, Step::TradeAnswer);
    ASSERT_TRUE(g.rules.answerTrade(false));
    moneys.push_back(move->offer.money);
  }
  ASSERT_EQ(moneys.size(), 4u);
  ASSERT_EQ(g.t.game.swaps.size(), 4u);
  const int valuation = g.t.game.swaps.front().getItemSwapPrice();
  EXPECT_GT(valuation, 0);
  for (const Swap& swap : g.t.game.swaps) {
    EXPECT_EQ(swap.getItemSwapPrice(), valuation);
    EXPECT_EQ(swap.getSwapPlayer(), &g.t.p(1));
    EXPECT_EQ(swap.getSwapResult(), "REJECT");
  }
  EXPECT_LT(moneys[0], moneys[1]);
  EXPECT_LT(moneys[1], moneys[2]);
  EXPECT_LT(moneys[2], moneys[3]);
}

// A person's offer to a computer is answered at once by it and not kept; the person's own
// offers carry no valuation even when one is passed in.
TEST(TradeMemory, APersonsOfferToAComputerIsNotKept) {
  TradeTable g(0);
  g.t.own({14}, 1).own({11, 13}, 0);
  TradeOffer offer;
  offer.square = 14;
  offer.money = 1000;
  offer.valuation = 99999;
  ASSERT_TRUE(g.rules.offerTrade(offer));
  EXPECT_EQ(g.rules.state().trade->valuation, 0);
  ASSERT_TRUE(g.rules.answerTrade(false));
  EXPECT_TRUE(g.t.game.swaps.empty());
}

// Two computers holding one square each of group "1" want each other's. The square the bidder
// holds in the asked group completes nothing for the owner once the owner has sold, so it does
// not make every offer for the group a refusal; one elsewhere still does.
TEST(TradeAnswer, TheBiddersSquareInTheAskedGroupDoesNotBlockTheOffer) {
  test::BotBoard t(3, 200000);
  t.own({1}, 1).own({3}, 2);
  Swap swap(&t.sq(3));
  swap.setSwapPlayer(&t.p(1));
  swap.setSwapItemOwner(&t.p(2));
  swap.setSwapMoney(static_cast<int>(t.logic.valuation.getSwapItemPrice(t.p(1), &t.sq(3))));
  EXPECT_TRUE(t.logic.trade.getResponseSwapOffer(swap));
  swap.setSwapMoney(0);
  EXPECT_FALSE(t.logic.trade.getResponseSwapOffer(swap)) << "too little";

  // Seat 1 also holds square 39, which would complete seat 2's group "8": money alone for
  // square 3 is turned down then.
  t.own({37}, 2).own({39}, 1);
  swap.setSwapMoney(10000000);
  EXPECT_FALSE(t.logic.trade.getResponseSwapOffer(swap));
}

// The person's answer counts what the offer brings: money, a Rorodad card, and estates at
// their price, or at three times it when they complete one of the person's groups.
TEST(TradeAnswer, APersonCountsEstatesAndTheCardWithTheMoney) {
  struct Case {
    const char* name;
    std::vector<int> offered;
    int money;
    bool card;
    bool yes;
  };
  // Square 21 costs 29000: the person sells for 58000. Square 19 (25000) completes its group
  // "4" (16, 18); square 6 (12000) completes nothing.
  const Case cases[] = {
      {"money alone, enough", {}, 58000, false, true},
      {"money alone, short", {}, 57999, false, false},
      {"a completing estate at three times its price", {19}, -17000, false, true},
      {"the same, asking too much back", {19}, -17001, false, false},
      {"an estate at its price", {6}, 46000, false, true},
      {"an estate at its price, short", {6}, 45999, false, false},
      {"the card counts 25000", {}, 33000, true, true},
  };
  for (const Case& c : cases) {
    TradeTable g(1);
    g.t.own({21}, 0).own({16, 18}, 0).own({19, 6}, 1);
    g.t.p(1).setRorodadCardAmount(1);
    TradeOffer offer;
    offer.square = 21;
    offer.offered = c.offered;
    offer.money = c.money;
    offer.rorodad = c.card;
    ASSERT_TRUE(g.rules.offerTrade(offer)) << c.name;
    PersonPolicy person;
    const std::optional<GameAction> answer = person.choose(g.rules);
    ASSERT_TRUE(answer) << c.name;
    EXPECT_EQ(answer->kind, ActionKind::AnswerTrade) << c.name;
    EXPECT_EQ(answer->yes, c.yes) << c.name;
  }
}

// Buying and building carry out only the mortgages of a plan, not its sales: a square of a
// built group, which a plan mortgages after selling its buildings, raises nothing there.
TEST(BotPreparation, MortgagesNoSquareOfABuiltGroupNorOneMortgagedOrNotItsOwn) {
  test::BotBoard t;
  t.own({1, 3}, 1, BuildingType::ONEHOUSE).own({11, 21}, 1).own({26}, 1, BuildingType::NONE, true);
  t.own({31}, 2);
  PayPlan plan;
  for (int square : {1, 3}) plan.set({square, true}, 1);
  for (int square : {11, 1, 3, 26, 31, 21}) plan.set({square, false}, 0);
  std::vector<BoardItem*> squares;
  const int raised = t.logic.payment.plannedMortgages(t.p(1), plan, squares);
  EXPECT_EQ(squares, (std::vector<BoardItem*>{&t.sq(11), &t.sq(21)}));
  EXPECT_EQ(raised, t.sq(11).getMortgage() + t.sq(21).getMortgage());
}

}  // namespace
}  // namespace zk
