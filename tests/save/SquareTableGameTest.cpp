// The board's table of the squares' play state follows a whole game action by action, and a
// board read from a saved game reads as its squares.
#include <gtest/gtest.h>

#include "../model/SquareTableCheck.h"
#include "HeadlessGame.h"

namespace zk::test {

TEST(SquareTableGame, FollowsEveryActionOfASeededGameAndAResumedOne) {
  TempDir dir;
  HeadlessGame table(dir.path(), 7, 3);
  ASSERT_EQ(table.error(), "");
  int actions = 0;
  std::string saved;
  while (actions < 4000 && table.step()) {
    ++actions;
    ASSERT_EQ(misread(table.board), "") << "action " << actions;
    if (actions == 500) saved = table.save();
  }
  EXPECT_GT(actions, 500);
  ASSERT_FALSE(saved.empty());
  HeadlessGame resumed(dir.path(), saved, 8);
  ASSERT_EQ(resumed.error(), "");
  EXPECT_EQ(misread(resumed.board), "");
  for (int step = 0; step < 300 && resumed.step(); ++step) {
    ASSERT_EQ(misread(resumed.board), "") << "resumed action " << step;
  }
}

}  // namespace zk::test
