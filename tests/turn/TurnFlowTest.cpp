#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ScenarioFixture.h"
#include "dealing/GameRules.h"
#include "host/View.h"
#include "model/BoardItem.h"
#include "start/BoardLayout.h"
#include "start/GameBoardCreator.h"
#include "ui/GamePresenter.h"

namespace zk::test {
namespace {

struct MoveCase {
  const char* name;
  int from;
  int face1, face2;
  int to;
  int salaries;
  int nextSeat;   // who may throw after the step (doubles keep the thrower)
  bool deedOpen;  // an unowned estate offers itself
};

const MoveCase kMoves[] = {
    {"reaches start", 37, 1, 2, 0, 1, 1, false},
    {"reaches start with doubles", 38, 1, 1, 0, 1, 0, false},
    {"passes start", 39, 6, 6, 11, 1, 0, true},
    {"stays short of start", 5, 3, 4, 12, 0, 0, true},
    {"park", 13, 3, 4, 20, 0, 1, false},
    {"smallest doubles move two", 18, 1, 1, 20, 0, 0, false},
};

class Moves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Moves, SalaryIsPaidOnceOnPassingOrReachingStart) {
  const MoveCase& m = GetParam();
  Scenario s;
  s.place(0, m.from);
  ASSERT_TRUE(s.roll(m.face1, m.face2));
  Player& p = s.player(0);
  EXPECT_EQ(p.getBoardLocation(), m.to);
  EXPECT_EQ(s.view("Player1").rect().x, BoardLayout::pawnSpot(m.to, 0).x);
  EXPECT_EQ(s.view("Player1").rect().y, BoardLayout::pawnSpot(m.to, 0).y);
  EXPECT_EQ(s.events("P1 in 20000"), m.salaries);
  EXPECT_EQ(p.getBudget(), 200000 + m.salaries * 20000);
  EXPECT_EQ(s.shown("Deed"), m.deedOpen);
  if (!m.deedOpen) {
    EXPECT_EQ(s.activeSeat(), m.nextSeat);
    EXPECT_TRUE(s.view("RollButton").isClickable());
  }
}

INSTANTIATE_TEST_SUITE_P(Turn, Moves, ::testing::ValuesIn(kMoves), CaseName());

struct JailRun {
  const char* name;
  int from;
  std::vector<std::pair<int, int>> throws;
  int moves;
  int budget;
  bool nextGetsJailDialog;  // the jailed seat 1 is asked at the start of its turn
};

TEST(Turn, ThirdDoublesAndGoJailSquareJailWithoutSalaryOrFurtherThrow) {
  const JailRun runs[] = {
      // 0 -> 10 -> 20, then the third doubles walk back to square 10.
      {"third doubles elsewhere", 0, {{5, 5}, {5, 5}, {5, 5}}, 3, 200000, true},
      // 0 -> 4 (tax) -> 10 (visiting), then the third doubles jail on the spot: no walk, and
      // the next turn starts without the jail dialog.
      {"third doubles on the jail square", 0, {{2, 2}, {3, 3}, {4, 4}}, 2, 185000, false},
      {"doubles onto the go-to-jail square", 20, {{5, 5}}, 2, 200000, true},
  };
  for (const JailRun& run : runs) {
    SCOPED_TRACE(run.name);
    Scenario s;
    s.place(0, run.from);
    s.place(1, 10);
    s.player(1).setInJail(true);
    for (std::size_t i = 0; i < run.throws.size(); ++i) {
      EXPECT_EQ(s.activeSeat(), 0);
      EXPECT_EQ(s.player(0).getDoubleDiceCount(), static_cast<int>(i));
      ASSERT_TRUE(s.roll(run.throws[i].first, run.throws[i].second));
    }
    const Player& p = s.player(0);
    EXPECT_TRUE(p.isInJail());
    EXPECT_EQ(p.getBoardLocation(), 10);
    EXPECT_EQ(s.view("Player1").rect().x, BoardLayout::pawnSpot(10, 0).x);
    // Counted from 0 again, or the rule would never fire again for this player.
    EXPECT_EQ(p.getDoubleDiceCount(), 0);
    EXPECT_EQ(p.getMoveWaitCount(), 0);
    EXPECT_EQ(p.getBudget(), run.budget);
    EXPECT_EQ(s.events("P1 moves"), run.moves);
    EXPECT_EQ(s.events("P1 in 20000"), 0);
    EXPECT_EQ(s.activeSeat(), 1);
    EXPECT_EQ(s.shown("JailView"), run.nextGetsJailDialog);
  }
}

TEST(Turn, JailedOnTheSpotPlayerIsAskedAtItsNextTurn) {
  Scenario s;
  s.place(0, 10);
  s.place(1, 13);
  s.player(0).setDoubleDiceCount(2);
  ASSERT_TRUE(s.roll(4, 4));
  ASSERT_EQ(s.activeSeat(), 1);
  ASSERT_TRUE(s.roll(3, 4));
  EXPECT_EQ(s.activeSeat(), 0);
  EXPECT_TRUE(s.shown("JailView"));
}

// The roll button may not start a second throw while a throw, its walk, its money animation
// or its landing are under way, even after doubles.
TEST(Turn, RollButtonRefusesUntilTheStepIsOver) {
  Scenario s;
  s.place(0, 36);
  ASSERT_TRUE(s.startRoll(2, 2));  // doubles onto the start square: walk, salary, landing
  View& roll = s.view("RollButton");
  int frames = 0;
  while (!s.state().isRollable() && frames++ < 2000) {
    EXPECT_FALSE(roll.isClickable());
    EXPECT_FALSE(s.click(roll));
    s.advance(Scenario::kFrame);
  }
  s.settle();
  EXPECT_EQ(s.events("throws"), 1);
  EXPECT_EQ(s.player(0).getBoardLocation(), 0);
  EXPECT_EQ(s.player(0).getBudget(), 220000);
  // The step is over: the extra throw of the doubles is there now.
  EXPECT_EQ(s.activeSeat(), 0);
  EXPECT_TRUE(roll.isClickable());
}

TEST(Turn, RollButtonRefusesWhileTheLandingAsksForAnAnswer) {
  Scenario s;
  ASSERT_TRUE(s.roll(3, 3));  // doubles onto an unowned estate
  ASSERT_TRUE(s.shown("Deed"));
  EXPECT_FALSE(s.click("RollButton"));
  EXPECT_EQ(s.events("throws"), 1);
  ASSERT_TRUE(s.clickDeed(Scenario::Icon::BUY));
  s.settle();
  EXPECT_EQ(s.square(6).getOwner(), &s.player(0));
  EXPECT_EQ(s.player(0).getBudget(), 188000);
  EXPECT_EQ(s.activeSeat(), 0);
  EXPECT_TRUE(s.click("RollButton"));
}

TEST(Turn, OnlyEstatesOpenTheirDeedOnATouch) {
  const struct {
    int square;
    bool opens;
  } touches[] = {{0, false},  {2, false}, {4, false}, {7, false}, {10, false},
                 {30, false}, {1, true},  {5, true},  {12, true}};
  for (const auto& t : touches) {
    SCOPED_TRACE(t.square);
    Scenario s;
    EXPECT_EQ(s.touch(t.square), t.opens);
    if (!t.opens) continue;
    // Nobody's estate, touched: only closing is offered, and closing gives the roll back.
    EXPECT_FALSE(s.deedOffers(Scenario::Icon::BUY));
    EXPECT_FALSE(s.click("RollButton"));
    EXPECT_TRUE(s.clickDeed(Scenario::Icon::CANCEL));
    s.settle();
    EXPECT_TRUE(s.click("RollButton"));
  }
}

TEST(Turn, BankruptPlayerIsSkippedInTheOrder) {
  Scenario s(4);
  s.player(1).setBankrupt(true);
  std::vector<int> order;
  for (int i = 0; i < 4; ++i) {
    order.push_back(s.activeSeat());
    s.place(s.activeSeat(), 13);
    ASSERT_TRUE(s.roll(3, 4));  // to the park and on
  }
  EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 0}));
}

}  // namespace
}  // namespace zk::test
