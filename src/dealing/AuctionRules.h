#pragma once

#include "turn/DealingHooks.h"
#include "turn/Outcome.h"

namespace zk {

class BoardItem;
class TurnRules;

// An estate nobody bought goes to the players who can pay its list price. Bidders take turns
// in seat order starting after seat 0; each bids at least the asking amount or withdraws,
// and whoever cannot pay the last bid drops out. The one left after a bid buys the estate
// for the last bid.
class AuctionRules : public DealingHooks {
 public:
  explicit AuctionRules(TurnRules& turn) : t(turn) {}

  // Opens the auction of the item, or continues the turn when nobody may bid.
  void prepare4Auction(BoardItem& item) override;
  // The bidder on turn bids `amount` (at least the asking amount); a bid above the budget is
  // cut to the budget's whole thousands, and one that then tops nothing changes nothing.
  Outcome bid(int amount);
  Outcome fold();
  // What the bidder on turn is offered to bid: the list price on the opening turn, then the
  // asking amount rounded up to a whole thousand.
  int offer() const;
  int bidderOnTurn() const;

  static int roundUpToThousand(double value);

 private:
  bool raisesTheBid(int bid, const BoardItem& item) const;
  void removeBelow(int budget);
  void passTurn(BoardItem& item);
  void sell(BoardItem& item);
  TurnRules& t;
};

}  // namespace zk
