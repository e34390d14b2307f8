#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BotBoard.h"

namespace zk {
namespace {

std::string groupsOf(const BoardStatistics& stats, const Player& player) {
  std::string text = "groups:";
  for (const std::string& code : stats.getOwnerGroup4Player(player)) text += " " + code;
  return text + ", building cost " + std::to_string(stats.getPossibleBuildingCost4Player(player));
}

// The groups a player holds whole are read off the first land of each run of a group, a list
// kept while ownership stands. A square's kind or group code changing moves where the runs
// start: after each such change the kept statistics find the groups a fresh computer finds.
TEST(GroupStarts, FollowKindsAndCodes) {
  test::BotBoard t(3);
  ASSERT_TRUE(t.loaded);
  t.own({1, 3}, 1, BuildingType::ONEHOUSE)
      .own({6, 8, 9}, 1, BuildingType::TWOHOUSES)
      .own({11, 13, 14}, 2, BuildingType::ONEHOUSE);
  struct Change {
    const char* what;
    std::function<void(test::BotBoard&)> apply;
  };
  const std::vector<Change> changes = {
      {"a group's first land made a mall",
       [](test::BotBoard& b) { b.sq(6).setType(ItemType::AVM); }},
      {"a land given the code before it", [](test::BotBoard& b) { b.sq(8).setGroupCode("1"); }},
      {"the code given back", [](test::BotBoard& b) { b.sq(8).setGroupCode("2"); }},
      {"the mall made land again", [](test::BotBoard& b) { b.sq(6).setType(ItemType::LAND); }},
      {"a run split by a code", [](test::BotBoard& b) { b.sq(13).setGroupCode("2"); }},
  };
  for (int seat = 0; seat < 3; ++seat) groupsOf(t.logic.statistics, t.p(seat));
  for (const Change& change : changes) {
    change.apply(t);
    const BotLogic fresh(t.game);
    for (int seat = 0; seat < 3; ++seat) {
      EXPECT_EQ(groupsOf(t.logic.statistics, t.p(seat)), groupsOf(fresh.statistics, t.p(seat)))
          << change.what << ", seat " << seat;
    }
  }
  // The groups found are not all empty.
  EXPECT_NE(groupsOf(t.logic.statistics, t.p(1)), groupsOf(t.logic.statistics, t.p(0)));
}

}  // namespace
}  // namespace zk
