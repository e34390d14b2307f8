#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ScenarioFixture.h"
#include "host/Localization.h"
#include "host/View.h"
#include "model/BoardItem.h"

namespace zk::test {
namespace {

struct DeedCase {
  const char* name;
  int square;
  ItemType type;
  int rentRows;  // rows of the rent table shown, from the top
  bool costs;    // the house and hotel cost rows
};

// A mall and a bridge between lands, so a card left over from the one before shows up.
const DeedCase kDeeds[] = {
    {"mall", 5, ItemType::AVM, 4, false},
    {"land", 1, ItemType::LAND, 6, true},
    {"bridge", 12, ItemType::BRIDGE, 2, false},
    {"land again", 39, ItemType::LAND, 6, true},
};

// What row k of the rent table should read for the estate.
std::pair<std::string, std::string> rentRow(Scenario& s, const BoardItem& item, int k) {
  const int rents[6] = {item.getLandRent(),        item.getFirstHouseRent(),
                        item.getSecondHouseRent(), item.getThirdHouseRent(),
                        item.getFourthHouseRent(), item.getHotelRent()};
  const char* levels[6] = {"only_land",   "one_house",  "two_house",
                           "three_house", "four_house", "hotel"};
  const std::string count = std::to_string(k + 1);
  switch (item.getType()) {
    case ItemType::AVM:
      return {Localization::compose(s.text("deed_malls_owned"), {count}),
              std::to_string(rents[k + 1])};
    case ItemType::BRIDGE:
      return {Localization::compose(s.text("deed_bridges_owned"), {count}),
              "× " + std::to_string(rents[k + 1])};
    default:
      return {s.text(levels[k]), std::to_string(rents[k])};
  }
}

TEST(DeedCard, RentRowsAndBuildingCostsFollowTheKindOfEstate) {
  Scenario s;
  for (const DeedCase& d : kDeeds) {
    SCOPED_TRACE(d.name);
    const BoardItem& item = s.square(d.square);
    ASSERT_EQ(item.getType(), d.type);
    ASSERT_TRUE(s.touch(d.square));
    View& table = *s.view("Deed").child("RentTable");
    for (int k = 0; k < 6; ++k) {
      SCOPED_TRACE(k);
      const bool shown = k < d.rentRows;
      for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(table.child(k * 3 + column)->isShown(), shown);
      }
      if (!shown) continue;
      const auto [level, amount] = rentRow(s, item, k);
      EXPECT_EQ(table.child(k * 3 + 1)->text(), level);
      EXPECT_EQ(table.child(k * 3 + 2)->text(), amount);
    }
    for (int child = 4; child <= 8; ++child) {
      EXPECT_EQ(s.view("Deed").child(child)->isShown(), d.costs) << child;
    }
    EXPECT_TRUE(s.view("Deed").child("Mortgage")->isShown());
    ASSERT_TRUE(s.clickDeed(Scenario::Icon::CANCEL));
    ASSERT_FALSE(s.shown("Deed"));
  }
}

// The texts themselves, so a changed key or amount format shows up as what a player reads.
TEST(DeedCard, MallAndBridgeRowsReadAsCounts) {
  Scenario s;
  ASSERT_TRUE(s.touch(5));
  View& table = *s.view("Deed").child("RentTable");
  EXPECT_EQ(table.child(1)->text(), "Malls owned: 1");
  EXPECT_EQ(table.child(10)->text(), "Malls owned: 4");
  ASSERT_TRUE(s.clickDeed(Scenario::Icon::CANCEL));
  ASSERT_TRUE(s.touch(12));
  EXPECT_EQ(table.child(4)->text(), "Bridges owned: 2");
  EXPECT_EQ(table.child(5)->text().rfind("× ", 0), 0u);
}

}  // namespace
}  // namespace zk::test
