#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bot/BoardMemo.h"
#include "bot/OrderedMap.h"

namespace zk {

class BoardItem;
class BoardStatistics;
class Player;

using BuildingBudgets = OrderedMap<std::string, double>;
using BuildPlan = OrderedMap<BoardItem*, int>;

// How much money the computer player puts into buildings on each complete group before its
// throw, and which squares get how many buildings. The budget weighs the cash against the rent
// the next throw may cost, how likely opponents are to land on each group, the buildings the
// break-even table asks for and the cost of redeeming the group first.
class BuildingPlan {
 public:
  explicit BuildingPlan(BoardStatistics& stats) : stats(stats) {}

  // Group → the lowest break-even factor of its building levels, for the complete groups.
  BuildingBudgets buildHouseBreakEven(const Player& player) const;
  BuildingBudgets calculateBudget4BuildHouse(const Player& player);
  // The same into `budgets`, whose buffer is reused: the budget is asked before every throw.
  // `maxRent`, when given, gets the rent the budget allowed for (none when it asked none), for
  // the decisions that follow on the same board.
  void calculateBudget4BuildHouse(const Player& player, BuildingBudgets& budgets,
                                  std::optional<int>* maxRent = nullptr);
  // Square → buildings to add, from the budgets asked anew. Never past a hotel, only on the
  // player's own unmortgaged squares, and only while the player's cash covers every building
  // planned so far; the placing stops after a pass over the group that places nothing.
  BuildPlan buildHouse(const Player& player);
  // The same from budgets just asked on the board as it stands.
  BuildPlan planFor(const Player& player, const BuildingBudgets& budgets) const;
  // The same into `plan`, whose buffer is reused.
  void planFor(const Player& player, const BuildingBudgets& budgets, BuildPlan& plan) const;

 private:
  using GroupFactors = std::vector<std::pair<const std::string*, double>>;
  // What the budget reads of one complete group, found in walks of the player's lands: its
  // lowest break-even factor (`second`, the sort key) and level, its first land, the cost of
  // redeeming its mortgaged lands (whole per land, and exact), its building cost and
  // buildings (those of getHomeCounts, which counts the same lands).
  struct GroupFigures {
    const std::string* code;
    double second;
    int count;
    const BoardItem* first;
    int redeem;
    double redeemExact;
    double buildingCost;
    int homes;
  };
  // The player's complete groups in the order of their first land, with their break-even and
  // first land (the figures of buildings and mortgages are sortedGroups').
  void groupsOf(const std::vector<BoardItem*>& lands, std::vector<GroupFigures>& groups) const;
  // The groups sorted as the budget walks them, kept while the player's lands are (they change
  // only with who owns what or the groups, as getLands does) and the break-even records stay;
  // the figures of buildings, mortgages and prices are counted again on every other change.
  struct SortedGroups {
    explicit SortedGroups(const Player* owner) : player(owner) {}
    void forget(bool owners) {
      counted = false;
      if (owners) known = false;
    }
    const Player* player;
    bool known = false;
    bool counted = false;
    std::uint64_t breakEvenVersion = 0;
    std::vector<GroupFigures> groups;
    // The index in `groups` of each of the player's lands.
    std::vector<std::size_t> groupOf;
  };
  // The sorted groups of the player's lands, their figures counted for the board as it stands.
  const std::vector<GroupFigures>& sortedGroups(const Player& player,
                                                const std::vector<BoardItem*>& lands);

  BoardStatistics& stats;
  // The lists of calculateBudget4BuildHouse and planFor, reused: they run before every throw.
  GroupFactors exposure_;
  BoardMemo<SortedGroups> sortedGroups_;
  mutable std::vector<BoardItem*> squares_;
};

}  // namespace zk
