#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bot/BoardMemo.h"

namespace zk {

class BoardItem;
class BoardStatistics;
class Player;

// The computer player's money view of an estate: the most it pays for one it landed on, the
// usual upper price, the building money it keeps back in auctions, the rival an estate matters
// most to, and its own valuation of any estate (the price of every trade).
class EstateValuation {
 public:
  explicit EstateValuation(BoardStatistics& stats) : stats(stats) {}

  // The most the player would pay for the unowned estate now; 0 for any other square.
  int getLandBuyBudget(const Player& player, const BoardItem& item) const;
  double getMaxOffer(const BoardItem& item) const;
  double getLandsBudget4Auction(const Player& player, const BoardItem& item) const;
  const Player* getAuctionPlayer(const BoardItem& item, const Player& player) const;
  bool haveTradeChance(const BoardItem& item, const Player& player) const;
  // haveTradeChance with the rival getAuctionPlayer named (none: no chance).
  bool haveTradeChanceWith(const Player* rival, const Player& player) const;
  // The valuation of the estate for the player; 0 for no square.
  double getSwapItemPrice(const Player& swapPlayer, const BoardItem* swapItem) const;

 private:
  // The part of the valuation that who owns what decides: the weight before the cash and the
  // rents of both sides are weighed, and the divisor of the price deduction by the group.
  struct SwapFactor {
    double factor = 1.0;
    int divisor = 0;
  };
  struct SwapFactors;
  // `mine` the swap player's kept parts.
  SwapFactor swapFactorOf(SwapFactors& mine, const Player& swapPlayer,
                          const BoardItem& swapItem) const;
  // What a side of a trade brings to every valuation: its complete groups and its estates.
  struct Side {
    int groups = 0;
    int lands = 0;
  };
  // The side of the player whose kept parts are `known`.
  Side sideOf(SwapFactors& known, const Player& player) const;
  // The side of a square's owner, kept in the asking player's parts for the last owner asked:
  // the squares of one trade mostly share their owner.
  Side ownerSideOf(SwapFactors& mine, const Player& owner) const;
  // Those parts for one player, by the place of the square, and its side: a trade asks the
  // same squares and sides again for every candidate. They read who owns what and the
  // break-even records alone, so they outlive buildings, mortgages and prices. A square's
  // factor holds for the generation it was worked out in, so that a change of ownership
  // forgets them all at once; the rents of both sides beside it hold for one state.
  struct SwapFactors {
    struct Kept {
      std::uint64_t generation = 0;
      std::uint64_t state = 0;
      SwapFactor part;
      // The cash below which each side counts as short: a share of the rents it would pay.
      double playerShort = 0;
      double ownerShort = 0;
    };
    explicit SwapFactors(const Player* owner) : player(owner) {}
    void forget(bool owners) {
      ++state;
      if (owners) forgetOwnership();
    }
    void forgetOwnership() {
      ++generation;
      side.reset();
      sideOwner = nullptr;
    }
    const Player* player;
    std::uint64_t generation = 1;
    std::uint64_t state = 1;
    std::vector<Kept> bySquare;
    std::optional<Side> side;
    const Player* sideOwner = nullptr;
    Side ownerSide;
    // The break-even records' version the factors were read from.
    std::uint64_t breakEvenAt = 0;
    // The rents of the player and of the last owner asked beside it, for `rentsAt`: the squares
    // of one trade mostly share their owner, whose figures then need no looking up.
    std::uint64_t rentsAt = 0;
    double rent = 0;
    const Player* rentOwner = nullptr;
    double ownerRent = 0;
  };
  // The player's kept parts, the factors forgotten if the break-even records changed.
  SwapFactors& factorsOf(const Player& player) const;

  // The number a group code reads as.
  static int groupNumber(const std::string& groupCode);
  // The board's squares of the group, counted.
  int groupSize(const std::string& groupCode) const;

  BoardStatistics& stats;
  BoardMemo<SwapFactors> factors_;
};

}  // namespace zk
