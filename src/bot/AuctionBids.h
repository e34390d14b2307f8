#pragma once
#include <optional>

namespace zk {

class BoardItem;
class BoardStatistics;
class EstateValuation;
class Player;

// How far a computer bidder goes in an auction: one rule per ownership type of the estate,
// each weighing the bidder's cash against its reserves, the usual upper price, its valuation
// and the previous bidder's budget.
class AuctionBids {
 public:
  AuctionBids(BoardStatistics& stats, const EstateValuation& valuation)
      : stats(stats), valuation(valuation) {}

  // The bid limit for the asking amount `lastOffer`; below it the bidder withdraws.
  double getAuctionBidd(const Player& player, const BoardItem& item, int lastOffer,
                        const Player& lastOfferPlayer) const;

  // The bidder's move at its turn: the amount to bid (the asking amount), or none to
  // withdraw. `lastBid` is the last real bid of this auction (0 before the first). A bid cut
  // to the bidder's whole thousands that would not top the last bid (or, on the opening
  // turn, reach the list price) repeats what was bid: the bidder withdraws, so no auction
  // waits on it.
  std::optional<int> decideAuctionBid(const Player& player, const BoardItem& item, int askingAmount,
                                      const Player& lastOfferPlayer, int lastBid) const;

 private:
  struct Inputs;
  Inputs inputsOf(const Player& player, const BoardItem& item, int lastOffer,
                  const Player& lastOfferPlayer) const;
  double get4Type1(const Inputs& in) const;
  double get4Type2(const Inputs& in) const;
  double get4Type3(const Inputs& in) const;
  double get4Type4(const Inputs& in) const;
  double get4Type5(const Inputs& in) const;
  double get4Type6(const Inputs& in) const;
  double get4Type7(const Inputs& in) const;
  double get4Type8(const Inputs& in) const;
  double get4Type9(const Inputs& in) const;
  double manyGroupsRule(const Inputs& in) const;

  BoardStatistics& stats;
  const EstateValuation& valuation;
};

}  // namespace zk
