#pragma once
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
  // What the budget reads of one complete group, found in one walk of the player's lands: its
  // lowest break-even factor (`second`, the sort key) and level, the cost of redeeming its
  // mortgaged lands (whole per land, and exact), its building cost and buildings (those of
  // getHomeCounts, which counts the same lands).
  struct GroupFigures {
    const std::string* code;
    double second;
    int count;
    int redeem;
    double redeemExact;
    double buildingCost;
    int homes;
  };
  // The player's complete groups in the order of their first land, with their figures.
  void groupsOf(const std::vector<BoardItem*>& lands, std::vector<GroupFigures>& groups) const;
  // The groups sorted as the budget walks them, kept until the board changes: the budget is
  // asked before every throw, and the board often stands still from one throw to the next.
  struct SortedGroups {
    explicit SortedGroups(const Player* owner) : player(owner) {}
    void forget(bool /*owners*/) { known = false; }
    const Player* player;
    bool known = false;
    std::vector<GroupFigures> groups;
  };

  BoardStatistics& stats;
  // The lists of calculateBudget4BuildHouse and planFor, reused: they run before every throw.
  GroupFactors exposure_;
  BoardMemo<SortedGroups> sortedGroups_;
  mutable std::vector<BoardItem*> squares_;
};

}  // namespace zk
