/*
 * Checks the rules of a single BoardItem: rent, buying, building, selling and mortgaging, for
 * persons and for the bot variants ending in 4Bot. Most tests set up squares with fixed prices,
 * link them into a group with relate, give them owners, and then compare both the result and the
 * players' budgets, since a refused action must move no money. Group answers such as isAllOwner
 * depend on the related squares and are kept between changes, so the last tests change one square
 * and ask another. Some rules compare players by equality and others by identity, which a "twin"
 * equal to the first player tells apart.
 */
#include <gtest/gtest.h>

#include "ModelTestBoard.h"
#include "model/BoardItem.h"
#include "model/Player.h"

namespace zk {
namespace {

using B = BuildingType;

class BoardItemTest : public ::testing::Test {
 protected:
  // Each building level has a different rent, so a wrong level can't give the right sum by chance.
  // The default cost is odd on purpose in its effect: half of 1001 is 500 after rounding down,
  // which makes the rounding visible when buildings are sold.
  BoardItem& land(int cost = 1001) {
    BoardItem& item = t.add(ItemType::LAND, "G1");
    item.setPrice(6000);
    item.setMortgage(3000);
    item.setLandRent(200);
    item.setFirstHouseRent(1000);
    item.setSecondHouseRent(3000);
    item.setThirdHouseRent(9000);
    item.setFourthHouseRent(16000);
    item.setHotelRent(25000);
    item.setBuildingCost(cost);
    return item;
  }

  test::ModelTestBoard t;
  Player p1{PlayerType::USER, 1, "Ada", Color::RED, 100000};
  Player p2{PlayerType::BOT, 2, "Bo", Color::BLUE, 100000};
};

// A square built directly has no relation list at all, which is not the same as an empty one;
// group queries treat it as a complete group of its own.
TEST_F(BoardItemTest, NewSquareHasNoOwnerNoBuildingAndNoRelations) {
  BoardItem item(&t.board);
  EXPECT_EQ(item.getBoard(), &t.board);
  EXPECT_EQ(item.getOwner(), nullptr);
  EXPECT_EQ(item.getBuildingType(), B::NONE);
  EXPECT_FALSE(item.getIsMortgaged());
  EXPECT_FALSE(item.getRelatedItems().has_value());
  EXPECT_FALSE(item.getColor().has_value());
}

TEST_F(BoardItemTest, LandRentByLevelIgnoresGroupOnceBuilt) {
  BoardItem& a = land();
  BoardItem& b = land();
  BoardItem& c = land();
  test::ModelTestBoard::relate({&a, &b, &c});
  a.setOwner(&p1);
  b.setOwner(&p1);
  struct Case {
    B level;
    bool groupComplete;
    int rent;
  };
  const Case cases[] = {
      {B::NONE, false, 200},        {B::NONE, true, 400},       {B::ONEHOUSE, false, 1000},
      {B::TWOHOUSES, false, 3000},  {B::TWOHOUSES, true, 3000}, {B::THREEHOUSES, true, 9000},
      {B::FOURHOUSES, true, 16000}, {B::HOTEL, true, 25000},
  };
  for (const Case& c0 : cases) {
    // Only the owner of the third square changes, which switches the group between complete and
    // incomplete. An unbuilt square then goes from 200 to 2 * 200 = 400, while two houses stay at
    // 3000 either way.
    c.setOwner(c0.groupComplete ? &p1 : &p2);
    a.setBuildingType(c0.level);
    EXPECT_EQ(a.getItemRent(0, 0), c0.rent) << static_cast<int>(c0.level) << c0.groupComplete;
  }
}

TEST_F(BoardItemTest, DoublingCountsMortgagedSquaresButNotOtherOwners) {
  BoardItem& a = land();
  BoardItem& b = land();
  test::ModelTestBoard::relate({&a, &b});
  a.setOwner(&p1);
  b.setOwner(&p1);
  // A mortgage on the other square doesn't break the group, so the rent is still 2 * 200 = 400.
  // Taking its owner away does, and the rent falls to 200.
  b.setIsMortgaged(true);
  EXPECT_EQ(a.getItemRent(1, 1), 400);
  b.setOwner(nullptr);
  EXPECT_EQ(a.getItemRent(1, 1), 200);
}

TEST_F(BoardItemTest, MortgagedOrUnownedSquareEarnsNothingAndRentMovesNoMoney) {
  BoardItem& a = land();
  // A value no rent has, so the check below proves that rentItem sets the out parameter to 0 even
  // when it refuses.
  int rent = 99;
  EXPECT_EQ(a.getItemRent(2, 3), 0);
  EXPECT_FALSE(a.rentItem(p2, 2, 3, rent));
  EXPECT_EQ(rent, 0);
  a.setOwner(&p1);
  a.setIsMortgaged(true);
  rent = 99;
  EXPECT_EQ(a.getItemRent(2, 3), 0);
  EXPECT_FALSE(a.rentItem(p2, 2, 3, rent));
  EXPECT_EQ(rent, 0);
  EXPECT_EQ(p1.getBudget(), 100000);
  EXPECT_EQ(p2.getBudget(), 100000);
}

TEST_F(BoardItemTest, BridgeRentMultipliesTheThrownTotal) {
  BoardItem& x = t.add(ItemType::BRIDGE, "BR");
  BoardItem& y = t.add(ItemType::BRIDGE, "BR");
  test::ModelTestBoard::relate({&x, &y});
  for (BoardItem* bridge : {&x, &y}) {
    bridge->setFirstHouseRent(400);
    bridge->setSecondHouseRent(1000);
  }
  x.setOwner(&p1);
  // The factor is the sum of both dice arguments plus 2, as they count from 0: (0, 0) gives 400 *
  // 2 and (3, 3) gives 400 * 8 = 3200.
  EXPECT_EQ(x.getItemRent(0, 0), 400 * 2);
  EXPECT_EQ(x.getItemRent(3, 3), 400 * 8);
  // With both bridges in one hand the base changes from the first house rent to the second, so (2,
  // 4) gives 1000 * 8 = 8000.
  y.setOwner(&p1);
  EXPECT_EQ(x.getItemRent(2, 4), 1000 * 8);
  EXPECT_EQ(x.getItemRent(5, 5), 1000 * 12);
}

TEST_F(BoardItemTest, MallRentFollowsTheMallsOfOneOwner) {
  BoardItem& a = t.add(ItemType::AVM, "AVM");
  BoardItem& b = t.add(ItemType::AVM, "AVM");
  BoardItem& c = t.add(ItemType::AVM, "AVM");
  BoardItem& d = t.add(ItemType::AVM, "AVM");
  test::ModelTestBoard::relate({&a, &b, &c, &d});
  a.setFirstHouseRent(10);
  a.setSecondHouseRent(20);
  a.setThirdHouseRent(30);
  a.setFourthHouseRent(40);
  a.setOwner(&p1);
  // The fourth mall belongs to someone else and must not count. The first player's one, two and
  // three malls pick the first, second and third house rent: 10, 20, 30.
  d.setOwner(&p2);
  EXPECT_EQ(a.getItemRent(0, 0), 10);
  b.setOwner(&p1);
  EXPECT_EQ(a.getItemRent(0, 0), 20);
  c.setOwner(&p1);
  EXPECT_EQ(a.getItemRent(0, 0), 30);
  EXPECT_EQ(a.countOwner(), 3);
}

TEST_F(BoardItemTest, RentByTypeOnlyForLand) {
  BoardItem& a = land();
  // No building gives 0 here, not the land rent of 200; getItemRent is the one that handles
  // unbuilt land.
  EXPECT_EQ(a.getItemRentByType(B::NONE), 0);
  EXPECT_EQ(a.getItemRentByType(B::FOURHOUSES), 16000);
  a.setType(ItemType::AVM);
  EXPECT_EQ(a.getItemRentByType(B::FOURHOUSES), 0);
  BoardItem& tax = t.add(ItemType::TAX);
  // Given a rent and an owner, the tax square still earns 0: the kind of square decides, not its
  // figures.
  tax.setLandRent(5000);
  tax.setOwner(&p1);
  EXPECT_EQ(tax.getItemRent(1, 1), 0);
}

TEST_F(BoardItemTest, RentIsPaidToTheOwnerButNotByAnEqualPlayer) {
  BoardItem& a = land();
  a.setOwner(&p1);
  int rent = 0;
  EXPECT_TRUE(a.rentItem(p2, 0, 0, rent));
  // The land rent of 200 is doubled, because a square with no relation list counts as a complete
  // group.
  EXPECT_EQ(rent, 400) << "without related squares the group is complete";
  EXPECT_EQ(p2.getBudget(), 100000 - 400);
  EXPECT_EQ(p1.getBudget(), 100000 + 400);
  EXPECT_FALSE(a.rentItem(p1, 0, 0, rent));
  // Differs from the owner only in colour and budget, and still counts as equal. With a budget of
  // 0, any rent taken would show at once.
  Player twin(PlayerType::USER, 1, "Ada", Color::GREEN, 0);
  EXPECT_FALSE(a.rentItem(twin, 0, 0, rent));
  EXPECT_EQ(twin.getBudget(), 0);
}

TEST_F(BoardItemTest, BuyOnlyUnownedEstates) {
  BoardItem& a = land();
  // Without a second argument the square's own price of 6000 is paid; with one, that amount is
  // paid instead, as for the bridge at 4321.
  EXPECT_TRUE(a.buyItem(p1));
  EXPECT_EQ(a.getOwner(), &p1);
  EXPECT_EQ(p1.getBudget(), 100000 - 6000);
  EXPECT_FALSE(a.buyItem(p2));
  EXPECT_FALSE(a.buyItem(p2, 10));
  EXPECT_EQ(p2.getBudget(), 100000);
  BoardItem& tax = t.add(ItemType::TAX);
  tax.setPrice(500);
  EXPECT_FALSE(tax.buyItem(p2));
  EXPECT_EQ(tax.getOwner(), nullptr);
  BoardItem& bridge = t.add(ItemType::BRIDGE);
  EXPECT_TRUE(bridge.buyItem(p2, 4321));
  EXPECT_EQ(p2.getBudget(), 100000 - 4321);
}

TEST_F(BoardItemTest, EvenBuildingRaisesOnlyTheLowestAndSellsOnlyTheHighest) {
  BoardItem& a = land();
  BoardItem& b = land();
  test::ModelTestBoard::relate({&a, &b});
  a.setOwner(&p1);
  b.setOwner(&p1);
  // The first square has one house and the second none, so the first may not be raised until the
  // second has caught up.
  a.setBuildingType(B::ONEHOUSE);
  EXPECT_FALSE(a.improveItemBuilding());
  EXPECT_EQ(p1.getBudget(), 100000);
  EXPECT_TRUE(b.improveItemBuilding("build"));
  EXPECT_EQ(b.getBuildingType(), B::ONEHOUSE);
  EXPECT_EQ(p1.getBudget(), 100000 - 1001);
  EXPECT_TRUE(a.improveItemBuilding());
  // The levels are now 2 and 1, so only the first square may sell. It gets back half the cost,
  // 1001 / 2 = 500, which leaves 100000 - 2002 + 500 = 98498.
  EXPECT_FALSE(b.destroyItemBuilding());
  EXPECT_TRUE(a.destroyItemBuilding());
  EXPECT_EQ(a.getBuildingType(), B::ONEHOUSE);
  EXPECT_EQ(p1.getBudget(), 100000 - 2 * 1001 + 500);
}

TEST_F(BoardItemTest, PersonCannotBuildOnAHotelNorSellFromAnEmptySquare) {
  BoardItem& a = land();
  a.setOwner(&p1);
  a.setBuildingType(B::HOTEL);
  // At the ends of the range the call is refused and the level stays put; nothing wraps round and
  // no money moves.
  EXPECT_FALSE(a.improveItemBuilding());
  EXPECT_EQ(a.getBuildingType(), B::HOTEL);
  a.setBuildingType(B::NONE);
  EXPECT_FALSE(a.destroyItemBuilding());
  EXPECT_EQ(p1.getBudget(), 100000);
}

TEST_F(BoardItemTest, BuildingNeedsAnOwnedUnmortgagedLand) {
  BoardItem& a = land();
  // The conditions are taken one at a time: no owner, then mortgaged, then a kind that isn't land.
  // The budget check at the end covers all the refusals together.
  EXPECT_FALSE(a.improveItemBuilding());
  a.setOwner(&p1);
  a.setIsMortgaged(true);
  EXPECT_FALSE(a.improveItemBuilding());
  EXPECT_FALSE(a.improveItemBuilding4Bot(1));
  a.setIsMortgaged(false);
  a.setType(ItemType::AVM);
  EXPECT_FALSE(a.improveItemBuilding());
  EXPECT_FALSE(a.improveItemBuilding4Bot(1));
  EXPECT_EQ(p1.getBudget(), 100000);
}

TEST_F(BoardItemTest, MortgageNeedsAGroupWithoutBuildingsAndAnEqualOwner) {
  BoardItem& a = land();
  BoardItem& b = land();
  test::ModelTestBoard::relate({&a, &b});
  a.setOwner(&p1);
  b.setOwner(&p1);
  // A house on the other square of the group is enough to block a mortgage on this one.
  b.setBuildingType(B::ONEHOUSE);
  EXPECT_FALSE(a.mortgageItem(p1));
  b.setBuildingType(B::NONE);
  EXPECT_FALSE(a.mortgageItem(p2));
  // Equality, not identity: the money goes to the player given.
  Player twin(PlayerType::USER, 1, "Ada", Color::GREEN, 0);
  EXPECT_TRUE(a.mortgageItem(twin));
  EXPECT_EQ(twin.getBudget(), 3000);
  EXPECT_TRUE(a.getIsMortgaged());
  // The owner itself is refused now, because the square is already mortgaged; otherwise the sum
  // could be drawn twice.
  EXPECT_FALSE(a.mortgageItem(p1));
  // True for the mortgaged square as well as for its partner, so the query covers the square
  // itself and not just its related ones.
  EXPECT_TRUE(a.isRelatedMortgaged());
  EXPECT_TRUE(b.isRelatedMortgaged());
}

TEST_F(BoardItemTest, RedemptionCostsTenPercentMoreRoundedDownAndNeedsTheOwnerItself) {
  BoardItem& a = land();
  a.setOwner(&p1);
  // Ten percent on top of 1005 is 1105.5, which is rounded down to 1105.
  a.setMortgage(1005);
  a.setIsMortgaged(true);
  Player twin(PlayerType::USER, 1, "Ada", Color::GREEN, 0);
  EXPECT_FALSE(a.removeMortgageItem(twin));
  EXPECT_TRUE(a.removeMortgageItem(p1));
  EXPECT_EQ(p1.getBudget(), 100000 - 1105);
  EXPECT_FALSE(a.getIsMortgaged());
  EXPECT_FALSE(a.removeMortgageItem(p1));
}

TEST_F(BoardItemTest, BotMortgageNeedsTheOwnerItself) {
  BoardItem& a = land();
  a.setOwner(&p1);
  Player twin(PlayerType::USER, 1, "Ada", Color::GREEN, 0);
  // Stricter than mortgageItem, which accepts an equal player: here only the owner object itself
  // will do.
  EXPECT_FALSE(a.mortgageItem4Bot(twin));
  EXPECT_TRUE(a.mortgageItem4Bot(p1));
  EXPECT_EQ(p1.getBudget(), 103000);
  EXPECT_FALSE(a.mortgageItem4Bot(p1));
}

TEST_F(BoardItemTest, BotLevelTableAsGiven) {
  // Rows: current level NONE … HOTEL; columns: change -5 … 5.
  const B table[6][11] = {
      {B::HOTEL, B::HOTEL, B::HOTEL, B::HOTEL, B::NONE, B::HOTEL, B::ONEHOUSE, B::TWOHOUSES,
       B::THREEHOUSES, B::FOURHOUSES, B::HOTEL},
      {B::NONE, B::NONE, B::NONE, B::NONE, B::NONE, B::NONE, B::TWOHOUSES, B::THREEHOUSES,
       B::FOURHOUSES, B::HOTEL, B::NONE},
      {B::NONE, B::NONE, B::NONE, B::NONE, B::ONEHOUSE, B::NONE, B::THREEHOUSES, B::FOURHOUSES,
       B::HOTEL, B::NONE, B::NONE},
      {B::NONE, B::NONE, B::NONE, B::ONEHOUSE, B::TWOHOUSES, B::NONE, B::FOURHOUSES, B::HOTEL,
       B::NONE, B::NONE, B::NONE},
      {B::NONE, B::NONE, B::ONEHOUSE, B::TWOHOUSES, B::THREEHOUSES, B::NONE, B::HOTEL, B::NONE,
       B::NONE, B::NONE, B::NONE},
      {B::NONE, B::ONEHOUSE, B::TWOHOUSES, B::THREEHOUSES, B::FOURHOUSES, B::NONE, B::HOTEL,
       B::NONE, B::NONE, B::NONE, B::NONE},
  };
  BoardItem& a = land();
  for (int level = 0; level <= 5; ++level) {
    a.setBuildingType(static_cast<B>(level));
    // The column index is change + 5, so -5 falls on column 0 and 5 on column 10.
    for (int change = -5; change <= 5; ++change) {
      EXPECT_EQ(a.getNextBuildingType4Bot(change), table[level][change + 5])
          << "level " << level << " change " << change;
    }
    EXPECT_EQ(a.getNextBuildingType4Bot(100), level == 0 ? B::HOTEL : B::NONE);
  }
}

TEST_F(BoardItemTest, BotBuildsAtMostUpToAHotelAndPaysOnlyForThoseLevels) {
  BoardItem& a = land(1000);
  a.setName("board_mossy_lane");
  a.setOwner(&p1);
  struct Case {
    B from;
    int count;
    bool built;
    B to;
    int paid;
  };
  // Only the levels really gained are paid for: three houses plus 5 stops at the hotel, two levels
  // up, for 2 * 1000. The plain lookup tested above would give NONE for that same change. Zero and
  // negative counts are refused.
  const Case cases[] = {
      {B::NONE, 2, true, B::TWOHOUSES, 2000},    {B::NONE, 5, true, B::HOTEL, 5000},
      {B::NONE, 9, true, B::HOTEL, 5000},        {B::THREEHOUSES, 5, true, B::HOTEL, 2000},
      {B::FOURHOUSES, 1, true, B::HOTEL, 1000},  {B::HOTEL, 1, false, B::HOTEL, 0},
      {B::TWOHOUSES, 0, false, B::TWOHOUSES, 0}, {B::TWOHOUSES, -2, false, B::TWOHOUSES, 0},
  };
  for (const Case& c : cases) {
    a.setBuildingType(c.from);
    p1.setBudget(100000);
    EXPECT_EQ(a.improveItemBuilding4Bot(c.count), c.built) << c.count;
    EXPECT_EQ(a.getBuildingType(), c.to) << c.count;
    EXPECT_EQ(p1.getBudget(), 100000 - c.paid) << c.count;
  }
  // Written by the first case: two levels at 1000 each. The log isn't cleared within the loop, so
  // the line is still there.
  EXPECT_TRUE(t.log.contains("HomeCount:2 item:board_mossy_lane Cost:2000"));
  // With a log nobody reads, the build is the same and leaves no line.
  t.log.clear();
  t.log.setKept(false);
  a.setBuildingType(B::NONE);
  p1.setBudget(100000);
  EXPECT_TRUE(a.improveItemBuilding4Bot(2));
  EXPECT_EQ(a.getBuildingType(), B::TWOHOUSES);
  EXPECT_EQ(p1.getBudget(), 98000);
  EXPECT_TRUE(t.log.lines().empty());
}

TEST_F(BoardItemTest, BotSellsAtMostTheBuildingsThereAre) {
  BoardItem& a = land(1001);
  a.setOwner(&p1);
  struct Case {
    B from;
    int change;
    bool sold;
    B to;
    int received;
  };
  // Each building brings half its cost, rounded down one by one: four sold from a hotel give 4 *
  // 500 = 2000, where halving the total of 4004 would give 2002. Asking for five when there are
  // two sells two, for 1000.
  const Case cases[] = {
      {B::HOTEL, 1, true, B::FOURHOUSES, 500},      {B::HOTEL, 4, true, B::ONEHOUSE, 2000},
      {B::HOTEL, 5, true, B::NONE, 2500},           {B::TWOHOUSES, 5, true, B::NONE, 1000},
      {B::THREEHOUSES, 2, true, B::ONEHOUSE, 1000}, {B::NONE, 1, false, B::NONE, 0},
      {B::ONEHOUSE, 0, false, B::ONEHOUSE, 0},      {B::ONEHOUSE, -3, false, B::ONEHOUSE, 0},
  };
  for (const Case& c : cases) {
    a.setBuildingType(c.from);
    p1.setBudget(0);
    EXPECT_EQ(a.destroyItemBuilding4Bot(c.change), c.sold) << c.change;
    EXPECT_EQ(a.getBuildingType(), c.to) << c.change;
    EXPECT_EQ(p1.getBudget(), c.received) << c.change;
  }
}

TEST_F(BoardItemTest, BotSkipsTheEvenBuildingTest) {
  BoardItem& a = land(1000);
  BoardItem& b = land(1000);
  test::ModelTestBoard::relate({&a, &b});
  a.setOwner(&p1);
  b.setOwner(&p1);
  // Three levels at once while the other square is empty, which improveItemBuilding would refuse
  // after the first. The sale below likewise takes from the lower square of the two.
  EXPECT_TRUE(a.improveItemBuilding4Bot(3));
  EXPECT_EQ(a.getBuildingType(), B::THREEHOUSES);
  EXPECT_TRUE(b.improveItemBuilding4Bot(1));
  EXPECT_TRUE(b.destroyItemBuilding4Bot(1));
  EXPECT_EQ(b.getBuildingType(), B::NONE);
}

TEST_F(BoardItemTest, BuildingTypeForCount) {
  for (int count = -2; count <= 7; ++count) {
    // Counts 0 to 5 match the enum values NONE to HOTEL; -2, -1, 6 and 7 lie outside and give
    // NONE.
    B expected = count >= 0 && count <= 5 ? static_cast<B>(count) : B::NONE;
    EXPECT_EQ(BoardItem::getBuildingType4Count(count), expected) << count;
  }
}

TEST_F(BoardItemTest, GroupQueriesWalkTheRelatedSquares) {
  BoardItem& a = land();
  EXPECT_TRUE(a.isAllOwner());  // no relations loaded
  BoardItem& b = land();
  BoardItem& c = land();
  test::ModelTestBoard::relate({&a, &b, &c});
  // Three squares without an owner all agree, yet that doesn't make a complete group.
  EXPECT_FALSE(a.isAllOwner());  // no owner at all
  a.setOwner(&p1);
  b.setOwner(&p1);
  c.setOwner(&p2);
  EXPECT_FALSE(a.isAllOwner());
  // Counts the squares held by the owner of the square asked, itself included: two of the three.
  EXPECT_EQ(a.countOwner(), 2);
  b.setBuildingType(B::THREEHOUSES);
  c.setBuildingType(B::ONEHOUSE);
  // The square asked is part of its own group, so its empty level sets the minimum here, and the
  // third square's single house doesn't.
  EXPECT_EQ(a.getMinGroupBuildingType(), B::NONE);
  EXPECT_EQ(a.getMaxGroupBuildingType(), B::THREEHOUSES);
  EXPECT_EQ(b.getMinGroupBuildingType(), B::NONE);
  EXPECT_FALSE(a.isRelatedMortgaged());
  // Leaves the square with no related squares, so it counts as complete again although the third
  // square still has another owner.
  a.createRelatedItemList(0);
  EXPECT_TRUE(a.isAllOwner());
  EXPECT_EQ(a.toString(), a.getName());
}

// The group figures are kept between changes of the board: every change of a related square
// must show in the next answer, and a square related to one on another board is never kept.
TEST_F(BoardItemTest, GroupQueriesFollowEveryChangeOfARelatedSquare) {
  BoardItem& a = land();
  BoardItem& b = land();
  test::ModelTestBoard::relate({&a, &b});
  a.setOwner(&p1);
  b.setOwner(&p1);
  // Asking first matters: it lets the square keep its answer, so the check after the change would
  // catch a stale one.
  ASSERT_TRUE(a.isAllOwner());
  b.setOwner(&p2);
  EXPECT_FALSE(a.isAllOwner());
  EXPECT_EQ(a.countOwner(), 1);
  b.setOwner(&p1);
  EXPECT_EQ(a.countOwner(), 2);
  EXPECT_FALSE(a.isRelatedMortgaged());
  b.setIsMortgaged(true);
  EXPECT_TRUE(a.isRelatedMortgaged());
  b.setIsMortgaged(false);
  EXPECT_EQ(a.getMaxOwnGroupBuildingType(), B::NONE);
  b.setBuildingType(B::TWOHOUSES);
  EXPECT_EQ(a.getMaxGroupBuildingType(), B::TWOHOUSES);
  EXPECT_EQ(a.getMaxOwnGroupBuildingType(), B::TWOHOUSES);
  EXPECT_FALSE(a.canMortgage());
  // Goes through the selling rule rather than a setter, to show that this path also renews the
  // kept figures. It is allowed because the square has an owner and is the highest of its group.
  ASSERT_TRUE(b.destroyItemBuilding());
  EXPECT_EQ(a.getMaxGroupBuildingType(), B::ONEHOUSE);

  test::ModelTestBoard other;
  BoardItem elsewhere(&other.board);
  elsewhere.setOwner(&p1);
  a.addRelatedItem(&elsewhere);
  EXPECT_TRUE(a.isAllOwner());
  // This change is noted by the other board only, so no version or mark on the first board tells
  // of it. The answer has to be worked out from the squares each time.
  elsewhere.setOwner(&p2);
  EXPECT_FALSE(a.isAllOwner()) << "a change the board of a never noted";
  elsewhere.setIsMortgaged(true);
  EXPECT_TRUE(a.isRelatedMortgaged());
}

// A change of a square relating back reaches its group at once; a square relating one way only
// is looked at, and so is one whose relations changed since.
TEST_F(BoardItemTest, GroupQueriesFollowOneWayRelationsAndRelationsChanged) {
  BoardItem& a = land();
  BoardItem& b = land();
  BoardItem& c = land();
  test::ModelTestBoard::relate({&a, &b});
  // Related in one direction: the third square reads the first, but the first doesn't list the
  // third and so can't tell it of a change.
  c.addRelatedItem(&a);
  a.setOwner(&p1);
  b.setOwner(&p1);
  c.setOwner(&p1);
  ASSERT_TRUE(a.isAllOwner());
  ASSERT_TRUE(c.isAllOwner());
  // The second call is meant to be served from the kept answer, so that the change below is tested
  // against it.
  ASSERT_TRUE(c.isAllOwner()) << "kept";
  a.setOwner(&p2);
  EXPECT_FALSE(c.isAllOwner()) << "a relates not to c, yet c reads a";
  EXPECT_FALSE(b.isAllOwner());
  a.setOwner(&p1);
  ASSERT_TRUE(b.isAllOwner());
  // The first square still lists the second, which now lists only the third. A change of the
  // second must reach the first even without the link back.
  b.setRelatedItems(std::vector<BoardItem*>{&c});
  // Lets the first square keep a fresh answer under the new relations before the mortgage changes
  // it.
  ASSERT_TRUE(a.isAllOwner());
  b.setIsMortgaged(true);
  EXPECT_TRUE(a.isRelatedMortgaged()) << "b no longer relates back to a";
  b.setIsMortgaged(false);
  EXPECT_FALSE(a.isRelatedMortgaged());
}

}  // namespace
}  // namespace zk
