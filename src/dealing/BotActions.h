#pragma once
#include <utility>
#include <vector>

#include "turn/Outcome.h"

namespace zk {

class BoardItem;
class EstateRules;
class TurnRules;

// The computer player's estate actions, as its plans ask for them: mortgages and redemptions
// without the deed card, and whole plans carried out at once (the way its dialog carries them
// out when it is closed), so that no half-done plan is ever seen. Each is the active computer
// player's, on its own squares, at a step where it acts on its estates: before its throw,
// before a buy (mortgages), or while it raises money it owes (which is retried after).
class BotActions {
 public:
  // Square and count: buildings to add or to sell; in a raising plan 0 mortgages.
  using Plan = std::vector<std::pair<int, int>>;

  BotActions(TurnRules& turn, EstateRules& estates) : t(turn), estates_(estates) {}

  Outcome mortgage(int square);
  Outcome redeem(int square);
  // Every entry on a whole, unmortgaged group of its own, the cash covering all of it.
  Outcome build(const Plan& plan);
  // Sales and mortgages in the plan's order, then the payment owed is retried.
  Outcome raise(const Plan& plan);

 private:
  // The square, when the active computer player may act on it at this step; why not in `why`.
  BoardItem* own(int square, bool raising, bool beforeBuy, const char*& why) const;
  bool mortgageOne(BoardItem& item);
  TurnRules& t;
  EstateRules& estates_;
};

}  // namespace zk
