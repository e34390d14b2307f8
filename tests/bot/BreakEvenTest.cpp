#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BotBoard.h"
#include "bot/BotMath.h"
#include "model/TuvrikUtils.h"

namespace zk {
namespace {

std::vector<BreakEven> withThreeHouses(const std::vector<BreakEven>& records, double factor) {
  std::vector<BreakEven> changed = records;
  for (BreakEven& record : changed) {
    if (record.getGroupCode() == "3") record.setThreeHouse(factor);
  }
  return changed;
}

// The building plan reads the lowest factors off the board on every question, so its answers
// follow new records however they come: set anew, or copied over from another board.
TEST(BreakEven, BuildingPlanFollowsTheRecords) {
  test::BotBoard t(2);
  test::BotBoard other(2);
  ASSERT_TRUE(t.loaded && other.loaded);
  for (const auto& item : t.board.getItems()) {
    if (item->getType() == ItemType::LAND && item->getGroupCode() == "3") item->setOwner(&t.p(1));
  }
  auto expectFactor = [&t](const char* when) {
    const BuildingBudgets factors = t.logic.building.buildHouseBreakEven(t.p(1));
    ASSERT_EQ(factors.size(), 1U) << when;
    EXPECT_EQ(factors.front().first, "3") << when;
    EXPECT_EQ(factors.front().second, t.board.getMinBreakEvenFactor("3")) << when;
  };
  expectFactor("as read");
  t.board.setBreakEvenList(withThreeHouses(t.board.getBreakEvenList(), 0.01));
  EXPECT_EQ(t.board.getMinBreakEvenFactor("3"), 0.01);
  expectFactor("set anew");
  other.board.setBreakEvenList(withThreeHouses(other.board.getBreakEvenList(), 0.02));
  other.board.copyTo(t.board);
  EXPECT_EQ(t.board.getMinBreakEvenFactor("3"), 0.02);
  expectFactor("copied over");
}

// The budget's sort without a buffer gives the order of the shared sort: ties in their order,
// NaN last, on lists with many ties.
TEST(BreakEven, SortInPlaceKeepsTheSharedOrder) {
  std::mt19937 random(7);
  const double kValues[] = {0.5, 1.0, 1.0, 2.0, -1.0, std::numeric_limits<double>::quiet_NaN()};
  for (int round = 0; round < 500; ++round) {
    std::vector<std::pair<std::string, double>> pairs;
    const auto size = static_cast<std::size_t>(random() % 10);
    for (std::size_t i = 0; i < size; ++i)
      pairs.emplace_back(std::to_string(i), kValues[random() % std::size(kValues)]);
    auto shared = pairs;
    TuvrikUtils::sortPairsByValue(shared);
    botmath::sortByValueInPlace(pairs);
    ASSERT_EQ(pairs.size(), shared.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) EXPECT_EQ(pairs[i].first, shared[i].first);
  }
}

}  // namespace
}  // namespace zk
