/*
 * Checks how a Board records which places changed since the last restart. changedPlaces is a bit
 * mask with one bit per place; restartChanges empties it and brings changesFrom up to the current
 * stateVersion. A change of one square must set its bit alone, while a change of grouping,
 * position or layout must give kEveryPlace.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ModelTestBoard.h"
#include "model/Board.h"
#include "model/Player.h"

namespace zk {
namespace {

// Four squares, the last three one group: a change of a square marks its own place alone.
class BoardChangeMarks : public ::testing::Test {
 protected:
  BoardChangeMarks() {
    t.add(ItemType::START);
    test::ModelTestBoard::relate(
        {&t.add(ItemType::LAND, "a"), &t.add(ItemType::LAND, "a"), &t.add(ItemType::LAND, "a")});
    // Adding squares marks every place, so those marks are dropped before a test starts.
    t.board.restartChanges();
  }
  BoardItem& square(int place) { return *t.board.getItem(place); }
  test::ModelTestBoard t;
  Player owner;
};

struct Change {
  const char* name;
  std::function<void(Player&, BoardItem&)> make;
};

TEST_F(BoardChangeMarks, EachChangeOfASquareMarksItsPlace) {
  // The entries run in order on one square, so "owner" sets the owner that "bought" has already
  // given it, and the place must be marked all the same.
  const Change changes[] = {
      {"bought",
       [](Player& owner, BoardItem& s) {
         owner.setBudget(1000000);
         ASSERT_TRUE(s.buyItem(owner, 1));
       }},
      {"owner", [](Player& owner, BoardItem& s) { s.setOwner(&owner); }},
      {"building", [](Player&, BoardItem& s) { s.setBuildingType(BuildingType::HOTEL); }},
      {"mortgage", [](Player&, BoardItem& s) { s.setIsMortgaged(true); }},
      {"kind", [](Player&, BoardItem& s) { s.setType(ItemType::AVM); }},
      {"price", [](Player&, BoardItem& s) { s.setPrice(123); }},
  };
  for (const Change& change : changes) {
    // Restarting for each entry keeps an earlier mark from passing for a new one. Place 2 must
    // then give exactly 1 << 2 = 4.
    t.board.restartChanges();
    EXPECT_EQ(t.board.changedPlaces(), 0u) << change.name;
    EXPECT_EQ(t.board.changesFrom(), t.board.stateVersion()) << change.name;
    change.make(owner, square(2));
    EXPECT_EQ(t.board.changedPlaces(), std::uint64_t{1} << 2) << change.name;
    EXPECT_GT(square(2).changedAt(), t.board.changesFrom()) << change.name;
  }
}

TEST_F(BoardChangeMarks, ARegroupingOrASquareOffItsPlaceMarksEveryPlace) {
  square(1).setGroupCode("b");
  EXPECT_EQ(t.board.changedPlaces(), Board::kEveryPlace);
  t.board.restartChanges();
  square(3).setBoardOrder(0);
  square(3).setOwner(&owner);
  EXPECT_EQ(t.board.changedPlaces(), Board::kEveryPlace);
  t.board.restartChanges();
  t.add(ItemType::PARK);
  EXPECT_EQ(t.board.changedPlaces(), Board::kEveryPlace);
}

// A board laid again for the next game starts with every place marked.
TEST_F(BoardChangeMarks, ALaidBoardMarksEveryPlace) {
  Board copy(t.files, t.random, t.log);
  t.board.copyTo(copy);
  copy.restartChanges();
  copy.getItem(1)->setOwner(&owner);
  // The owner change left a mark on place 1 alone, so a full mask afterwards can only come from
  // copyOnto.
  ASSERT_TRUE(t.board.copyOnto(copy));
  EXPECT_EQ(copy.changedPlaces(), Board::kEveryPlace);
}

}  // namespace
}  // namespace zk
