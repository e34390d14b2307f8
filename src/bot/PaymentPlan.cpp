/*
 * Works out how a player raises money for a debt, which mortgages it can redeem and what it does
 * in jail. payRent drafts a plan from the least painful means upwards: mortgages outside groups,
 * then mortgages of unbuilt groups, then building sales through sellHouse and placeSales.
 * getDebtPlan measures that draft with planProceeds and adds sales and mortgages while it falls
 * short. A plan maps a square and a kind to a count: buildings to sell for a sale, 0 for a
 * mortgage. Nothing here changes the board; chosen_ and saleSquares_ are scratch lists overwritten
 * by the next use.
 */
#include "bot/PaymentPlan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "bot/BotMath.h"
#include "bot/GroupOrder.h"
#include "bot/MortgageChoice.h"
#include "bot/SameCode.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/IntMath.h"
#include "model/Player.h"

namespace zk {

namespace {

// A square can stand in one plan twice, once for its sales and once for its mortgage, because the
// flag is part of the key.
PlanKey saleKey(const BoardItem& item) {
  return {item.getBoardOrder(), true};
}

PlanKey mortgageKey(const BoardItem& item) {
  return {item.getBoardOrder(), false};
}

// The mortgage plus a tenth: 1000 costs 1100 to redeem.
int redeemCost(const BoardItem& item) {
  return botmath::toInt(item.getMortgage() * 0.1 + item.getMortgage());
}

}  // namespace

// May give null, so callers test the result before using it.
BoardItem* PaymentPlan::planSquare(PlanKey key) const {
  return stats.board().getItem(key.square);
}

std::vector<BoardItem*> PaymentPlan::payRentWithMortgage(const BoardStatistics::SquareValues& map,
                                                         int rentValue) {
  std::vector<BoardItem*> squares;
  chooseSquares(map, rentValue, squares);
  return squares;
}

void PaymentPlan::chooseSquares(const BoardStatistics::SquareValues& map, int rentValue,
                                std::vector<BoardItem*>& squares) {
  squares.clear();
  // A choice covers fewer values than a mask holds; the values sit on the stack.
  std::array<int, 63> values;
  const auto& entries = map.entries();
  // Leaves the list empty when there is nothing to choose from or more than 63 values.
  if (entries.empty() || entries.size() > values.size()) return;
  for (std::size_t i = 0; i < entries.size(); ++i) values[i] = entries[i].second;
  const MortgageChoice::Mask chosen =
      MortgageChoice::chooseMask(values.data(), entries.size(), rentValue);
  squares.reserve(static_cast<std::size_t>(std::popcount(chosen)));
  MortgageChoice::Mask taken = 0;
  for (std::size_t position = 0; position < entries.size(); ++position) {
    if (!(chosen & (MortgageChoice::Mask{1} << position))) continue;
    // Each chosen value is the first untaken square with that value.
    const int value = values[position];
    // Equal values are interchangeable for the sum, so the earliest free square is taken. With
    // values 60, 100, 100 and only bit 2 set, the square at position 1 is chosen. As many squares
    // come out as bits are set.
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!(taken & (MortgageChoice::Mask{1} << i)) && entries[i].second == value) {
        taken |= MortgageChoice::Mask{1} << i;
        squares.push_back(entries[i].first);
        break;
      }
    }
  }
}

void PaymentPlan::mortgageChosen(const BoardStatistics::SquareValues& map, int rentValue,
                                 PayPlan& plan) {
  chooseSquares(map, rentValue, chosen_);
  plan.reserve(plan.size() + chosen_.size());
  for (BoardItem* square : chosen_) plan.set(mortgageKey(*square), 0);
}

// No plan at all means the budget already covers the rent; an empty or insufficient plan is a
// different answer. The three sums are tried in order, and the first that covers together with the
// budget decides which map is used. With a budget of 1000 and a rent of 3000, the choice has to
// cover 2000.
std::optional<PayPlan> PaymentPlan::payRent(const Player& player, int rentValue) {
  const int B = player.getBudget();
  if (B >= rentValue) return std::nullopt;
  PayPlan plan;
  const int need = rentValue - B;
  if (stats.getMortgagePriceNotInGroup(player) + B >= rentValue) {
    mortgageChosen(stats.getMortgageNotInGroup(player), need, plan);
    return plan;
  }
  if (stats.getMortgagePriceNotInGroupAVM(player) + B >= rentValue) {
    mortgageChosen(stats.getMortgageNotInGroupAVM(player), need, plan);
    return plan;
  }
  if (stats.getMortgagePrice(player) + B >= rentValue) {
    mortgageChosen(stats.getMortgageAll(player), need, plan);
    return plan;
  }
  int M = 0;
  // Even all these mortgages fall short here, so every one is planned and only the remainder is
  // left to building sales: rent 10000, budget 1000 and mortgages of 4000 leave 5000.
  for (const auto& [square, value] : stats.getMortgageAll(player)) {
    plan.set(mortgageKey(*square), 0);
    M = addInt(M, square->getMortgage());
  }
  const auto sales = sellHouse(player, stats.getMortgageAllWHome(player), rentValue - M - B);
  for (const auto& [key, count] : sales) {
    // sellHouse mixes two kinds of key: "b" with a board order is a mortgage, anything else a
    // group code with a number of sales. A group code starting with 'b' would be parsed as a
    // square.
    if (!key.empty() && key[0] == 'b') {
      if (BoardItem* square = stats.board().getItem(std::stoi(key.substr(1)))) {
        plan.set(mortgageKey(*square), 0);
      }
    } else if (count > 0) {
      placeSales(player, key, count, plan);
    }
  }
  return plan;
}

// Spreads a group's sales over its squares, one building per turn, starting with the most built.
// Counts of 3, 2, 2 and four sales give planned sales of 2, 1, 1.
void PaymentPlan::placeSales(const Player& player, const std::string& groupCode, int sales,
                             PayPlan& plan) {
  const std::optional<std::vector<BoardItem*>>& group = stats.groupItems(groupCode);
  if (!group) return;
  std::vector<BoardItem*>& squares = saleSquares_;
  squares.clear();
  // Only the player's own squares can be sold from, whatever the group holds.
  for (BoardItem* square : *group) {
    if (square->getOwner() == &player) squares.push_back(square);
  }
  if (squares.empty()) return;
  sortByBuildings(squares);
  std::reverse(squares.begin(), squares.end());
  std::size_t index = 0;
  std::size_t sincePlaced = 0;
  // sincePlaced counts the squares in a row that had nothing left to sell; a full lap of them ends
  // the loop even if sales remain.
  while (sales > 0 && sincePlaced < squares.size()) {
    BoardItem* square = squares[index];
    const PlanKey key = saleKey(*square);
    const int planned = plan.get(key, 0);
    if (square->getBuildingCount() > planned) {
      plan[key] = planned + 1;
      --sales;
      sincePlaced = 0;
    } else {
      ++sincePlaced;
    }
    index = (index + 1) % squares.size();
  }
}

// Returns buildings to sell by group and squares to mortgage by "b" key, in the order decided. The
// running total `a` is shared by the lambdas and carries over from group to group, so their calls
// depend on order.
OrderedMap<std::string, int> PaymentPlan::sellHouse(const Player& player,
                                                    const BoardStatistics::SquareValues& map,
                                                    int rentValue) {
  std::vector<std::string> groups;
  for (const auto& entry : map) {
    const std::string& code = entry.first->getGroupCode();
    if (std::find(groups.begin(), groups.end(), code) == groups.end()) groups.push_back(code);
  }
  const OrderedMap<std::string, int>& homes = stats.getHomeCounts(player);
  // Each group appears once, so its weight is found in any order.
  const BoardStatistics::GroupWeights& exposure = stats.groupExposure(player);
  auto exposed = [&exposure](const std::string& g) {
    for (const auto& [code, w] : exposure) {
      if (sameCode(*code, g)) return w >= 0.5;
    }
    return false;
  };
  const BoardStatistics::Squares& lands = stats.getLands(player);
  OrderedMap<std::string, int> result;
  int a = 0;
  auto h = [&homes](const std::string& g) { return homes.get(g, 0); };
  // A sold building brings half its building value, rounded down.
  auto v = [](const std::string& g) { return BoardStatistics::getBuildHouseValue(g) / 2; };
  // Plans the group's squares for mortgage until covered; true when covered.
  auto mortgageGroup = [&](const std::string& g) {
    for (const BoardItem* square : lands) {
      if (a >= rentValue) return true;
      if (square->getGroupCode() != g) continue;
      result.set("b" + std::to_string(square->getBoardOrder()), 0);
      a = addInt(a, square->getMortgage());
    }
    return a >= rentValue;
  };

  if (groups.size() == 1) {
    const std::string& g = groups.front();
    // With one group the number of sales is calculated directly: 6 buildings at 50 bring 300, so a
    // rent of 120 needs ceil(2.4) = 3. If selling all does not exceed the rent, all go and
    // mortgages fill any gap.
    a = h(g) * v(g);
    if (rentValue >= a) {
      result.set(g, h(g));
      mortgageGroup(g);
      return result;
    }
    const int sales =
        v(g) == 0 ? 0 : botmath::toInt(std::ceil(static_cast<double>(rentValue) / v(g)));
    result.set(g, std::min(sales, h(g)));
    return result;
  }
  if (groups.empty() || rentValue < 1) return result;
  // Sells one group building by building; true when covered.
  auto sellGroup = [&](const std::string& g) {
    for (int sold = 1; sold <= h(g); ++sold) {
      a = addInt(a, v(g));
      if (a >= rentValue) {
        result.set(g, sold);
        return true;
      }
    }
    result.set(g, h(g));
    return mortgageGroup(g);
  };
  // Groups with at most three buildings and an exposure weight below 0.5 are given up first. The
  // second loop's condition is the exact complement, so no group is sold twice.
  for (const std::string& g : groups) {
    if (h(g) > 3 || exposed(g)) continue;
    if (sellGroup(g)) return result;
  }
  for (const std::string& g : groups) {
    if (!exposed(g) && h(g) < 4) continue;
    if (sellGroup(g)) return result;
  }
  return result;
}

std::vector<BoardItem*> PaymentPlan::RemoveMortgage(const Player& player,
                                                    std::optional<int> maxRent) const {
  std::vector<BoardItem*> redeem;
  const BoardStatistics::Squares& owned = stats.getLandItem4Player(player);
  // Mostly nothing is mortgaged or the rent held back takes the budget, and the dearer
  // figures (the redemption costs are floating-point) are worked out only when needed.
  const auto mortgaged = [](const BoardItem* square) { return square->getIsMortgaged(); };
  if (std::none_of(owned.begin(), owned.end(), mortgaged)) return redeem;
  const int R = maxRent ? *maxRent : stats.calculateMaxRent(player);
  const int B = player.getBudget();
  if (R >= B) return redeem;
  // Between nothing and kRisingUpTo the redemption cost never falls as the mortgage rises: a
  // mortgage no smaller than one already costed in that range cannot be the cheapest.
  constexpr int kRisingUpTo = 1'900'000'000;
  // Set by the first mortgaged square, which the none_of exit above guarantees, so it holds a
  // value when read below.
  std::optional<int> cheapest;
  int least = kRisingUpTo;
  for (const BoardItem* square : owned) {
    if (!square->getIsMortgaged()) continue;
    const int mortgage = square->getMortgage();
    const bool rising = mortgage >= 0 && mortgage <= kRisingUpTo;
    if (cheapest && rising && mortgage >= least) continue;
    if (rising) least = mortgage;
    const int cost = redeemCost(*square);
    if (!cheapest || cost < *cheapest) cheapest = cost;
  }
  // The building reserve is never negative, so money short of the cheapest redemption before
  // it buys none after it either, and the dear reserve need not be worked out.
  if (B - R < *cheapest) return redeem;
  const int P = stats.getPossibleBuildingCost4Player(player);
  if (R + P >= B) return redeem;
  int d = B - R - P;
  // Greedy in list order: a square too dear is passed over and a later, cheaper one may still fit.
  // With 1500 to spend and costs of 1100, 660 and 330, the first and third are redeemed.
  for (BoardItem* square : owned) {
    if (!square->getIsMortgaged()) continue;
    const int cost = redeemCost(*square);
    if (d >= cost) {
      redeem.push_back(square);
      d -= cost;
    }
  }
  return redeem;
}

// The first three tests return 0 before the jail card is looked at, so a card counts only once
// they pass. After them a card gives 2, ahead of the budget test that gives 1 from 5000 upwards.
int PaymentPlan::jailDesicion(const Player& player) {
  if (stats.getLandNotOwner() <= 5) return 0;
  if (stats.getSumRent(player) > player.getBudget()) return 0;
  if (stats.getSumRentByOneTour(&player) >= 150000) return 0;
  if (player.getJailCardAmount() > 0) return 2;
  return player.getBudget() > 4999 ? 1 : 0;
}

// Appends to `squares` without clearing it and returns what those squares raise. The plan is
// checked against the present board, so entries no longer owned, already mortgaged or with
// buildings in the owned group are skipped.
int PaymentPlan::plannedMortgages(const Player& player, const PayPlan& plan,
                                  std::vector<BoardItem*>& squares) const {
  int raised = 0;
  for (const auto& [key, count] : plan) {
    if (count != 0) continue;
    BoardItem* square = planSquare(key);
    if (!square || square->getOwner() != &player || square->getIsMortgaged() ||
        square->getMaxOwnGroupBuildingType() != BuildingType::NONE) {
      continue;
    }
    squares.push_back(square);
    raised = addInt(raised, square->getMortgage());
  }
  return raised;
}

// Counts what the plan brings on the present board. Sales are capped by the buildings standing: 3
// planned, 2 standing at a cost of 500 bring 2 × 250. Unlike plannedMortgages, it counts a
// mortgage even while its group is built.
int PaymentPlan::planProceeds(const Player& player, const PayPlan& plan) const {
  int raised = 0;
  for (const auto& [key, count] : plan) {
    BoardItem* square = planSquare(key);
    if (!square || square->getOwner() != &player) continue;
    if (key.sale) {
      if (square->getType() != ItemType::LAND) continue;
      const int sold = std::min(count, square->getBuildingCount());
      if (sold > 0) raised = addInt(raised, mulInt(sold, square->getBuildingCost() / 2));
    } else if (count == 0 && !square->getIsMortgaged()) {
      raised = addInt(raised, square->getMortgage());
    }
  }
  return raised;
}

// The result may still fall short of the amount when buildings and mortgages run out, so callers
// cannot take a plan as proof of cover.
std::optional<PayPlan> PaymentPlan::getDebtPlan(const Player& player, int amount) {
  std::optional<PayPlan> plan = payRent(player, amount);
  if (!plan) return plan;
  int have = addInt(player.getBudget(), planProceeds(player, *plan));
  const BoardStatistics::Squares& owned = stats.getLandItem4Player(player);
  // Buildings first, one at a time from the most built square left.
  while (have < amount) {
    BoardItem* most = nullptr;
    int mostLeft = 0;
    for (BoardItem* square : owned) {
      // Planned sales are never negative: a square with no more buildings than the most left
      // so far cannot lead, and its key need not be looked up.
      if (square->getType() != ItemType::LAND || square->getBuildingCount() <= mostLeft) continue;
      const int left = square->getBuildingCount() - plan->get(saleKey(*square), 0);
      // Strictly more is required, so on a tie the square earlier in the list sells first.
      if (left > mostLeft) {
        most = square;
        mostLeft = left;
      }
    }
    // Each pass plans one more sale and so leaves one building fewer, which makes this exit
    // certain if the amount is never reached.
    if (!most) break;
    (*plan)[saleKey(*most)] += 1;
    have = addInt(have, most->getBuildingCost() / 2);
  }
  // Squares already in the plan were counted by planProceeds; taking them again would count their
  // mortgage twice.
  for (BoardItem* square : owned) {
    if (have >= amount) break;
    if (square->getIsMortgaged() || plan->contains(mortgageKey(*square))) continue;
    plan->set(mortgageKey(*square), 0);
    have = addInt(have, square->getMortgage());
  }
  return plan;
}

}  // namespace zk
