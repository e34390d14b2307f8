#pragma once
#include <optional>
#include <string>
#include <vector>

#include "bot/BoardStatistics.h"
#include "bot/OrderedMap.h"

namespace zk {

class BoardItem;
class Player;

// A payment plan's key: a square by its board index, for a mortgage (its count 0) or for a
// sale of buildings (its count the number sold).
struct PlanKey {
  int square = -1;
  bool sale = false;
  bool operator==(const PlanKey&) const = default;
};

// A payment plan: entries carried out in order.
using PayPlan = OrderedMap<PlanKey, int>;

// How the computer player raises money it owes, which mortgaged estates it redeems when money
// is plentiful, and how it leaves jail.
class PaymentPlan {
 public:
  explicit PaymentPlan(BoardStatistics& stats) : stats(stats) {}

  // None when the budget already covers the amount. Mortgages outside complete groups first,
  // then also malls, then any untouched group, and only then building sales. Sales are placed
  // only on the player's own squares.
  std::optional<PayPlan> payRent(const Player& player, int rentValue);
  // The cheapest choice of squares raising at least rentValue; empty when none covers.
  static std::vector<BoardItem*> payRentWithMortgage(const BoardStatistics::SquareValues& map,
                                                     int rentValue);
  // Group-level sales ("b" and an index → 0 mortgages that square; a group code → n sales).
  OrderedMap<std::string, int> sellHouse(const Player& player,
                                         const BoardStatistics::SquareValues& map, int rentValue);
  // `maxRent`, when given, is calculateMaxRent as just asked on this board.
  std::vector<BoardItem*> RemoveMortgage(const Player& player,
                                         std::optional<int> maxRent = std::nullopt) const;
  // 0 stay and throw for doubles, 1 pay the fine, 2 use a jail card.
  int jailDesicion(const Player& player);

  // The plan for a debt, carried on past payRent's plan until budget and proceeds cover the
  // amount: remaining buildings sold, most built first, then every other estate mortgaged. It
  // falls short only when the player's worth does. None when the budget covers the amount.
  std::optional<PayPlan> getDebtPlan(const Player& player, int amount);
  // The plan's mortgages the player can make now, appended to `squares`, and the money they
  // raise: buying and building carry out no sales, so a square of a built group, which the
  // plan mortgages after selling its buildings, is left out.
  int plannedMortgages(const Player& player, const PayPlan& plan,
                       std::vector<BoardItem*>& squares) const;
  // The money the plan raises when carried out on the board as it stands.
  int planProceeds(const Player& player, const PayPlan& plan) const;
  // The square of a plan key; none for an index off the board.
  BoardItem* planSquare(PlanKey key) const;

 private:
  void placeSales(const Player& player, const std::string& groupCode, int sales, PayPlan& plan);
  // payRentWithMortgage's choice, into `squares`.
  static void chooseSquares(const BoardStatistics::SquareValues& map, int rentValue,
                            std::vector<BoardItem*>& squares);
  // Plans the chosen squares for mortgage.
  void mortgageChosen(const BoardStatistics::SquareValues& map, int rentValue, PayPlan& plan);

  BoardStatistics& stats;
  // placeSales' list, reused: sales are planned on most debts that reach buildings.
  std::vector<BoardItem*> saleSquares_;
  // mortgageChosen's list, reused: a choice is made on most debts.
  std::vector<BoardItem*> chosen_;
};

}  // namespace zk
