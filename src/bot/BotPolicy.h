#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "bot/BotLogic.h"
#include "dealing/GameAction.h"

namespace zk {

class Game;
class GameRules;

// How a computer player plays: every decision from its BotLogic, carried out through the
// rules' actions. Before each of its throws it may offer a trade, mortgages and redeems for
// building, builds its plan, redeems when nothing was built, then throws; it buys by its buy
// decision (mortgaging first) or lets the estate go to auction, bids by its auction rules,
// answers trade offers, leaves jail by its jail decision, and raises money it owes by its debt
// plan.
class BotPolicy {
 public:
  explicit BotPolicy(Game& game) : logic_(game) {}

  // The action of the computer player at `seat`, which is to act now; none when its logic
  // has nothing to do at this step.
  std::optional<GameAction> choose(const GameRules& rules, int seat);

  BotLogic& logic() { return logic_; }

  // As a fresh policy for a new game on the same Game, its buffers kept for reuse.
  void reset();

 private:
  std::optional<GameAction> beforeThrow(const GameRules& rules, Player& player);
  std::optional<GameAction> raise(const GameRules& rules, const Player& player);
  bool queued() const { return next_ < queue_.size(); }
  // The next queued action; only while one is queued.
  std::optional<GameAction> planned();
  // The build action of the plan's carried entries: out of line, as most throws build nothing.
  [[gnu::noinline]] std::optional<GameAction> buildAction() const;
  // Queues the action on each square, in order: one copy of the queue's growth for all three
  // lists.
  void enqueue(ActionKind kind, const std::vector<BoardItem*>& squares);

  enum class Phase { Trade, Prepare, Build, Redeem, Throw };
  BotLogic logic_;
  // The part of the computer turn before the throw that comes next, for the throw and seat
  // it was begun for.
  Phase phase_ = Phase::Trade;
  std::uint64_t phaseThrow_ = ~std::uint64_t{0};
  int phaseSeat_ = -1;
  bool usedMortgage_ = false;
  bool built_ = false;
  // The preparation and plan of the current throw, in buffers reused from throw to throw;
  // the budgets serve the plan while nothing was mortgaged or redeemed since.
  BotLogic::BuildPreparation prep_;
  bool budgetsCurrent_ = false;
  BuildPlan plan_;
  // The mortgages and redemptions decided and not yet carried out, from next_ on: kind and
  // square are all they carry, kept small rather than queued as whole actions.
  std::vector<std::pair<ActionKind, int>> queue_;
  std::size_t next_ = 0;
};

}  // namespace zk
