#include "bot/BuildingPlan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "bot/BoardStatistics.h"
#include "bot/BotMath.h"
#include "bot/GroupOrder.h"
#include "bot/SameCode.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "start/Game.h"

namespace zk {

namespace {

constexpr double kExposed = 0.35;
constexpr double kRentHeavy = 0.6;

// Group → value without copies of the codes, which stay with the board or the map they came
// from for the whole calculation.
using GroupValues = std::vector<std::pair<const std::string*, double>>;

double sumOf(const BuildingBudgets& budgets) {
  double sum = 0;
  for (const auto& entry : budgets) sum += entry.second;
  return sum;
}

int thresholdOf(int digit) {
  static constexpr std::array<int, 10> kMarks = {0,     10000, 15000, 30000, 30000,
                                                 45000, 45000, 45000, 40000, 0};
  return digit < 0 ? 0 : kMarks[static_cast<std::size_t>(digit)];
}

// The index of the group with that code, or the number of groups when none has it.
template <typename Groups>
std::size_t indexOf(const Groups& groups, const std::string& code) {
  std::size_t at = 0;
  while (at < groups.size() && !sameCode(*groups[at].code, code)) ++at;
  return at;
}

// What phase 2 does with one group: put a budget (and perhaps stop), or pass it by.
struct Decision {
  std::optional<double> budget;
  bool stop = false;
  static Decision set(double value) { return {value, false}; }
  static Decision setAndStop(double value) { return {value, true}; }
  static Decision none() { return {std::nullopt, false}; }
};

}  // namespace

BuildingBudgets BuildingPlan::buildHouseBreakEven(const Player& player) const {
  BuildingBudgets factors;
  std::vector<GroupFigures> found;
  groupsOf(stats.getLands(player), found);
  for (const GroupFigures& group : found) factors.set(*group.code, group.second);
  return factors;
}

void BuildingPlan::groupsOf(const std::vector<BoardItem*>& lands,
                            std::vector<GroupFigures>& groups) const {
  groups.clear();
  const Board& board = stats.board();
  const std::string* current = nullptr;
  for (const BoardItem* item : lands) {
    const std::string& code = item->getGroupCode();
    // A group's lands mostly follow each other.
    if (current && sameCode(code, *current)) continue;
    current = &code;
    if (indexOf(groups, code) < groups.size()) continue;
    const Board::MinBreakEven& least = board.getMinBreakEven(code);
    groups.push_back({&code, least.factor, least.count, item, 0, 0.0, 0.0, 0});
  }
}

const std::vector<BuildingPlan::GroupFigures>& BuildingPlan::sortedGroups(
    const Player& player, const std::vector<BoardItem*>& lands) {
  SortedGroups& sorted = sortedGroups_.of(stats.board(), &player, stats.game().players.size());
  if (sorted.counted) return sorted.groups;
  const std::uint64_t records = stats.board().breakEvenVersion();
  if (!sorted.known || sorted.breakEvenVersion != records ||
      sorted.groupOf.size() != lands.size()) {
    groupsOf(lands, sorted.groups);
    botmath::sortByValueInPlace(sorted.groups);
    sorted.groupOf.clear();
    const std::string* current = nullptr;
    std::size_t at = 0;
    for (const BoardItem* item : lands) {
      const std::string& code = item->getGroupCode();
      if (!current || !sameCode(code, *current)) {
        current = &code;
        at = indexOf(sorted.groups, code);
      }
      sorted.groupOf.push_back(at);
    }
    sorted.known = true;
    sorted.breakEvenVersion = records;
  }
  for (GroupFigures& group : sorted.groups) {
    group.redeem = 0;
    group.redeemExact = 0;
    group.homes = 0;
    group.buildingCost = group.first->getBuildingCost();
  }
  for (std::size_t i = 0; i < lands.size(); ++i) {
    const BoardItem* item = lands[i];
    GroupFigures& group = sorted.groups[sorted.groupOf[i]];
    group.homes += item->getBuildingCount();
    if (item->getIsMortgaged()) {
      const double cost = item->getMortgage() * 0.1 + item->getMortgage();
      group.redeem += botmath::toInt(cost);
      group.redeemExact += cost;
    }
  }
  sorted.counted = true;
  return sorted.groups;
}

BuildingBudgets BuildingPlan::calculateBudget4BuildHouse(const Player& player) {
  BuildingBudgets budgets;
  calculateBudget4BuildHouse(player, budgets);
  return budgets;
}

void BuildingPlan::calculateBudget4BuildHouse(const Player& player, BuildingBudgets& result,
                                              std::optional<int>* maxRent) {
  result.clear();
  if (maxRent) maxRent->reset();
  // Without a complete group there is nothing to budget; only the statistics the queries
  // leave behind are brought up to date, as they would be.
  const BoardStatistics::Squares& lands = stats.getLands(player);
  if (lands.empty()) {
    stats.countReach(player);
    stats.otherPlayerDiceList.clear();
    return;
  }
  const double B = player.getBudget();
  int maxRentHere = 0;
  const double S = stats.getSumRent(player, maxRentHere);
  if (maxRent) *maxRent = maxRentHere;
  const double R = maxRentHere;
  // The statistics' buffer, read only after the first phase, which asks them nothing more.
  const GroupValues& reached = stats.groupExposure(player);
  const std::vector<GroupFigures>& groups = sortedGroups(player, lands);
  result.reserve(groups.size() + reached.size());
  double s = 0;
  // Phase 1 only adds groups, each once: the sum of the budgets runs along.
  double budgeted = 0;

  for (const GroupFigures& group : groups) {
    const std::string& g = *group.code;
    s += budgeted;
    const int k = BoardStatistics::isTwoSquareGroup(g) ? 2 : 3;
    const int c = group.count;
    const int need = std::max(0, c * k - group.homes);
    const int v = BoardStatistics::getBuildHouseValue(g);
    if ((B - R - s) - group.redeem >= v * need) {
      const double budget = static_cast<double>(need) * v;
      // Each group once, into a map cleared above.
      result.append(g, budget);
      budgeted += budget;
    }
  }
  // Often no opponent can reach a complete group: the second phase has nothing to walk.
  if (reached.empty()) return;
  GroupValues& exposure = exposure_;
  exposure = reached;
  botmath::sortByValueInPlace(exposure);
  const bool single = groups.size() == 1;

  // The mortgage reserve is asked once a group gets that far, the rent share only on the
  // branches that read it: many budgets are settled without them.
  std::optional<double> mortgageReserve;
  // No rent on the board at all leaves the share undefined: it counts as below every mark.
  auto rentHeavy = [&] {
    return botmath::ratio(S, stats.getSumRentByOneTour(&player)) >= kRentHeavy;
  };
  const std::int64_t c678 = stats.diceSeen678();
  const std::size_t oPDL = stats.otherPlayerDiceList.size();

  for (std::size_t index = exposure.size(); index-- > 0;) {
    const std::string& g = *exposure[index].first;
    const int digit = BoardStatistics::groupDigit(g);
    const double p = exposure[index].second;
    const std::size_t at = indexOf(groups, g);
    const GroupFigures* group = at < groups.size() ? &groups[at] : nullptr;
    // Only complete groups have buildings to count.
    const int h = group ? group->homes : 0;
    const double maxB = BoardStatistics::calculateMaxBudget4House(g, h);
    const double minB = BoardStatistics::calculateMinBudget4House(g, h);
    const double t = group ? group->redeemExact : 0;
    if (s == 0 && !result.empty()) s = sumOf(result);
    // Found once: nothing is added to the map before the group's budget is put.
    double* held = result.find(g);
    if (held && *held > 0) continue;
    auto put = [&result, held, &g](double value) {
      if (held) {
        *held = value;
      } else {
        result.append(g, value);
      }
    };
    if (maxB == 0 && minB == 0) {
      put(0);
      continue;
    }
    const double aI = B - s - t;
    const double aJ = aI - R;
    if (!mortgageReserve) mortgageReserve = stats.getMortgagePriceNotInGroup(player);
    const double MPN = *mortgageReserve;
    const double aK = aI + MPN;
    const double aL = aI + MPN - R;
    const double cost = group ? group->buildingCost : 0;
    // Cut to whole buildings of the group, never below 0; a group without a building cost
    // has nothing to cut to.
    auto whole = [cost](double value) {
      const double v = std::max(value, 0.0);
      return cost == 0 ? v : v - std::fmod(v, cost);
    };
    auto threshold = [&]() {
      const int mark = thresholdOf(digit);
      if (mark == 0) return Decision::none();
      if (h > 6) return Decision::setAndStop(0);
      if (aI < mark) return Decision::none();
      return Decision::setAndStop(mark);
    };
    Decision d;
    if (aI <= minB) {
      double value = 0;
      if (aI < R && p < kExposed) {
        value = 0;
      } else if (aI < R && c678 >= 1) {
        value = (aK <= R || rentHeavy()) ? 0 : whole(aK - R);
      } else if (aI < R) {
        if (MPN >= R) {
          value = oPDL >= 3 ? whole(aI) : 0;
        } else {
          value = rentHeavy() ? 0 : whole(aK - R);
        }
      } else if (p >= kExposed) {
        value = aK >= minB + R ? whole(std::min(aK - R, minB)) : whole(aJ);
      } else {
        value = (oPDL > 2 || digit == 8) ? whole(aJ) : 0;
      }
      d = Decision::setAndStop(value);
    } else if (aI <= maxB && single) {
      if (R == 0 && p < kExposed) {
        d = Decision::setAndStop(S <= MPN ? whole(aI) : whole(aI * p));
      } else if (R == 0) {
        d = aK >= maxB  ? Decision::setAndStop(maxB)
            : minB >= 1 ? Decision::setAndStop(minB)
                        : threshold();
      } else if (aI > R) {
        double value = (p < kExposed || c678 >= 1) ? whole(aJ) : aK >= maxB + R ? maxB : whole(aI);
        d = Decision::setAndStop(value);
      } else if (c678 >= 1) {
        d = Decision::setAndStop(p < kExposed ? 0 : whole(aL));
      } else {
        d = Decision::setAndStop(p < kExposed ? whole(aK - R) : aK >= maxB + R ? maxB : 0);
      }
    } else if (aI <= maxB) {
      if (R == 0 && p >= kExposed) {
        d = aK >= maxB ? Decision::set(maxB) : minB >= 1 ? Decision::set(minB) : threshold();
      } else if (R == 0) {
        d = Decision::set(minB >= 1 ? minB : aK > maxB ? maxB : whole(aI * p));
      } else if (aI <= R && c678 == 0) {
        d = Decision::set(p >= kExposed ? (aK >= maxB ? maxB : whole(aI)) : whole(aL));
      } else if (aI <= R) {
        d = Decision::set(p < kExposed ? 0 : whole(aL));
      } else {
        double value = (p < kExposed || c678 >= 1) ? whole(aJ)
                       : aK >= maxB                ? maxB
                       : minB < 1                  ? whole(aI)
                                                   : whole(minB);
        d = Decision::set(value);
      }
    } else if (aI >= R) {
      double value = 0;
      if (c678 >= 1) {
        value = whole(std::min(aJ, maxB));
      } else if (p >= kExposed) {
        value = stats.myProb <= 0.25 ? maxB : whole(std::min(aJ, maxB));
      } else {
        value = oPDL > 2 ? whole(std::min(aJ, maxB)) : whole(aI * p);
      }
      d = Decision::set(value);
    } else {
      d = Decision::set(c678 >= 1 ? 0 : MPN > R ? maxB : whole(aK - R));
    }
    if (d.budget) put(*d.budget);
    if (d.stop) return;
  }
}

BuildPlan BuildingPlan::buildHouse(const Player& player) {
  return planFor(player, calculateBudget4BuildHouse(player));
}

BuildPlan BuildingPlan::planFor(const Player& player, const BuildingBudgets& budgets) const {
  BuildPlan plan;
  planFor(player, budgets, plan);
  return plan;
}

void BuildingPlan::planFor(const Player& player, const BuildingBudgets& budgets,
                           BuildPlan& plan) const {
  plan.clear();
  int cash = player.getBudget();
  for (const auto& [g, budget] : budgets) {
    const int value = BoardStatistics::getBuildHouseValue(g);
    int n = value == 0 ? 0 : botmath::toInt(budget / value);
    // Most budgets buy nothing: their group is not looked at.
    if (n <= 0) continue;
    const std::optional<std::vector<BoardItem*>>& group = stats.groupItems(g);
    if (!group || group->empty()) continue;
    std::vector<BoardItem*>& squares = squares_;
    squares.assign(group->begin(), group->end());
    sortByBuildings(squares);
    std::size_t index = 0;
    std::size_t sincePlaced = 0;
    while (n > 0 && sincePlaced < squares.size()) {
      BoardItem* square = squares[index];
      const int planned = plan.get(square, 0);
      const bool takes = square->getOwner() == &player && !square->getIsMortgaged() &&
                         square->getType() == ItemType::LAND &&
                         square->getBuildingCount() + planned < 5 &&
                         square->getBuildingCost() <= cash;
      if (takes) {
        plan[square] += 1;
        cash -= square->getBuildingCost();
        --n;
        sincePlaced = 0;
      } else {
        ++sincePlaced;
      }
      index = (index + 1) % squares.size();
    }
  }
}

}  // namespace zk
