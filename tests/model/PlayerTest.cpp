/*
 * Checks a player's money, card effects, identity, estate value and movement. Most tests build a
 * player directly, act on it and read the state back through its getters. The estate tests also
 * need a board, because the value is gathered from the squares whose owner is that player object.
 * Tables of cases use a new player for each row, so no row depends on an earlier one, except in
 * the estate test whose changes build on each other.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ModelTestBoard.h"
#include "model/Player.h"

namespace zk {
namespace {

CardAction action(ActionType type, ActionOperator op, int value) {
  return CardAction(type, op, value);
}

TEST(PlayerTest, ConstructorSeatsThePlayer) {
  Player p(PlayerType::BOT, 3, "Cem", Color::YELLOW, 150000);
  EXPECT_EQ(p.getType(), PlayerType::BOT);
  EXPECT_EQ(p.getPlayerNo(), 3);
  EXPECT_EQ(p.getName(), "Cem");
  EXPECT_EQ(p.getColor(), Color::YELLOW);
  EXPECT_EQ(p.getBudget(), 150000);
  EXPECT_EQ(p.getBoardLocation(), 0);
  EXPECT_EQ(p.getJailCardAmount(), 0);
  EXPECT_FALSE(p.isInJail());
  EXPECT_FALSE(p.isBankrupt());
  EXPECT_EQ(Player::RING_MONEY, 20000);
}

// A seat can be set again on a used player object. Location, jail state, jail cards and bankruptcy
// start over, but the salary flag and the lap count survive, so a caller that wants a clean start
// must reset those two itself.
TEST(PlayerTest, SetPlayerDefaultResetsTheSeatButKeepsSalaryAndLaps) {
  Player p;
  p.setBoardLocation(17);
  p.setJailCardAmount(2);
  p.setInJail(true);
  p.setBankrupt(true);
  p.setCanTakeSalary(true);
  p.setTourCount(4);
  p.setPlayerDefault(PlayerType::USER, 1, "Ada", Color::GREEN, 200000);
  EXPECT_EQ(p.getName(), "Ada");
  EXPECT_EQ(p.getBudget(), 200000);
  EXPECT_EQ(p.getBoardLocation(), 0);
  EXPECT_EQ(p.getJailCardAmount(), 0);
  EXPECT_FALSE(p.isInJail());
  EXPECT_FALSE(p.isBankrupt());
  EXPECT_TRUE(p.getCanTakeSalary());
  EXPECT_EQ(p.getTourCount(), 4);
}

// The budget may go below zero: 5000 - 7000 = -2000. Whether a player can pay has to be decided
// before setExpense is called.
TEST(PlayerTest, MoneyPrimitivesCheckNothing) {
  Player p(PlayerType::USER, 1, "Ada", Color::RED, 5000);
  p.setExpense(7000);
  EXPECT_EQ(p.getBudget(), -2000);
  p.setIncome(2500);
  EXPECT_EQ(p.getBudget(), 500);
}

// Only MONEY with PLUS or MINUS moves the budget in these cases; MONEY with EQUAL leaves it at
// 5000 and does not set it to 900. JAIL and RORODAD add one card whatever their operator and
// value, so 25000 is not paid out here. MOVE and TAX change none of the three amounts.
TEST(PlayerTest, CardActionsAndTheirDescriptions) {
  struct Case {
    CardAction action;
    std::string text;
    int budget;
    int jailCards;
    int rorodadCards;
  };
  const Case cases[] = {
      {action(ActionType::MONEY, ActionOperator::PLUS, 5000), "MONEY:PLUS:5000", 10000, 0, 0},
      {action(ActionType::MONEY, ActionOperator::MINUS, 7000), "MONEY:MINUS:7000", -2000, 0, 0},
      {action(ActionType::MONEY, ActionOperator::EQUAL, 900), "MONEY:EQUAL:900", 5000, 0, 0},
      {action(ActionType::JAIL, ActionOperator::MINUS, 3), "JAIL:MINUS:3", 5000, 1, 0},
      {action(ActionType::RORODAD, ActionOperator::PLUS, 25000), "RORODAD:PLUS:25000", 5000, 0, 1},
      {action(ActionType::MOVE, ActionOperator::EQUAL, 10), "MOVE:EQUAL:10", 5000, 0, 0},
      {action(ActionType::TAX, ActionOperator::PLUS, 1), "TAX:PLUS:1", 5000, 0, 0},
  };
  for (const Case& c : cases) {
    Player p(PlayerType::USER, 1, "Ada", Color::RED, 5000);
    // Asked before the action is applied, so the budget check that follows shows that making the
    // text has no effect on the player.
    EXPECT_EQ(p.getCardAction(c.action), c.text);
    EXPECT_EQ(p.getBudget(), 5000) << "getCardAction applies nothing";
    p.applyCardAction(c.action);
    EXPECT_EQ(p.getBudget(), c.budget) << c.text;
    EXPECT_EQ(p.getJailCardAmount(), c.jailCards) << c.text;
    EXPECT_EQ(p.getRorodadCardAmount(), c.rorodadCards) << c.text;
  }
}

// Type, colour and budget play no part: the twin differs in all three and is still equal. Name and
// number must both match in full, and null is equal to nobody.
TEST(PlayerTest, EqualsByIdentityOrNameAndNumber) {
  Player a(PlayerType::USER, 1, "Ada", Color::RED, 0);
  Player twin(PlayerType::BOT, 1, "Ada", Color::BLUE, 99);
  Player otherNo(PlayerType::USER, 2, "Ada", Color::RED, 0);
  Player otherName(PlayerType::USER, 1, "Adam", Color::RED, 0);
  EXPECT_TRUE(a.equals(&a));
  EXPECT_TRUE(a.equals(&twin));
  EXPECT_FALSE(a.equals(&otherNo));
  EXPECT_FALSE(a.equals(&otherName));
  EXPECT_FALSE(a.equals(nullptr));
}

// Ownership goes by the player object and not by equals(): the twin has the same name and number,
// yet its bridge of 7000 is not counted for p.
TEST(PlayerTest, EstateValueCountsUnmortgagedEstatesOfThisPlayerOnly) {
  test::ModelTestBoard t;
  Player p(PlayerType::USER, 1, "Ada", Color::RED, 0);
  Player twin(PlayerType::USER, 1, "Ada", Color::RED, 0);
  BoardItem& built = t.add(ItemType::LAND);
  built.setMortgage(3000);
  built.setBuildingCost(1001);
  built.setBuildingType(BuildingType::THREEHOUSES);
  built.setOwner(&p);
  BoardItem& mortgaged = t.add(ItemType::LAND);
  mortgaged.setMortgage(5000);
  mortgaged.setIsMortgaged(true);
  mortgaged.setOwner(&p);
  BoardItem& others = t.add(ItemType::BRIDGE);
  others.setMortgage(7000);
  others.setOwner(&twin);
  // The building cost is halved before it is multiplied, so 1001 / 2 = 500 and three houses add
  // 1500. Multiplying first would give 1501. The mortgaged square's 5000 is left out.
  EXPECT_EQ(p.getPlayerEstatePrice(t.board), 3000 + 500 * 3);
  built.setBuildingType(BuildingType::HOTEL);
  EXPECT_EQ(p.getPlayerEstatePrice(t.board), 3000 + 500 * 5);
}

// The value is kept between asks: every change of a square it reads must show in the next.
TEST(PlayerTest, EstateValueFollowsEveryChangeOfTheSquares) {
  test::ModelTestBoard t;
  Player p(PlayerType::USER, 1, "Ada", Color::RED, 0);
  Player other(PlayerType::USER, 2, "Bo", Color::BLUE, 0);
  BoardItem& land = t.add(ItemType::LAND);
  BoardItem& bridge = t.add(ItemType::BRIDGE);
  for (BoardItem* item : {&land, &bridge}) item->setMortgage(1000);
  land.setBuildingCost(400);
  // Works the value out from the squares on each call and keeps nothing, so it shows a stale
  // answer from the player at once.
  auto fresh = [&] {
    int total = 0;
    for (const BoardItem* item : {&land, &bridge}) {
      if (item->getOwner() != &p || item->getIsMortgaged()) continue;
      total += item->getMortgage() + item->getBuildingCost() / 2 * item->getBuildingCount();
    }
    return total;
  };
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes add up, so their order matters. From "built" on the values are 2400, 2800, 4300,
  // 1800, 1000 and 0; for "dearer buildings" that is 1000 + 800 / 2 * 2 for the land and 1000 for
  // the bridge.
  const Change changes[] = {
      {"bought", [&] { land.setOwner(&p); }},
      {"a second estate", [&] { bridge.setOwner(&p); }},
      {"built", [&] { land.setBuildingType(BuildingType::TWOHOUSES); }},
      {"dearer buildings", [&] { land.setBuildingCost(800); }},
      {"a larger mortgage", [&] { bridge.setMortgage(2500); }},
      {"mortgaged", [&] { bridge.setIsMortgaged(true); }},
      {"sold off", [&] { land.setBuildingType(BuildingType::NONE); }},
      {"given away", [&] { land.setOwner(&other); }},
  };
  // Asking before the first purchase gives the player a kept value of 0 that "bought" must
  // replace.
  ASSERT_EQ(p.getPlayerEstatePrice(t.board), 0);
  for (const Change& change : changes) {
    change.make();
    EXPECT_EQ(p.getPlayerEstatePrice(t.board), fresh()) << change.what;
  }
  bridge.setIsMortgaged(false);
  // The bridge still belongs to p and counts again with its mortgage of 2500; the land went to the
  // other player.
  ASSERT_EQ(p.getPlayerEstatePrice(t.board), 2500);
  // The squares point to p and not to the copy, so a kept value copied along with the player must
  // not be used as the answer.
  const Player copy = p;
  EXPECT_EQ(copy.getPlayerEstatePrice(t.board), 0) << "a copy owns nothing on the board";
  test::ModelTestBoard elsewhere;
  // A kept value holds for one board only; this one has no squares.
  EXPECT_EQ(p.getPlayerEstatePrice(elsewhere.board), 0) << "another board";
}

TEST(PlayerTest, MoveOnBoardWrapsAndFlagsTheSalary) {
  struct Case {
    int from;
    int move;
    int playerNo;
    int to;
    bool salary;
    int laps;
  };
  // The location wraps at 40 however far the move goes: 30 + 95 = 125 gives 5 and still counts as
  // a single lap. Reaching square 0 exactly earns the salary, while moving backwards past it, from
  // 2 to 39, does not. The lap count rises for player number 1 and stays at 0 for player 2.
  const Case cases[] = {
      {38, 5, 1, 3, true, 1},   {38, 2, 1, 0, true, 1},  {38, 1, 1, 39, false, 0},
      {38, 5, 2, 3, true, 0},   {7, -3, 1, 4, false, 0}, {2, -3, 1, 39, false, 0},
      {0, 12, 1, 12, false, 0}, {30, 95, 1, 5, true, 1},
  };
  for (const Case& c : cases) {
    Player p(PlayerType::USER, c.playerNo, "Ada", Color::RED, 0);
    p.setBoardLocation(c.from);
    // Starts the flag at the opposite of the expected result, so the move has to write it both
    // when it becomes true and when it becomes false.
    p.setCanTakeSalary(!c.salary);
    EXPECT_EQ(p.moveOnBoard(c.move), c.to) << c.from << "+" << c.move;
    EXPECT_EQ(p.getBoardLocation(), c.to);
    EXPECT_EQ(p.getCanTakeSalary(), c.salary) << c.from << "+" << c.move;
    EXPECT_EQ(p.getTourCount(), c.laps) << c.from << "+" << c.move;
    EXPECT_EQ(p.getBudget(), 0) << "the salary is the turn engine's";
  }
}

}  // namespace
}  // namespace zk
