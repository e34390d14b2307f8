#include <gtest/gtest.h>

#include <string>

#include "BotBoard.h"

namespace zk {
namespace {

// What the walk of the squares ahead leaves behind, as text.
std::string leftBehind(const BoardStatistics& stats) {
  std::string text = "unowned " + std::to_string(stats.noOwnerLandCount) + ", prob " +
                     std::to_string(stats.myProb) + ", seen";
  for (int d = 2; d <= 12; ++d) text += " " + std::to_string(stats.diceSeen(d));
  return text;
}

// The walk that sums the rent and finds the largest building rent at once answers as the two
// questions asked one after the other, from every square; the walk that only counts leaves the
// same statistics behind. Opponents' built and bare estates, a mortgaged one and the player's
// own built one lie ahead of different squares.
TEST(Reach, OneWalkAnswersAsTheQuestionsInTurn) {
  test::BotBoard t(3);
  ASSERT_TRUE(t.loaded);
  t.own({1, 3}, 1, BuildingType::TWOHOUSES)
      .own({6, 8, 9}, 2, BuildingType::HOTEL)
      .own({11}, 2)
      .own({13}, 1, BuildingType::ONEHOUSE, true)
      .own({16, 18, 19}, 0, BuildingType::THREEHOUSES)
      .own({21, 23}, 1);
  const Player& player = t.p(0);
  BotLogic inTurn(t.game);
  BotLogic atOnce(t.game);
  BotLogic counting(t.game);
  for (int round = 0; round < 2; ++round) {
    for (int position = 0; position < 40; ++position) {
      t.p(0).setBoardLocation(position);
      const double sum = inTurn.statistics.getSumRent(player);
      const int most = inTurn.statistics.calculateMaxRent(player);
      int mostAtOnce = -1;
      EXPECT_EQ(atOnce.statistics.getSumRent(player, mostAtOnce), sum) << position;
      EXPECT_EQ(mostAtOnce, most) << position;
      counting.statistics.countReach(player);
      EXPECT_EQ(leftBehind(atOnce.statistics), leftBehind(inTurn.statistics)) << position;
      EXPECT_EQ(leftBehind(counting.statistics), leftBehind(inTurn.statistics)) << position;
    }
  }
  // The board puts built estates within reach.
  EXPECT_GT(inTurn.statistics.diceSeen678(), 0);
}

// The rate the walk ahead weighs a distance with, from a table of them: the exact fraction of
// the 36 throws of two dice that total one more (the average rent of a throw asks one less).
TEST(Reach, DiceRatesAreFractionsOfTheThrows) {
  struct Case {
    int dice;
    int ways;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3},  {4, 4},  {5, 5}, {6, 6},
                        {7, 5}, {8, 4}, {9, 3}, {10, 2}, {11, 1}, {12, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(BoardStatistics::getDiceRate(c.dice), c.ways / 36.0) << c.dice;
  }
}

}  // namespace
}  // namespace zk
