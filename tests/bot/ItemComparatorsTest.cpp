#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "BotBoard.h"
#include "bot/ItemComparators.h"

namespace zk {
namespace {

// The shipped board's estates in a shuffled order: prices and groups repeat, so ties are many
// and only a stable sort keeps their order.
std::vector<BoardItem*> shuffledEstates(test::BotBoard& t, unsigned seed) {
  std::vector<BoardItem*> list;
  for (const auto& item : t.board.getItems()) {
    if (item->isEstate()) list.push_back(item.get());
  }
  std::shuffle(list.begin(), list.end(), std::mt19937(seed));
  return list;
}

TEST(ItemComparators, SortItemOrdersAsAStableSortOfItsComparator) {
  test::BotBoard t;
  ASSERT_TRUE(t.loaded);
  const Board& board = t.board;
  auto breakEven = [&board](const BoardItem* a, const BoardItem* b) {
    return board.getBreakEvenFactor(a->getGroupCode(), RentalType::THREEHOUSES) <
           board.getBreakEvenFactor(b->getGroupCode(), RentalType::THREEHOUSES);
  };
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<BoardItem*> shuffled = shuffledEstates(t, seed);
    // Sublists too: the trades sort a few squares as often as many.
    const std::size_t size = seed % 2 ? shuffled.size() : seed % 7 + 2;
    const std::vector<BoardItem*> list(shuffled.begin(), shuffled.begin() + size);

    std::vector<BoardItem*> got = list;
    std::vector<BoardItem*> want = list;
    sortItem(got, board, "BreakEven");
    std::stable_sort(want.begin(), want.end(), breakEven);
    EXPECT_EQ(got, want);

    got = list;
    want = list;
    sortItem(got, board, "Price");
    std::stable_sort(want.begin(), want.end(), PriceComparator{});
    EXPECT_EQ(got, want);

    got = list;
    want = list;
    sortItem(got, board, "CostRate");
    std::stable_sort(want.begin(), want.end(), CostRateComparator{board});
    EXPECT_EQ(got, want);

    got = list;
    sortItem(got, board, "Unknown");
    EXPECT_EQ(got, list);
  }
}

}  // namespace
}  // namespace zk
