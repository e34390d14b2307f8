#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "BotBoard.h"
#include "bot/MortgageChoice.h"
#include "bot/PaymentPlan.h"

namespace zk {
namespace {

// The choice exactly as the rule forms it: every candidate set built, in order.
std::vector<int> literalChoice(const std::vector<int>& values, long long amount) {
  std::vector<std::vector<int>> candidates;
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    const std::size_t before = candidates.size();
    candidates.push_back({i});
    for (std::size_t c = 0; c < before; ++c) {
      std::vector<int> grown = candidates[c];
      grown.push_back(i);
      candidates.push_back(grown);
    }
  }
  const std::vector<int>* chosen = nullptr;
  long long chosenExcess = 0;
  for (const auto& candidate : candidates) {
    long long sum = 0;
    for (int i : candidate) sum += values[static_cast<std::size_t>(i)];
    if (sum < amount) continue;
    const long long excess = sum - amount;
    if (!chosen || (candidate.size() <= chosen->size() && excess < chosenExcess)) {
      chosen = &candidate;
      chosenExcess = excess;
    }
  }
  return chosen ? *chosen : std::vector<int>{};
}

TEST(MortgageChoice, AgreesWithTheLiteralEnumeration) {
  std::mt19937 rng(20240611);
  // Board-like values (whole hundreds) and arbitrary ones, including zero and negatives.
  for (int round = 0; round < 500; ++round) {
    const int k = 1 + static_cast<int>(rng() % 16);
    const int kind = round % 3;
    std::vector<int> values;
    long long total = 0;
    for (int i = 0; i < k; ++i) {
      int v = kind == 0   ? static_cast<int>(rng() % 60 + 1) * 500
              : kind == 1 ? static_cast<int>(rng() % 30000)
                          : static_cast<int>(rng() % 2001) - 200;
      values.push_back(v);
      total += v;
    }
    const long long amount =
        static_cast<long long>(rng() % static_cast<unsigned>(total + 2000 + 1)) - 500;
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_EQ(MortgageChoice::choose(values, static_cast<int>(amount)),
              literalChoice(values, amount));
  }
}

TEST(MortgageChoice, CasesOfTheRule) {
  struct Case {
    std::vector<int> values;
    int amount;
    std::vector<int> chosen;
  };
  const Case cases[] = {
      // {5000, 7000} covers first with no excess; nothing replaces it.
      {{5000, 7000, 9000}, 12000, {0, 1}},
      // {10000} covers first (excess 1000); {4000, 5000} has more values and is passed over.
      {{10000, 4000, 5000}, 9000, {0}},
      // A later single value with less excess replaces an earlier one.
      {{9000, 8000}, 7500, {1}},
      {{1000, 2000}, 5000, {}},
      {{}, 100, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(MortgageChoice::choose(c.values, c.amount), c.chosen);
}

TEST(MortgageChoice, EqualValuesMapToSquaresInTurn) {
  test::BotBoard t;
  ASSERT_TRUE(t.loaded);
  BoardStatistics::SquareValues offered;
  offered.set(&t.sq(6), 6000);
  offered.set(&t.sq(8), 6000);
  offered.set(&t.sq(1), 3000);
  // 6000 + 6000 covers 12000: the second 6000 is the second square with that value.
  const auto squares = PaymentPlan::payRentWithMortgage(offered, 12000);
  ASSERT_EQ(squares.size(), 2u);
  EXPECT_EQ(squares[0], &t.sq(6));
  EXPECT_EQ(squares[1], &t.sq(8));
}

}  // namespace
}  // namespace zk
