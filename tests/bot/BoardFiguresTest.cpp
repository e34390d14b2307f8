/*
 * Checks that the figures BoardStatistics answers with stay right while the board under them
 * changes. figuresOf turns a player's answers into one text, so that a long-used BotLogic and one
 * made afresh can be compared as strings after every change. Further tests hold a returned list
 * while other seats are asked, swap the game's board for another, and look up building figures by
 * group code. The order of calls matters: figures have to be asked for before a change, or nothing
 * old could show up after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BotBoard.h"

namespace zk {
namespace {

// Every figure the statistics keep between questions, for one player, as text.
std::string figuresOf(const BoardStatistics& stats, const Player& player) {
  std::ostringstream out;
  // Squares are written in the order the list holds them, so a reordered list counts as a
  // difference too.
  auto list = [&out](const char* name, const BoardStatistics::Squares& squares) {
    out << name << ':';
    for (const BoardItem* item : squares) out << ' ' << item->getBoardOrder();
    out << '\n';
  };
  list("landItems", stats.getLandItem4Player(player));
  list("lands", stats.getLands(player));
  list("notInGroup", stats.getNotInGroup(player));
  out << "groups:";
  for (const std::string& code : stats.getOwnerGroup4Player(player)) out << ' ' << code;
  out << "\ncounts: " << stats.getCountLandItem4Player(player) << ' '
      << stats.getCountLandGrup4Player(player) << ' ' << stats.getAVMCount(player) << ' '
      << stats.getLandNotOwner() << "\nrents: " << stats.getSumRentByOneTour(&player) << ' '
      << stats.getSumRentByOneTour(nullptr)
      << "\nbuilding: " << stats.getPossibleBuildingCost4Player(player)
      << "\nmortgage: " << stats.getMortgagePrice(player) << ' '
      << stats.getMortgagePriceNotInGroup(player) << ' '
      << stats.getMortgagePriceNotInGroupAVM(player) << '\n';
  // The addresses of all four results are taken before the first is printed, so a later getter
  // must not move or overwrite what an earlier one returned.
  for (const auto* values :
       {&stats.getMortgageAll(player), &stats.getMortgageAllWHome(player),
        &stats.getMortgageNotInGroup(player), &stats.getMortgageNotInGroupAVM(player)}) {
    out << "values:";
    for (const auto& [item, value] : *values) out << ' ' << item->getBoardOrder() << '=' << value;
    out << '\n';
  }
  out << "homes:";
  for (const auto& [code, count] : stats.getHomeCounts(player)) out << ' ' << code << '=' << count;
  // No line break is written before this call, because the helper starts with its own.
  test::writeOwnershipTypes(out, stats, player);
  out << "\ngroup 3:";
  if (const auto& group = stats.groupItems("3")) {
    for (const BoardItem* item : *group) out << ' ' << item->getBoardOrder();
  }
  return out.str();
}

// The kept figures follow every kind of change of the board: after each change they are the
// figures a fresh computer player (nothing kept) works out on the same board.
TEST(BoardFigures, FollowEveryChangeOfTheBoard) {
  test::BotBoard t(3);
  ASSERT_TRUE(t.loaded);
  // Seat 1 lacks only 3 beside 1, and 14 beside 11 and 13, which the first two changes buy. Seat 0
  // owns nothing, so empty figures are compared as well.
  t.own({1}, 1).own({11, 13}, 1).own({5, 15}, 2);
  struct Change {
    const char* what;
    std::function<void(test::BotBoard&)> apply;
  };
  // The changes add up on one board and their order counts: 11 is built on before it is sold from,
  // and 1 is mortgaged before it is redeemed.
  const std::vector<Change> changes = {
      {"a buy completes a group", [](test::BotBoard& b) { b.sq(3).buyItem(b.p(1)); }},
      {"a buy of the third square", [](test::BotBoard& b) { b.sq(14).buyItem(b.p(1)); }},
      {"houses built", [](test::BotBoard& b) { b.sq(11).improveItemBuilding4Bot(2); }},
      {"one house up", [](test::BotBoard& b) { b.sq(13).improveItemBuilding(); }},
      {"a house sold", [](test::BotBoard& b) { b.sq(11).destroyItemBuilding4Bot(1); }},
      {"a person's sale", [](test::BotBoard& b) { b.sq(11).destroyItemBuilding(); }},
      {"a mortgage", [](test::BotBoard& b) { b.sq(1).mortgageItem4Bot(b.p(1)); }},
      {"a person's mortgage", [](test::BotBoard& b) { b.sq(15).mortgageItem(b.p(2)); }},
      {"a redemption", [](test::BotBoard& b) { b.sq(1).removeMortgageItem(b.p(1)); }},
      {"an owner set", [](test::BotBoard& b) { b.sq(14).setOwner(&b.p(2)); }},
      {"a level set", [](test::BotBoard& b) { b.sq(3).setBuildingType(BuildingType::HOTEL); }},
      {"a mortgage mark set", [](test::BotBoard& b) { b.sq(5).setIsMortgaged(true); }},
      {"an estate released", [](test::BotBoard& b) { b.sq(15).setOwner(nullptr); }},
      {"a rent changed", [](test::BotBoard& b) { b.sq(3).setHotelRent(1); }},
  };
  // Asks for every seat's figures before the first change, so that outdated ones could be noticed.
  // Later rounds need no such call, as each comparison asks again.
  for (int seat = 0; seat < 3; ++seat) figuresOf(t.logic.statistics, t.p(seat));
  for (const Change& change : changes) {
    const std::uint64_t before = t.board.stateVersion();
    change.apply(t);
    EXPECT_NE(t.board.stateVersion(), before) << change.what;
    // Made after the change and on the same game, so it can hold nothing from before.
    const BotLogic fresh(t.game);
    for (int seat = 0; seat < 3; ++seat) {
      EXPECT_EQ(figuresOf(t.logic.statistics, t.p(seat)), figuresOf(fresh.statistics, t.p(seat)))
          << change.what << ", seat " << seat;
    }
  }
}

// Lists handed out for one player stay valid while the figures of others are worked out, and
// a second board never passes for the first.
TEST(BoardFigures, ListsStayValidAndBoardsStayApart) {
  test::BotBoard t(4);
  test::BotBoard other(4);
  ASSERT_TRUE(t.loaded && other.loaded);
  // Both boards are loaded alike, yet their versions differ, so a version also tells boards apart.
  EXPECT_NE(t.board.stateVersion(), other.board.stateVersion());
  t.own({1, 3}, 1).own({6, 8, 9}, 2);
  // Kept as a reference, not a copy: storage that moved its lists while the other seats are asked
  // would leave it dangling.
  const BoardStatistics::Squares& lands = t.logic.statistics.getLands(t.p(1));
  for (int seat = 0; seat < 4; ++seat) t.logic.statistics.getLands(t.p(seat));
  t.logic.statistics.getSumRentByOneTour(nullptr);
  ASSERT_EQ(lands.size(), 2U);
  EXPECT_EQ(lands[0], &t.sq(1));
  EXPECT_EQ(lands[1], &t.sq(3));

  // Only the game's pointer changes. Nothing is owned on the other board, so seat 1 must go from
  // two lands to none.
  t.game.board = &other.board;
  EXPECT_TRUE(t.logic.statistics.getLands(t.p(1)).empty()) << "the other board is read";
  t.game.board = &t.board;
  EXPECT_EQ(t.logic.statistics.getLands(t.p(2)).size(), 3U);
}

// The groups' building figures are known by the one-digit codes "1" … "8" only: a longer code
// that starts with a known digit, an empty code or another digit has none.
TEST(BoardFigures, BuildingFiguresKnowOnlyTheEightGroups) {
  struct Case {
    const char* code;
    int value, most, least;
  };
  // The budgets are no fixed multiple of the house value: 40000 is 8 times 5000 for "1", while
  // 195000 is 13 times 15000 for "5".
  const Case cases[] = {
      {"1", 5000, 40000, 20000},
      {"5", 15000, 195000, 60000},
      {"8", 20000, 160000, 40000},
      {"0", 0, 0, 0},
      {"9", 0, 0, 0},
      {"10", 0, 0, 0},
      {"", 0, 0, 0},
      {"x", 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoardStatistics::getBuildHouseValue(c.code), c.value) << c.code;
    EXPECT_EQ(BoardStatistics::calculateMaxBudget4House(c.code, 2), c.most) << c.code;
    EXPECT_EQ(BoardStatistics::calculateMinBudget4House(c.code, 2), c.least) << c.code;
  }
  // Zero is not kept for unknown codes: group 8 gives 40000 for 2 but 0 for 7.
  EXPECT_EQ(BoardStatistics::calculateMinBudget4House("8", 7), 0) << "past the target";
}

}  // namespace
}  // namespace zk
