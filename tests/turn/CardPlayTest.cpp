#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "dealing/GameRules.h"
#include "host/View.h"
#include "model/Board.h"
#include "start/GameBoardCreator.h"
#include "ui/GamePresenter.h"

namespace zk::test {
namespace {

struct CardCase {
  const char* name;
  int from;  // a throw of 1 and 3 lands on the card square
  CardType deck;
  ActionType kind;
  ActionOperator op;
  int value;
  int budget;
  int to;
  int budgetAfter;
  int nextSeat;  // -1: the landing waits on the deed card of an unowned estate
  bool jailed = false;
  int jailCards = 0;
  int rorodadCards = 0;
};

constexpr auto CH = CardType::CHANCE;
constexpr auto CS = CardType::CHEST;
constexpr auto PLUS = ActionOperator::PLUS;
constexpr auto MINUS = ActionOperator::MINUS;
constexpr auto EQUAL = ActionOperator::EQUAL;

const CardCase kCards[] = {
    {"money in", 3, CH, ActionType::MONEY, PLUS, 15000, 200000, 7, 215000, 1},
    {"money out leaves nothing", 3, CH, ActionType::MONEY, MINUS, 20000, 20000, 7, 0, 1},
    {"forward", 3, CH, ActionType::MOVE, PLUS, 3, 200000, 10, 200000, 1},
    // Back onto the tax square, whose action follows.
    {"back onto tax", 3, CH, ActionType::MOVE, MINUS, 3, 200000, 4, 185000, 1},
    {"to a square behind passes start", 3, CH, ActionType::MOVE, EQUAL, 5, 200000, 5, 220000, -1},
    {"to a square ahead", 13, CS, ActionType::MOVE, EQUAL, 20, 200000, 20, 200000, 1},
    {"to the start square", 32, CH, ActionType::MOVE, EQUAL, 0, 200000, 0, 220000, 1},
    // Salary for passing start on the throw only; the walk back over it pays nothing.
    {"back over start", 38, CS, ActionType::MOVE, MINUS, 3, 200000, 39, 220000, -1},
    {"to jail", 3, CH, ActionType::MOVE, EQUAL, 10, 200000, 10, 200000, 1, true},
    {"jail card kept", 3, CH, ActionType::JAIL, EQUAL, 10, 200000, 7, 200000, 1, false, 1},
    {"Rorodad card kept", 13, CS, ActionType::RORODAD, PLUS, 25000, 200000, 17, 200000, 1, false, 0,
     1},
};

class Cards : public ::testing::TestWithParam<CardCase> {};

TEST_P(Cards, EachKindActsAndTheTurnGoesOn) {
  const CardCase& k = GetParam();
  Scenario s;
  s.place(0, k.from);
  s.player(0).setBudget(k.budget);
  // A copy: a kept card leaves the deck when it is drawn.
  const Card card = s.stackCard(k.deck, k.kind, k.op, k.value);
  const Board::Deck& deck = k.deck == CH ? s.board().getChances() : s.board().getChests();
  const std::size_t deckSize = deck.size();
  ASSERT_TRUE(s.roll(1, 3));
  ASSERT_TRUE(s.shown("CardChance"));
  ASSERT_TRUE(s.state().card.has_value());
  // The stacked card, now marked drawn.
  EXPECT_EQ(s.state().card->getChangeNo(), card.getChangeNo());
  EXPECT_TRUE(s.state().card->getCardAction() == card.getCardAction());
  EXPECT_TRUE(s.state().card->getIsUsed());
  // The card holds the board: no throw, no deed card.
  EXPECT_FALSE(s.click("RollButton"));
  EXPECT_FALSE(s.touch(1));
  ASSERT_TRUE(s.closeCard());
  s.settle();

  const Player& p = s.player(0);
  EXPECT_FALSE(s.shown("CardChance"));
  EXPECT_FALSE(s.state().card.has_value());
  EXPECT_EQ(p.getBoardLocation(), k.to);
  EXPECT_EQ(p.getBudget(), k.budgetAfter);
  EXPECT_EQ(p.isInJail(), k.jailed);
  EXPECT_EQ(p.getJailCardAmount(), k.jailCards);
  EXPECT_EQ(p.getRorodadCardAmount(), k.rorodadCards);
  const bool kept = k.kind == ActionType::JAIL || k.kind == ActionType::RORODAD;
  EXPECT_EQ(deck.size(), deckSize - (kept ? 1 : 0));
  if (k.nextSeat < 0) {
    EXPECT_TRUE(s.deedOffers(Scenario::Icon::BUY));
  } else {
    EXPECT_FALSE(s.shown("Deed"));
    EXPECT_EQ(s.activeSeat(), k.nextSeat);
  }
}

INSTANTIATE_TEST_SUITE_P(Turn, Cards, ::testing::ValuesIn(kCards), CaseName());

TEST(Cards, MoneyInIsShownOnTheIncomeLabel) {
  Scenario s;
  s.place(0, 3);
  s.stackCard(CH, ActionType::MONEY, PLUS, 15000);
  ASSERT_TRUE(s.roll(1, 3));
  ASSERT_TRUE(s.closeCard());
  View* label = s.animatedLabel("p1BudgetIn");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "15000");
  EXPECT_EQ(s.animatedLabelCount(), 1);
  s.settle();
  EXPECT_EQ(s.animatedLabelCount(), 0);
  EXPECT_EQ(s.view("PlayerButton1").child(1)->text(), "215000");
}

// A used jail card goes back into a deck, the chance deck first; a bankrupt player's cards
// all go back (Bankruptcy tests).
TEST(Cards, UsedJailCardGoesBackToTheDeckThatLacksOne) {
  for (bool chanceHoldsOne : {false, true}) {
    SCOPED_TRACE(chanceHoldsOne);
    Scenario s;
    s.removeJailCards();
    if (chanceHoldsOne) s.stackCard(CH, ActionType::JAIL, EQUAL, 10);
    Player& p = s.player(0);
    p.setJailCardAmount(1);
    s.place(0, 27);
    s.place(1, 13);
    ASSERT_TRUE(s.roll(1, 2));  // onto the go-to-jail square
    ASSERT_TRUE(s.roll(3, 4));  // seat 1 to the park
    ASSERT_TRUE(s.shown("JailView"));
    ASSERT_TRUE(s.click("ToggleUseCard"));
    ASSERT_TRUE(s.click("JailOK"));
    EXPECT_EQ(p.getJailCardAmount(), 0);
    EXPECT_FALSE(p.isInJail());
    EXPECT_EQ(s.jailCardsIn(CH), 1);
    EXPECT_EQ(s.jailCardsIn(CS), chanceHoldsOne ? 1 : 0);
  }
}

}  // namespace
}  // namespace zk::test
