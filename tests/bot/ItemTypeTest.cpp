#include <gtest/gtest.h>

#include "BotBoard.h"

namespace zk {
namespace {

// How the other squares of square 11's group (13 and 14) are held, seen by seat 1: -1 free,
// else the seat holding it.
TEST(ItemType, TellsHowTheRestOfTheGroupIsHeld) {
  struct Case {
    int at13;
    int at14;
    int type;
  };
  const Case cases[] = {
      {-1, -1, 1}, {1, 1, 2}, {2, 2, 3}, {-1, 1, 4}, {1, -1, 4}, {-1, 2, 5},
      {2, -1, 5},  {1, 2, 6}, {2, 1, 6}, {2, 3, 7},  {3, 2, 7},
  };
  for (const Case& c : cases) {
    test::BotBoard t;
    if (c.at13 >= 0) t.own({13}, c.at13);
    if (c.at14 >= 0) t.own({14}, c.at14);
    EXPECT_EQ(t.logic.statistics.getItemType4Owner(t.sq(11), t.p(1)), c.type)
        << c.at13 << " " << c.at14;
  }
  test::BotBoard t;
  for (const auto& item : t.board.getItems()) {
    const int type = t.logic.statistics.getItemType4Owner(*item, t.p(1));
    if (item->getType() == ItemType::AVM) {
      EXPECT_EQ(type, 8);
    } else if (item->getType() == ItemType::BRIDGE) {
      EXPECT_EQ(type, 9);
    }
  }
}

}  // namespace
}  // namespace zk
