#include <gtest/gtest.h>

#include "ScenarioFixture.h"
#include "dealing/GameRules.h"
#include "host/View.h"
#include "model/Board.h"
#include "start/GameBoardCreator.h"
#include "ui/GamePresenter.h"

namespace zk::test {
namespace {

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Seat 0 walks onto the go-to-jail square, seat 1 throws to the park; seat 0's turn then
// opens with the jail dialog.
void jailSeat0(Scenario& s) {
  s.place(0, 27);
  s.place(1, 13);
  ASSERT_TRUE(s.roll(1, 2));
  EXPECT_EQ(s.events("P1 moves 30->10"), 1);
  EXPECT_EQ(s.events("P1 in 20000"), 0);
  ASSERT_EQ(s.activeSeat(), 1);
  ASSERT_TRUE(s.roll(3, 4));
  ASSERT_EQ(s.activeSeat(), 0);
  ASSERT_TRUE(s.player(0).isInJail());
  ASSERT_TRUE(s.shown("JailView"));
}

struct JailChoice {
  const char* name;
  int budget;
  int jailCards;
  const char* toggle;  // nullptr: wait for doubles
  bool payOffered, cardOffered;
  int face1, face2;
  int to;
  int budgetAfter;
  bool stillJailed;
  int nextSeat;
};

const JailChoice kChoices[] = {
    {"wait and throw doubles", 200000, 0, nullptr, true, false, 5, 5, 20, 200000, false, 0},
    {"wait and fail", 4999, 0, nullptr, false, false, 1, 2, 10, 4999, true, 1},
    {"pay the fine", 5000, 0, "TogglePay", true, false, 4, 6, 20, 0, false, 1},
    {"use a jail card", 200000, 1, "ToggleUseCard", true, true, 4, 6, 20, 200000, false, 1},
};

class JailChoices : public ::testing::TestWithParam<JailChoice> {};

TEST_P(JailChoices, EachWayOutOfJail) {
  const JailChoice& k = GetParam();
  Scenario s;
  Player& p = s.player(0);
  p.setJailCardAmount(k.jailCards);
  p.setBudget(k.budget);
  jailSeat0(s);
  EXPECT_EQ(s.view("TogglePay").isEnabled(), k.payOffered);
  EXPECT_EQ(s.view("ToggleUseCard").isEnabled(), k.cardOffered);
  EXPECT_TRUE(endsWith(s.view("ToggleWait").child(1)->text(), "3"));
  EXPECT_TRUE(s.view("ToggleWait").isOn());
  EXPECT_FALSE(s.click("RollButton"));
  if (k.toggle) {
    ASSERT_TRUE(s.click(k.toggle));
  }
  ASSERT_TRUE(s.click("JailOK"));
  EXPECT_FALSE(s.shown("JailView"));
  const int fine = k.toggle && std::string(k.toggle) == "TogglePay" ? 5000 : 0;
  // A fine paid in the dialog leaves at once, before the throw.
  EXPECT_EQ(p.getBudget(), k.budget - fine);
  EXPECT_EQ(p.isInJail(), k.toggle == nullptr);
  s.settle();
  ASSERT_TRUE(s.roll(k.face1, k.face2));
  EXPECT_EQ(p.getBoardLocation(), k.to);
  EXPECT_EQ(p.getBudget(), k.budgetAfter);
  EXPECT_EQ(p.isInJail(), k.stillJailed);
  EXPECT_EQ(p.getJailCardAmount(), 0);
  EXPECT_EQ(p.getMoveWaitCount(), k.stillJailed ? 1 : 0);
  EXPECT_EQ(s.activeSeat(), k.nextSeat);
  // Leaving by doubles moves by them and gives the extra throw.
  EXPECT_EQ(p.getDoubleDiceCount(), k.nextSeat == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Jail, JailChoices, ::testing::ValuesIn(kChoices), CaseName());

// Both seats start jailed; each fails three times, the dialog counting the throws left, and
// the fourth failed throw takes the fine and moves by that throw.
TEST(Jail, FourthFailedThrowTakesTheFineAndMoves) {
  Scenario s;
  for (int seat : {0, 1}) {
    s.place(seat, 10);
    s.player(seat).setInJail(true);
  }
  Player& p = s.player(0);
  for (int attempt = 0; attempt < 4; ++attempt) {
    SCOPED_TRACE(attempt);
    ASSERT_EQ(s.activeSeat(), 0);
    if (attempt > 0) {
      ASSERT_TRUE(s.shown("JailView"));
      EXPECT_TRUE(endsWith(s.view("ToggleWait").child(1)->text(), std::to_string(3 - attempt)));
      ASSERT_TRUE(s.click("JailOK"));
    }
    ASSERT_TRUE(s.roll(1, 2));
    if (attempt == 3) break;
    EXPECT_TRUE(p.isInJail());
    EXPECT_EQ(p.getMoveWaitCount(), attempt + 1);
    ASSERT_EQ(s.activeSeat(), 1);
    ASSERT_TRUE(s.click("JailOK"));
    ASSERT_TRUE(s.roll(1, 2));
  }
  EXPECT_FALSE(p.isInJail());
  EXPECT_EQ(p.getMoveWaitCount(), 0);
  EXPECT_EQ(p.getBudget(), 195000);
  EXPECT_EQ(s.events("P1 jail 5000"), 1);
  EXPECT_EQ(p.getBoardLocation(), 13);
  EXPECT_TRUE(s.deedOffers(Scenario::Icon::BUY));
}

// The fourth failed throw with too little cash: the fine is raised on the deed cards, then
// the player moves and lands, and that landing is answered like any other (touches closed).
TEST(Jail, FineRaisedOnTheDeedCardsEndsTheWaitForPayment) {
  Scenario s;
  for (int seat : {0, 1}) {
    s.place(seat, 10);
    s.player(seat).setInJail(true);
  }
  Player& p = s.player(0);
  p.setMoveWaitCount(3);
  p.setBudget(1000);
  s.own(0, {1, 3});
  ASSERT_TRUE(s.roll(1, 2));
  ASSERT_TRUE(s.shown("InfoView"));
  ASSERT_TRUE(s.click("InfoOK"));
  s.settle();
  EXPECT_TRUE(s.state().isWaitForPayment());
  EXPECT_FALSE(s.click("RollButton"));
  ASSERT_TRUE(s.touch(1));
  ASSERT_TRUE(s.clickDeed(Scenario::Icon::MORTGAGE));
  s.advance(0.5);
  EXPECT_TRUE(s.state().isWaitForPayment());  // 4750 of 5000
  ASSERT_TRUE(s.touch(3));
  ASSERT_TRUE(s.clickDeed(Scenario::Icon::MORTGAGE));
  EXPECT_FALSE(s.state().isWaitForPayment());
  EXPECT_TRUE(s.state().rentItemFlag());
  // The first mortgage's animation ends meanwhile; the fine's own goes on and holds the move.
  s.advance(1.0);
  EXPECT_NE(s.animatedLabel("p1BudgetOut"), nullptr);
  EXPECT_EQ(p.getBoardLocation(), 10);
  s.settle();
  EXPECT_EQ(s.events("P1 jail 5000"), 1);
  EXPECT_FALSE(p.isInJail());
  EXPECT_EQ(p.getBoardLocation(), 13);
  EXPECT_EQ(p.getBudget(), 4250);
  ASSERT_TRUE(s.deedOffers(Scenario::Icon::BUY));
  // A touch on an own estate may not replace the landing's deed card.
  EXPECT_FALSE(s.touch(1));
  EXPECT_FALSE(s.deedOffers(Scenario::Icon::MORTGAGE));
  ASSERT_TRUE(s.clickDeed(Scenario::Icon::AUCTION));
  // Only seat 1 can pay the price; it withdraws and the estate stays unowned.
  ASSERT_TRUE(s.click("BtnFold"));
  s.settle();
  EXPECT_EQ(s.square(13).getOwner(), nullptr);
  EXPECT_EQ(s.activeSeat(), 1);
  EXPECT_TRUE(s.shown("JailView"));
}

}  // namespace
}  // namespace zk::test
