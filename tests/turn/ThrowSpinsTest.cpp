#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>

#include "RulesTable.h"
#include "bot/PersonPolicy.h"
#include "dealing/GameRules.h"
#include "host/Random.h"

namespace zk::test {
namespace {

using Spins = std::array<std::pair<int, int>, TurnRules::kSpins>;

// Two persons on the world board, played by the person policy through the rules alone.
class Table {
 public:
  explicit Table(std::uint64_t seed) : t_(2, 0, true, seed) {
    EXPECT_EQ(t_.error, "");
    t_.rules->turn.begin();
  }
  GameRules& rules() { return *t_.rules; }
  Random& random() { return t_.host.random; }

 private:
  RulesTable t_;
};

// The faces a throw from this generator state spins through, drawn one at a time.
Spins drawnOneByOne(Random& random) {
  Spins spins{};
  for (auto& spin : spins) {
    spin.first = random.range(0, 6);
    spin.second = random.range(0, 6);
  }
  return spins;
}

// A throw keeps only the generator's state and draws its spins again when asked: whether
// they are asked at once, late (after the turn's other draws), twice or never, they are the
// faces that throw drew, and the throw makes exactly the draws of the plain walk.
TEST(ThrowSpins, AreTheFacesEachThrowDrewWhenAskedAtOnceLateOrNever) {
  for (std::uint64_t seed : {3u, 17u, 40u}) {
    Table table(seed);
    GameRules& rules = table.rules();
    PersonPolicy person;
    std::optional<Spins> askLate;
    int throws = 0;
    for (int step = 0; step < 4000 && throws < 90 && !rules.state().gameOver(); ++step) {
      std::optional<GameAction> action = GameAction::onlyChoice(rules.state());
      if (!action) action = person.choose(rules);
      ASSERT_TRUE(action) << "seed " << seed << ", step " << step;
      if (action->kind != ActionKind::Roll) {
        ASSERT_TRUE(rules.perform(*action)) << action->describe();
        continue;
      }
      if (askLate) {
        EXPECT_EQ(rules.turn.spins(), *askLate) << "seed " << seed;
      }
      askLate.reset();
      Random expected = table.random();
      const Spins drawn = drawnOneByOne(expected);
      ASSERT_TRUE(rules.perform(*action));
      person.thrown();
      ++throws;
      ASSERT_EQ(table.random().draws(), expected.draws()) << "seed " << seed;
      EXPECT_EQ(rules.state().dice1, drawn.back().first);
      EXPECT_EQ(rules.state().dice2, drawn.back().second);
      if (throws % 3 == 0) {
        EXPECT_EQ(rules.turn.spins(), drawn) << "seed " << seed << ", throw " << throws;
        EXPECT_EQ(rules.turn.spins(), drawn) << "asked again";
      } else if (throws % 3 == 1) {
        askLate = drawn;
      }
    }
    EXPECT_GE(throws, 30) << "seed " << seed;
  }
}

TEST(ThrowSpins, LoadedDiceStandForTheLastSpinButTheSpinsStayDrawn) {
  Table table(5);
  GameRules& rules = table.rules();
  Random expected = table.random();
  const Spins drawn = drawnOneByOne(expected);
  rules.turn.loadDice(drawn.back().first == 4 ? 3 : 4, 1);
  ASSERT_TRUE(rules.roll());
  EXPECT_EQ(rules.state().dice1, drawn.back().first == 4 ? 3 : 4);
  EXPECT_EQ(rules.state().dice2, 1);
  EXPECT_EQ(rules.turn.spins(), drawn);
  EXPECT_EQ(table.random().draws(), expected.draws());
}

}  // namespace
}  // namespace zk::test
