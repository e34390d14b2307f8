#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bot/BoardMemo.h"
#include "bot/ItemComparators.h"
#include "model/Swap.h"

namespace zk {

class BoardItem;
class BoardStatistics;
class EstateValuation;
class Player;

// The computer player's trades: an offer for an estate that would complete one of its groups,
// paid in estates the owner wants, money and perhaps its Rorodad card, and its answer to an
// offer made to it. Every price is the valuation of the player who would receive the estate.
class TradePlanner {
 public:
  using Squares = std::vector<BoardItem*>;
  using SquaresByType = std::array<Squares, 10>;
  static constexpr int RORODAD_VALUE = 25000;

  TradePlanner(BoardStatistics& stats, const EstateValuation& valuation)
      : stats(stats), valuation(valuation) {}

  // The first offer for the estates that would complete a group, best break-even first.
  std::optional<Swap> offerSwapItem(Player& player) const;
  std::optional<Swap> getSwap4Item(Player& player, BoardItem& swapItem,
                                   const Squares& swapItems) const;
  bool getResponseSwapOffer(const Swap& swap) const;

  // Kept until the board changes, as the trades ask them again for every candidate.
  const Squares& getSwapItems4Group(const Player& player, const std::string& sortType) const;
  // Into `found` (emptied first): the other owners' land of that ownership type for the player.
  void getSwapItems4Group(const Player& player, int type, Squares& found) const;
  // Into `found` (each list emptied first): the player's squares by their ownership type for
  // offerPlayer (AVM 8, BRIDGE 9), each in board order; one walk for every type an offer
  // draws from.
  void getSwapItems4Types(const Player& player, const Player& offerPlayer,
                          SquaresByType& found) const;
  int getSwapOfferCount(const BoardItem& swapItem, const Player& swapPlayer,
                        int swapItemPrice) const;
  BoardItem* getSelectItem4SwapInList(const Squares& list, const Player& owner, int price) const;
  // In place, the order of the rest kept: the squares of the item's group, and the squares of
  // any group among swapItems.
  static void RemoveGroupItem4List(Squares& list, const BoardItem& item);
  static void RemoveSwapItems4List(Squares& list, const Squares& swapItems);

 private:
  int priceFor(const Player& player, const BoardItem* item) const;
  // The money the player can put into an offer for the square: dear to work out (mortgages,
  // building costs, rents), and needed by few offers.
  int offerBudget(const Player& player, const BoardItem& swapItem) const;
  // Into lists_.pool: the squares the rest of an offer is drawn from, the player's of the
  // types 4, 6, 5, 7 outside the asked group, then 8, 9 and 1, none of a group among
  // swapItems and not the first pick.
  Squares& gatherPool(const SquaresByType& found, const std::string& askedGroup,
                      const Squares& swapItems, const BoardItem* picked) const;
  // getSwapItems4Group by the order itself: asked before every throw, and mostly empty. With
  // `walked`, the squares the walk found on the board as it stands, taken over (swapped) if
  // the board's walk is not kept yet.
  const Squares& candidatesOf(const Player& player, SortOrder order,
                              Squares* walked = nullptr) const;
  // getSwapItems4Types for the pair, found again only once ownership changed.
  const SquaresByType& swapItemsByType(const Player& player, const Player& owner) const;
  // The ownership types of the squares for the player, reduced to the best one (-1 for none).
  int combinedType(const Squares& squares, const Player& player) const;
  // The board's squares that may complete a group of the player's (a superset of those
  // BoardStatistics::mayCompleteGroup passes), as bits by board order: the ones whose first
  // related square is the player's, the two-square groups and the odd rest.
  std::uint64_t mayCompleteGroups(const Player& player) const;

  // Where each square's first related square stands, found again only after a regrouping:
  // the walk for the squares wanted then starts from the player's own squares instead of the
  // whole board.
  struct FrontIndex {
    const Board* board = nullptr;
    std::uint64_t regroupedAt = 0;
    // By the board order of a square, the squares whose first related square it is.
    std::vector<std::uint64_t> byFront;
    // The squares of two-square groups and those whose first related square is off the board.
    std::uint64_t always = 0;
  };

  // The squares getSwapItems4Group found for one player: the walk of the board once, and each
  // sort order of it. A changed board marks the orders stale (they read prices and break-even
  // figures), a change of ownership the walk too; the buffers are kept for reuse.
  struct SortedCandidates {
    struct Sorted {
      bool fresh = false;
      Squares squares;
    };
    explicit SortedCandidates(const Player* owner) : player(owner) {}
    void forget(bool owners) {
      if (owners) walked = false;
      for (Sorted& sorted : bySort) sorted.fresh = false;
    }
    const Player* player;
    bool walked = false;
    Squares wanted;
    // Each order in a place of its own, so that a list handed out stays valid when another
    // order is asked.
    std::array<Sorted, 4> bySort;
    Sorted& of(SortOrder order) { return bySort[static_cast<std::size_t>(order)]; }
  };
  // The lists of one offer or answer, kept between them so that they allocate nothing anew.
  struct OfferLists {
    SquaresByType byType;
    // The player's squares by type for one owner, as getSwapItems4Types found them: they read
    // who owns what alone, and the candidates of one offer mostly share their owner.
    SquaresByType typesFound;
    const Board* typesBoard = nullptr;
    std::uint64_t typesOwners = 0;
    const Player* typesPlayer = nullptr;
    const Player* typesOwner = nullptr;
    Squares ownerWants;
    Squares rivalsWant;
    Squares pool;
    Squares offered;
    Squares bidderLands;
    // The walk of offerSwapItem, before it is kept.
    Squares walked;
  };

  // The ownership of the board each player's candidates were last walked on, by its number,
  // and whether the walk found nothing: most throws find nothing, and are then told so
  // without a look at the candidates; the others find the walk kept with the candidates.
  struct LastWalk {
    const Board* board = nullptr;
    std::uint64_t owners = 0;
    const Player* player = nullptr;
    bool nothing = false;
  };

  BoardStatistics& stats;
  const EstateValuation& valuation;
  mutable std::array<LastWalk, 9> lastWalks_{};
  BoardMemo<SortedCandidates> candidates_;
  mutable OfferLists lists_;
  mutable FrontIndex fronts_;
};

}  // namespace zk
