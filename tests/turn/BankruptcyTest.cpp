#include <gtest/gtest.h>

#include <vector>

#include "ScenarioFixture.h"
#include "dealing/GameRules.h"
#include "host/Localization.h"
#include "host/View.h"
#include "model/BoardItem.h"
#include "start/GameBoardCreator.h"
#include "ui/GamePresenter.h"

namespace zk::test {
namespace {

// Three persons; seat 0 cannot pay seat 1's rent of 23000 even with its estates (worth
// 13350). The game goes on without it.
TEST(Bankruptcy, BankruptByRentLeavesTheGameWhichGoesOn) {
  Scenario s(3);
  Player& broke = s.player(0);
  Player& creditor = s.player(1);
  broke.setBudget(100);
  s.own(0, {1, 3, 11});
  s.square(1).setBuildingType(BuildingType::ONEHOUSE);
  s.square(3).setBuildingType(BuildingType::ONEHOUSE);
  s.square(11).setIsMortgaged(true);
  s.own(1, {6, 8, 9});
  s.square(6).setBuildingType(BuildingType::THREEHOUSES);
  s.square(8).setBuildingType(BuildingType::TWOHOUSES);
  s.square(9).setBuildingType(BuildingType::TWOHOUSES);
  s.place(1, 13);
  s.place(2, 13);

  ASSERT_TRUE(s.roll(2, 4));
  ASSERT_TRUE(s.clickDeed(Scenario::Icon::PAY_RENT));
  ASSERT_TRUE(s.shown("InfoView"));
  EXPECT_EQ(s.view("InfoText").text(), s.text("was_bankrupt"));
  EXPECT_TRUE(broke.isBankrupt());

  ASSERT_TRUE(s.click("InfoOK"));
  s.settle();
  EXPECT_EQ(creditor.getBudget(), 200000 + 23000);
  EXPECT_EQ(broke.getBudget(), 100 - 23000);
  for (int n : {1, 3, 11}) {
    SCOPED_TRACE(n);
    const BoardItem& item = s.square(n);
    EXPECT_EQ(item.getOwner(), nullptr);
    EXPECT_FALSE(item.getIsMortgaged());
    EXPECT_EQ(item.getBuildingType(), BuildingType::NONE);
    EXPECT_EQ(item.getItemBuilding(), "");
    EXPECT_FALSE(s.view("OwnerColors").child(std::to_string(n))->isShown());
    EXPECT_FALSE(s.view("HomeSprites").child(std::to_string(n))->isShown());
  }
  EXPECT_FALSE(s.shown("Player1"));
  EXPECT_FALSE(s.shown("PlayerButton1"));
  EXPECT_EQ(s.state().winner, -1);
  EXPECT_FALSE(s.state().gameOver());

  std::vector<int> order;
  for (int i = 0; i < 3; ++i) {
    order.push_back(s.activeSeat());
    s.place(s.activeSeat(), 13);
    ASSERT_TRUE(s.roll(3, 4));
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
}

// A bankrupt player's jail cards all go back, each first to a deck that lacks one: exactly
// as many as were held. Seat 0 goes bankrupt on the tax of square 38; two persons go on.
TEST(Bankruptcy, EveryJailCardHeldGoesBack) {
  const struct {
    int held;
    bool chanceHoldsOne;
    int chance, chest;
  } cases[] = {{2, false, 1, 1}, {1, false, 1, 0}, {2, true, 2, 1}, {0, false, 0, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.held);
    Scenario s(3);
    s.removeJailCards();
    if (k.chanceHoldsOne)
      s.stackCard(CardType::CHANCE, ActionType::JAIL, ActionOperator::EQUAL, 10);
    Player& broke = s.player(0);
    broke.setJailCardAmount(k.held);
    broke.setBudget(100);
    s.place(0, 34);
    ASSERT_TRUE(s.roll(1, 3));
    ASSERT_TRUE(broke.isBankrupt());
    EXPECT_EQ(broke.getJailCardAmount(), 0);
    EXPECT_EQ(s.jailCardsIn(CardType::CHANCE), k.chance);
    EXPECT_EQ(s.jailCardsIn(CardType::CHEST), k.chest);
    ASSERT_TRUE(s.click("InfoOK"));
    s.settle();
    EXPECT_FALSE(s.state().gameOver());
    EXPECT_EQ(s.activeSeat(), 1);
    EXPECT_EQ(s.player(1).getBudget(), 200000);  // a tax is paid to nobody
  }
}

struct GameEnd {
  const char* name;
  int players;
  bool computersLeft;  // the other seats are computer players: no person is left
  int budget1, budget2;
  std::vector<int> estates1;
  int winnerSeat;
};

const GameEnd kEnds[] = {
    {"last person standing", 2, false, 200000, 0, {}, 1},
    {"greatest worth wins", 3, true, 100000, 150000, {}, 2},
    {"equal worth keeps the earlier seat", 3, true, 150000, 150000, {}, 1},
    {"estate value counts", 3, true, 130000, 150000, {39}, 1},
};

class GameEnds : public ::testing::TestWithParam<GameEnd> {};

// Seat 0 cannot pay the tax of 10000 on square 38 and has no estates: bankrupt, and too few
// players are left to go on.
TEST_P(GameEnds, BankruptcyEndsTheGameWithTheWinnerByWorth) {
  const GameEnd& k = GetParam();
  Scenario s(k.players);
  s.player(1).setBudget(k.budget1);
  if (k.players > 2) s.player(2).setBudget(k.budget2);
  for (int n : k.estates1) s.own(1, {n});
  if (k.computersLeft) {
    for (int seat = 1; seat < k.players; ++seat) s.player(seat).setType(PlayerType::BOT);
  }
  s.player(0).setBudget(100);
  s.place(0, 34);
  ASSERT_TRUE(s.roll(1, 3));
  ASSERT_TRUE(s.shown("InfoView"));
  Player* winner = &s.player(k.winnerSeat);
  EXPECT_EQ(s.game().getPlayer(s.state().winner), winner);
  EXPECT_EQ(s.view("InfoText").text(),
            Localization::compose(s.text("was_bankrupt_win_player"), {winner->getName()}));
  EXPECT_FALSE(s.state().gameOver());
  ASSERT_TRUE(s.click("InfoOK"));
  s.settle();
  EXPECT_TRUE(s.state().gameOver());
  EXPECT_EQ(s.events("winner P" + std::to_string(k.winnerSeat + 1)), 1);
  EXPECT_FALSE(s.shown("InfoView"));
  EXPECT_FALSE(s.click("RollButton"));
}

INSTANTIATE_TEST_SUITE_P(Bankruptcy, GameEnds, ::testing::ValuesIn(kEnds), CaseName());

}  // namespace
}  // namespace zk::test
