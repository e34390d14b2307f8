#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "RulesTable.h"
#include "bot/BotPolicy.h"
#include "dealing/GameRules.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"
#include "turn/Invariants.h"

namespace zk::test {
namespace {

// A game of computer players on the world board, played step by step through the rules: it
// buys, builds, mortgages, trades and goes bankrupt as the simulator's games do.
class BotTable {
 public:
  BotTable(int players, std::uint64_t seed) : t_(players, 1, false, seed) {
    t_.game.getPlayer(0)->setType(PlayerType::BOT);
    bots_ = std::make_unique<BotPolicy>(t_.game);
    t_.rules->turn.begin();
  }

  // One step of whoever acts; false once the game is over or no action is left.
  bool step() {
    GameRules& rules = *t_.rules;
    if (rules.state().gameOver()) return false;
    const std::optional<GameAction> chosen = bots_->choose(rules, rules.actor());
    return chosen && rules.perform(*chosen);
  }

  const std::string& error() const { return t_.error; }
  Game& game() { return t_.game; }
  Board& board() { return t_.board; }
  const TurnState& state() { return t_.rules->state(); }

 private:
  RulesTable t_;
  std::unique_ptr<BotPolicy> bots_;
};

// A fault a slip in the rules could make on a square, and what undoes it; none where the
// board offers no square for it now.
using Undo = std::function<void()>;
struct Fault {
  const char* name;
  Undo (*make)(Game& game, std::mt19937& pick);
};

BoardItem* anyOf(Game& game, std::mt19937& pick, const std::function<bool(BoardItem&)>& fits) {
  std::vector<BoardItem*> found;
  for (const auto& item : game.board->getItems()) {
    if (fits(*item)) found.push_back(item.get());
  }
  if (found.empty()) return nullptr;
  return found[std::uniform_int_distribution<std::size_t>(0, found.size() - 1)(pick)];
}

bool builtInWholeGroup(Game& game, BoardItem& item) {
  return item.getBuildingType() != BuildingType::NONE && item.getRelatedItems() &&
         !item.getRelatedItems()->empty() && !game.splitGroups.count(item.getGroupCode());
}

const Fault kFaults[] = {
    {"an owner from outside the game",
     [](Game& game, std::mt19937& pick) -> Undo {
       static Player stranger;
       BoardItem* estate = anyOf(game, pick, [](BoardItem& item) { return item.isEstate(); });
       if (!estate) return nullptr;
       Player* owner = estate->getOwner();
       estate->setOwner(&stranger);
       return [estate, owner] { estate->setOwner(owner); };
     }},
    {"a house on a square that is no land",
     [](Game& game, std::mt19937& pick) -> Undo {
       BoardItem* other =
           anyOf(game, pick, [](BoardItem& item) { return item.getType() != ItemType::LAND; });
       if (!other) return nullptr;
       other->setBuildingType(BuildingType::ONEHOUSE);
       return [other] { other->setBuildingType(BuildingType::NONE); };
     }},
    // The next two leave the built square as it was and break it through its group.
    {"a mortgage beside a built square",
     [](Game& game, std::mt19937& pick) -> Undo {
       BoardItem* built =
           anyOf(game, pick, [&game](BoardItem& item) { return builtInWholeGroup(game, item); });
       if (!built) return nullptr;
       BoardItem* neighbour = built->getRelatedItems()->front();
       const bool was = neighbour->getIsMortgaged();
       const BuildingType level = neighbour->getBuildingType();
       neighbour->setBuildingType(BuildingType::NONE);
       neighbour->setIsMortgaged(true);
       return [neighbour, was, level] {
         neighbour->setIsMortgaged(was);
         neighbour->setBuildingType(level);
       };
     }},
    {"a neighbour of a built square razed",
     [](Game& game, std::mt19937& pick) -> Undo {
       BoardItem* built = anyOf(game, pick, [&game](BoardItem& item) {
         return builtInWholeGroup(game, item) && item.getBuildingCount() >= 2;
       });
       if (!built) return nullptr;
       BoardItem* neighbour = built->getRelatedItems()->back();
       const BuildingType level = neighbour->getBuildingType();
       neighbour->setBuildingType(BuildingType::NONE);
       return [neighbour, level] { neighbour->setBuildingType(level); };
     }},
};

void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

class SquareFaults : public ::testing::TestWithParam<Fault> {};

// The kept checks look again only at what changed since they last held; a checker made anew
// looks at every square. At any point of a game, a fault must read the same to both, and
// once mended the kept checks must hold again.
TEST_P(SquareFaults, ReadTheSameToKeptChecksAsToAFreshLookAllGameLong) {
  int faults = 0;
  for (const std::uint64_t seed : {3u, 11u, 29u}) {
    for (const int players : {2, 4}) {
      BotTable table(players, seed);
      ASSERT_EQ(table.error(), "");
      const Invariants kept(table.game(), table.state());
      std::mt19937 pick(static_cast<std::mt19937::result_type>(seed * 7 + players));
      std::uint64_t steps = 0;
      while (table.step() && ++steps < 20000) {
        ASSERT_EQ(kept.check(table.game(), table.state()), "") << "seed " << seed;
        if (steps % 13 != 0) continue;
        const Undo undo = GetParam().make(table.game(), pick);
        if (!undo) continue;
        ++faults;
        const std::string said = kept.check(table.game(), table.state());
        EXPECT_NE(said, "") << "seed " << seed << ", step " << steps;
        EXPECT_EQ(said, Invariants(table.game(), table.state()).check(table.game(), table.state()))
            << "seed " << seed << ", step " << steps;
        undo();
        ASSERT_EQ(kept.check(table.game(), table.state()), "") << "mended, seed " << seed;
      }
    }
  }
  EXPECT_GT(faults, 10) << "the games offered the fault too seldom to tell";
}

INSTANTIATE_TEST_SUITE_P(Invariants, SquareFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

// Two checkers of one board: each drops the board's marks when it holds, and the other must
// still see a fault made among the squares changed before.
TEST(Invariants, TwoCheckersOfOneBoardEachSeeAFault) {
  BotTable table(2, 5);
  ASSERT_EQ(table.error(), "");
  const Invariants first(table.game(), table.state());
  const Invariants second(table.game(), table.state());
  ASSERT_EQ(first.check(table.game(), table.state()), "");
  ASSERT_EQ(second.check(table.game(), table.state()), "");
  BoardItem* land = nullptr;
  for (const auto& item : table.board().getItems()) {
    if (item->getType() == ItemType::LAND) land = item.get();
  }
  ASSERT_NE(land, nullptr);
  static Player stranger;
  land->setOwner(&stranger);
  EXPECT_NE(first.check(table.game(), table.state()), "");
  land->setOwner(nullptr);
  ASSERT_EQ(first.check(table.game(), table.state()), "");
  land->setOwner(&stranger);
  land->setOwner(nullptr);
  ASSERT_EQ(first.check(table.game(), table.state()), "");
  // The second checker last held before all of this; the first has dropped the marks since.
  land->getRelatedItems()->front()->setBuildingType(BuildingType::ONEHOUSE);
  ASSERT_NE(first.check(table.game(), table.state()), "");
  EXPECT_EQ(second.check(table.game(), table.state()), first.check(table.game(), table.state()));
}

}  // namespace
}  // namespace zk::test
