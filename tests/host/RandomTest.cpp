#include "host/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace zk {
namespace {

TEST(RandomTest, GeneratorMatchesPublishedPcg32Output) {
  // The reference output of PCG32 for state 42, stream 54.
  Random random(42);
  const std::vector<std::uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                               0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t value : expected) EXPECT_EQ(random.next32(), value);
  EXPECT_EQ(random.draws(), expected.size());
}

TEST(RandomTest, RangeDrawsForAFixedSeedNeverChange) {
  // A changed generator or range method would change every game a seed describes.
  Random random(20240601);
  std::vector<int> dice;
  for (int i = 0; i < 12; ++i) dice.push_back(random.range(0, 6));
  EXPECT_EQ(dice, (std::vector<int>{0, 3, 5, 5, 5, 5, 0, 4, 1, 1, 3, 5}));
  EXPECT_EQ(random.range(-1000, 1000), 598);
  EXPECT_EQ(random.range(INT_MIN, INT_MAX), -34184627);
}

TEST(RandomTest, SameSeedReplaysAndReseedRestarts) {
  Random a(7), b(7), c(8);
  std::vector<int> drawsA, drawsB, drawsC;
  for (int i = 0; i < 50; ++i) {
    drawsA.push_back(a.range(0, 40));
    drawsB.push_back(b.range(0, 40));
    drawsC.push_back(c.range(0, 40));
  }
  EXPECT_EQ(drawsA, drawsB);
  EXPECT_NE(drawsA, drawsC);
  a.reseed(7);
  EXPECT_EQ(a.draws(), 0u);
  EXPECT_EQ(a.seed(), 7u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.range(0, 40), drawsB[i]);
}

TEST(RandomTest, RangeStaysWithinBoundsAndReachesBothEnds) {
  struct Case {
    int low, high;
  };
  const Case cases[] = {
      {0, 6}, {-3, 3}, {5, 6}, {0, 2}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
  Random random(99);
  for (const Case& c : cases) {
    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
      const int value = random.range(c.low, c.high);
      ASSERT_GE(value, c.low) << c.low << ".." << c.high;
      ASSERT_LT(value, c.high) << c.low << ".." << c.high;
      sawLow |= value == c.low;
      sawTop |= value == c.high - 1;
    }
    EXPECT_TRUE(sawLow && sawTop) << c.low << ".." << c.high;
  }
}

TEST(RandomTest, FullIntRangeCoversNegativeAndPositive) {
  Random random(3);
  int negative = 0;
  for (int i = 0; i < 1000; ++i) negative += random.range(INT_MIN, INT_MAX) < 0;
  EXPECT_GT(negative, 400);
  EXPECT_LT(negative, 600);
}

TEST(RandomTest, EmptyRangeGivesLowWithoutDrawing) {
  Random random(5);
  EXPECT_EQ(random.range(4, 4), 4);
  EXPECT_EQ(random.range(9, 2), 9);
  EXPECT_EQ(random.draws(), 0u);
}

TEST(RandomTest, WideSpanIsNotBiasedTowardLowValues) {
  // A span of three quarters of 2^32: reducing by plain modulo would make the lowest third
  // twice as likely as the rest (one half of all draws instead of one third).
  Random random(11);
  const int low = INT_MIN;
  const int high = 1 << 30;  // span 3 * 2^30
  const int third = INT_MIN + (1 << 30);
  const int n = 30000;
  int lowThird = 0;
  for (int i = 0; i < n; ++i) lowThird += random.range(low, high) < third;
  EXPECT_NEAR(static_cast<double>(lowThird) / n, 1.0 / 3.0, 0.015);
}

TEST(RandomTest, BatchDrawsEqualTheDrawsOneAtATime) {
  // Spans the game draws (the throw's dice, the deal's shuffles), and one just over 2^31
  // where about half the draws are redrawn, so the batch falls back in every run.
  constexpr std::uint32_t kRedrawn = (1u << 31u) + 1u;
  struct Case {
    const char* name;
    std::size_t n;
    std::uint32_t (*spanOf)(std::size_t n, std::size_t i);
  };
  const Case cases[] = {
      {"dice", 84, [](std::size_t, std::size_t) { return 6u; }},
      {"shuffle of 40", 39,
       [](std::size_t n, std::size_t i) { return static_cast<std::uint32_t>(n + 1 - i); }},
      {"shuffle of 3", 2,
       [](std::size_t n, std::size_t i) { return static_cast<std::uint32_t>(n + 1 - i); }},
      {"one draw", 1, [](std::size_t, std::size_t) { return 6u; }},
      {"none", 0, [](std::size_t, std::size_t) { return 6u; }},
      {"span of one", 5, [](std::size_t, std::size_t) { return 1u; }},
      {"often redrawn", 50, [](std::size_t, std::size_t) { return kRedrawn; }},
      {"redrawn now and then", 61,
       [](std::size_t, std::size_t i) { return i % 7 == 3 ? kRedrawn : 6u; }},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      Random single(seed), batch(seed);
      single.next32();
      batch.next32();
      std::vector<std::uint32_t> expected, drawn;
      for (std::size_t i = 0; i < c.n; ++i) {
        const std::uint32_t span = c.spanOf(c.n, i);
        // range takes an int: the wide span is drawn from the lowest int up.
        const std::int64_t low = span > INT_MAX ? INT_MIN : 0;
        expected.push_back(static_cast<std::uint32_t>(
            single.range(static_cast<int>(low), static_cast<int>(low + span)) - low));
      }
      batch.draws(
          c.n, [&c](std::size_t i) { return c.spanOf(c.n, i); },
          [&drawn](std::size_t i, std::uint32_t value) {
            EXPECT_EQ(i, drawn.size()) << "handed over in order";
            drawn.push_back(value);
          });
      ASSERT_EQ(drawn, expected) << c.name << ", seed " << seed;
      ASSERT_EQ(batch.draws(), single.draws()) << c.name << ", seed " << seed;
      for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(batch.next32(), single.next32()) << c.name << ", seed " << seed;
      }
    }
  }
}

}  // namespace
}  // namespace zk
