#pragma once
#include <optional>
#include <vector>

#include "bot/AuctionBids.h"
#include "bot/BoardStatistics.h"
#include "bot/BuildingPlan.h"
#include "bot/EstateValuation.h"
#include "bot/PaymentPlan.h"
#include "bot/TradePlanner.h"

namespace zk {

class BoardItem;
class Game;
class Player;

// The computer player: one per game, shared by every computer seat; each decision takes the
// player it is made for. It only computes; the turn carries the answers out through its
// actions. Every decision that spends money says how the money is covered, and the turn obeys.
class BotLogic {
 public:
  static constexpr int RORODAD_VALUE = TradePlanner::RORODAD_VALUE;

  explicit BotLogic(Game& game)
      : statistics(game),
        valuation(statistics),
        bids(statistics, valuation),
        building(statistics),
        payment(statistics),
        trade(statistics, valuation) {}
  // The parts hold references to each other.
  BotLogic(const BotLogic&) = delete;
  BotLogic& operator=(const BotLogic&) = delete;

  // Buy the estate landed on, mortgaging `mortgages` first; otherwise it goes to auction.
  struct BuyDecision {
    bool buy = false;
    std::vector<BoardItem*> mortgages;
  };
  // Buys only when the buy budget reaches the price and the cash after the planned mortgages
  // covers it.
  BuyDecision getBuyDecision(const Player& player, const BoardItem& item);

  // Before the throw: budgets per group, the mortgages that raise their sum when it exceeds
  // the cash (only mortgages; building sales are not made to build), and the mortgaged squares
  // of budgeted groups to redeem, as long as the cash after those mortgages covers each.
  struct BuildPreparation {
    BuildingBudgets budgets;
    std::vector<BoardItem*> mortgages;
    std::vector<BoardItem*> redeems;
    // The rent the budgets allowed for, when they asked one.
    std::optional<int> maxRent;
    bool usedMortgage() const { return !mortgages.empty(); }
  };
  BuildPreparation getBuildPreparation(const Player& player);
  // The same into `prep`, whose buffers are reused: it is asked before every throw.
  void getBuildPreparation(const Player& player, BuildPreparation& prep);

  // Parts, for the decisions the integration asks directly and for tests.
  BoardStatistics statistics;
  EstateValuation valuation;
  AuctionBids bids;
  BuildingPlan building;
  PaymentPlan payment;
  TradePlanner trade;

  // As fresh for a new game on the same Game, its buffers kept: the parts' kept figures are
  // keyed by the board's versions, which a new game moves on; only the statistics count.
  void reset() { statistics.reset(); }
};

}  // namespace zk
