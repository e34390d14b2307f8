#include <gtest/gtest.h>

#include <vector>

#include "BotBoard.h"
#include "bot/BreakEvenMemo.h"

namespace zk {
namespace {

std::vector<BreakEven> withThreeHouses(const std::vector<BreakEven>& records, double factor) {
  std::vector<BreakEven> changed = records;
  for (BreakEven& record : changed) {
    if (record.getGroupCode() == "3") record.setThreeHouse(factor);
  }
  return changed;
}

// The kept answers are the board's, and follow new records however they come: set anew, or
// copied over from another board into the same list (same place, same length).
TEST(BreakEvenMemo, AnswersFollowTheRecords) {
  test::BotBoard t(2);
  test::BotBoard other(2);
  ASSERT_TRUE(t.loaded && other.loaded);
  BreakEvenMemo memo;
  auto expectBoards = [&memo](const Board& board, const char* when) {
    for (const char* code : {"1", "3", "8", "none"}) {
      const BreakEvenMemo::Lowest lowest = memo.of(board, code);
      EXPECT_EQ(lowest.factor, board.getMinBreakEvenFactor(code)) << when << ", group " << code;
      EXPECT_EQ(lowest.count, board.getMinBuildingCountByBreakEven(code))
          << when << ", group " << code;
    }
  };
  expectBoards(t.board, "as read");
  t.board.setBreakEvenList(withThreeHouses(t.board.getBreakEvenList(), 0.01));
  EXPECT_EQ(t.board.getMinBuildingCountByBreakEven("3"), 3);
  expectBoards(t.board, "set anew");
  other.board.setBreakEvenList(withThreeHouses(other.board.getBreakEvenList(), 0.02));
  other.board.copyTo(t.board);
  expectBoards(t.board, "copied over");
  expectBoards(other.board, "another board");
}

}  // namespace
}  // namespace zk
