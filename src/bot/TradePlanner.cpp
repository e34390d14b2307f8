#include "bot/TradePlanner.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <string>
#include <utility>

#include "bot/BoardStatistics.h"
#include "bot/BotMath.h"
#include "bot/EstateValuation.h"
#include "bot/ItemComparators.h"
#include "bot/SameCode.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "start/Game.h"

namespace zk {

namespace {

// In place, the order of the rest kept. A plain loop: the library's removal unrolls its
// search, and a search inside the test unrolled again, into kilobytes of code per list.
template <typename Drop>
void eraseWhere(TradePlanner::Squares& list, Drop drop) {
  std::size_t kept = 0;
  for (BoardItem* square : list) {
    if (!drop(square)) list[kept++] = square;
  }
  list.resize(kept);
}

void removeFrom(TradePlanner::Squares& list, const BoardItem* item) {
  eraseWhere(list, [item](const BoardItem* square) { return square == item; });
}

int relatedCount(const BoardItem& item) {
  return item.getRelatedItems() ? static_cast<int>(item.getRelatedItems()->size()) : 0;
}

}  // namespace

int TradePlanner::priceFor(const Player& player, const BoardItem* item) const {
  return botmath::toInt(valuation.getSwapItemPrice(player, item));
}

const TradePlanner::SquaresByType& TradePlanner::swapItemsByType(const Player& player,
                                                                 const Player& owner) const {
  const Board& board = stats.board();
  if (lists_.typesBoard != &board || lists_.typesOwners != board.ownershipVersion() ||
      lists_.typesPlayer != &player || lists_.typesOwner != &owner) {
    getSwapItems4Types(player, owner, lists_.typesFound);
    lists_.typesBoard = &board;
    lists_.typesOwners = board.ownershipVersion();
    lists_.typesPlayer = &player;
    lists_.typesOwner = &owner;
  }
  return lists_.typesFound;
}

std::uint64_t TradePlanner::mayCompleteGroups(const Player& player) const {
  const Board& board = stats.board();
  const auto& items = board.getItems();
  if (fronts_.board != &board || fronts_.regroupedAt != board.regroupedAt() ||
      fronts_.byFront.size() != items.size()) {
    fronts_.byFront.assign(items.size(), 0);
    fronts_.always = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const BoardItem& item = *items[i];
      const auto& related = item.getRelatedItems();
      const BoardItem* front = related && !related->empty() ? related->front() : nullptr;
      const std::uint64_t bit = std::uint64_t{1} << i;
      if (BoardStatistics::isTwoSquareGroup(item.getGroupCode())) {
        fronts_.always |= bit;
      } else if (front) {
        const int order = front->getBoardOrder();
        if (order >= 0 && static_cast<std::size_t>(order) < items.size() &&
            items[static_cast<std::size_t>(order)].get() == front) {
          fronts_.byFront[static_cast<std::size_t>(order)] |= bit;
        } else {
          fronts_.always |= bit;
        }
      }
    }
    fronts_.board = &board;
    fronts_.regroupedAt = board.regroupedAt();
  }
  std::uint64_t squares = fronts_.always;
  for (const BoardItem* mine : stats.getLandItem4Player(player)) {
    const int order = mine->getBoardOrder();
    // A square out of its place: every square may then be one.
    if (order < 0 || static_cast<std::size_t>(order) >= items.size() ||
        items[static_cast<std::size_t>(order)].get() != mine) {
      return items.size() == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << items.size()) - 1;
    }
    squares |= fronts_.byFront[static_cast<std::size_t>(order)];
  }
  return squares;
}

void TradePlanner::getSwapItems4Group(const Player& player, int type, Squares& found) const {
  found.clear();
  const BoardStatistics::ItemTypes types = stats.itemTypesFor(player);
  const auto& items = stats.board().getItems();
  const auto wanted = [&](BoardItem* item) {
    if (item->getType() != ItemType::LAND || !item->getOwner() || item->getOwner() == &player) {
      return;
    }
    if (type == 2 && !stats.mayCompleteGroup(*item, player)) return;
    if (types.of(*item) == type) found.push_back(item);
  };
  // Only the squares that may complete a group can be of type 2: those alone, in board order.
  if (type == 2 && items.size() <= 64) {
    for (std::uint64_t squares = mayCompleteGroups(player); squares != 0; squares &= squares - 1) {
      wanted(items[static_cast<std::size_t>(std::countr_zero(squares))].get());
    }
    return;
  }
  for (const auto& item : items) wanted(item.get());
}

const TradePlanner::Squares& TradePlanner::getSwapItems4Group(const Player& player,
                                                              const std::string& sortType) const {
  return candidatesOf(player, sortOrderOf(sortType));
}

const TradePlanner::Squares& TradePlanner::candidatesOf(const Player& player, SortOrder order,
                                                        Squares* walked) const {
  SortedCandidates& known = candidates_.of(stats.board(), &player, stats.game().players.size());
  SortedCandidates::Sorted& sorted = known.of(order);
  if (!sorted.fresh) {
    if (!known.walked) {
      if (walked) {
        known.wanted.swap(*walked);
      } else {
        getSwapItems4Group(player, 2, known.wanted);
      }
      known.walked = true;
    }
    sorted.squares.assign(known.wanted.begin(), known.wanted.end());
    sortItem(sorted.squares, stats.board(), order);
    sorted.fresh = true;
  }
  return sorted.squares;
}

void TradePlanner::getSwapItems4Types(const Player& player, const Player& offerPlayer,
                                      SquaresByType& found) const {
  for (Squares& squares : found) squares.clear();
  const BoardStatistics::ItemTypes types = stats.itemTypesFor(offerPlayer);
  for (BoardItem* item : stats.getLandItem4Player(player)) {
    // Only land has an ownership type below 8.
    int type = -1;
    if (item->getType() == ItemType::LAND) {
      type = types.of(*item);
    } else if (item->getType() == ItemType::AVM) {
      type = 8;
    } else if (item->getType() == ItemType::BRIDGE) {
      type = 9;
    }
    if (type >= 0 && type < static_cast<int>(found.size()))
      found[static_cast<std::size_t>(type)].push_back(item);
  }
}

int TradePlanner::getSwapOfferCount(const BoardItem& swapItem, const Player& swapPlayer,
                                    int swapItemPrice) const {
  int count = 0;
  for (const Swap& swap : stats.game().swaps) {
    if (swap.getSwapItem() != &swapItem || swap.getSwapPlayer() != &swapPlayer) continue;
    const int p = swap.getItemSwapPrice();
    if (swapItemPrice - 3000 < p && p < swapItemPrice + 3000) ++count;
  }
  return count;
}

BoardItem* TradePlanner::getSelectItem4SwapInList(const Squares& list, const Player& owner,
                                                  int price) const {
  BoardItem* chosen = nullptr;
  int chosenValue = 0;
  for (BoardItem* item : list) {
    const int v = priceFor(owner, item);
    if (v == price) return item;
    const bool closer = std::abs(static_cast<long long>(price) - v) <
                        std::abs(static_cast<long long>(price) - chosenValue);
    if ((!chosen && v > 0) || closer) {
      chosen = item;
      chosenValue = v;
    }
  }
  return chosen;
}

void TradePlanner::RemoveGroupItem4List(Squares& list, const BoardItem& item) {
  const std::string& group = item.getGroupCode();
  eraseWhere(list,
             [&group](const BoardItem* square) { return sameCode(square->getGroupCode(), group); });
}

void TradePlanner::RemoveSwapItems4List(Squares& list, const Squares& swapItems) {
  eraseWhere(list, [&swapItems](const BoardItem* square) {
    for (const BoardItem* s : swapItems) {
      if (sameCode(s->getGroupCode(), square->getGroupCode())) return true;
    }
    return false;
  });
}

std::optional<Swap> TradePlanner::offerSwapItem(Player& player) const {
  const Board& board = stats.board();
  const auto number = static_cast<std::size_t>(player.getPlayerNo());
  LastWalk* last = number < lastWalks_.size() ? &lastWalks_[number] : nullptr;
  const bool known = last && last->board == &board && last->owners == board.ownershipVersion() &&
                     last->player == &player;
  if (known && last->nothing) return std::nullopt;
  // Most changes of ownership leave nothing to ask for: the walk tells so before any list is
  // kept or sorted, and what it found is kept as it is.
  Squares* walked = nullptr;
  if (!known) {
    walked = &lists_.walked;
    getSwapItems4Group(player, 2, *walked);
    if (last) *last = {&board, board.ownershipVersion(), &player, walked->empty()};
    if (walked->empty()) return std::nullopt;
  }
  const Squares& candidates = candidatesOf(player, SortOrder::BreakEven, walked);
  for (BoardItem* candidate : candidates) {
    if (std::optional<Swap> offer = getSwap4Item(player, *candidate, candidates)) return offer;
  }
  return std::nullopt;
}

int TradePlanner::offerBudget(const Player& player, const BoardItem& swapItem) const {
  const int c = stats.board().getMinBuildingCountByBreakEven(swapItem.getGroupCode());
  return std::min(
      player.getBudget(),
      std::max(0, stats.getMortgagePriceNotInGroupAVM(player) / 2 + player.getBudget() -
                      stats.getPossibleBuildingCost4Player(player) -
                      botmath::toInt(stats.getAvgRent4Dice(player)) -
                      swapItem.getBuildingCost() * (c - 1) * (relatedCount(swapItem) + 1)));
}

TradePlanner::Squares& TradePlanner::gatherPool(const SquaresByType& found,
                                                const std::string& askedGroup,
                                                const Squares& swapItems,
                                                const BoardItem* picked) const {
  Squares& pool = lists_.pool;
  pool.clear();
  for (std::size_t type : {4, 6, 5, 7, 8, 9, 1}) {
    const bool cut = type != 8 && type != 9 && type != 1;
    for (BoardItem* square : found[type]) {
      if (!cut || !sameCode(square->getGroupCode(), askedGroup)) pool.push_back(square);
    }
  }
  RemoveSwapItems4List(pool, swapItems);
  // A square is offered once: every pick leaves the candidates.
  removeFrom(pool, picked);
  return pool;
}

std::optional<Swap> TradePlanner::getSwap4Item(Player& player, BoardItem& swapItem,
                                               const Squares& swapItems) const {
  Player* owner = swapItem.getOwner();
  if (!owner) return std::nullopt;
  const int asked = priceFor(player, &swapItem);
  int a = asked;
  switch (getSwapOfferCount(swapItem, player, a)) {
    case 0:
      if (owner->getType() == PlayerType::USER) a = a * 9 / 10;
      break;
    case 1:
      break;
    case 2:
      a = a * 11 / 10;
      break;
    case 3:
      a = a * 12 / 10;
      break;
    default:
      return std::nullopt;
  }
  const bool hasCard = player.getRorodadCardAmount() >= 1;
  int U = hasCard ? a - RORODAD_VALUE : a;
  // The money the player can put into the offer (offerBudget) lies between min(budget, 0) and
  // the budget, which decide most comparisons alone: it is worked out only when they do not.
  int knownW = 0;
  bool hasW = false;
  const auto W = [&] {
    if (!hasW) {
      knownW = offerBudget(player, swapItem);
      hasW = true;
    }
    return knownW;
  };
  const auto WBelow = [&](int amount) {
    if (amount > player.getBudget()) return true;
    if (amount <= std::min(player.getBudget(), 0)) return false;
    return W() < amount;
  };

  // The kept lists stay whole for the next candidate: the ones an offer cuts are copied
  // without the asked group, the rest read as they are.
  SquaresByType& byType = lists_.byType;
  const SquaresByType& found = swapItemsByType(player, *owner);
  const std::string& askedGroup = swapItem.getGroupCode();
  for (std::size_t type : {4, 6}) {
    Squares& cut = byType[type];
    cut.clear();
    for (BoardItem* square : found[type]) {
      if (!sameCode(square->getGroupCode(), askedGroup)) cut.push_back(square);
    }
  }
  const Squares& P4 = byType[4];
  const Squares& P6 = byType[6];
  // What the owner wants of the player's: its squares of ownership type 2 for the owner, in
  // the order of the owner's own wanted list (a stable sort of a board-order walk, which
  // keeps that order for any part of it), without a walk of the board for the owner. That
  // list never holds the owner's own squares: none when the square asked is the player's.
  Squares& L1 = lists_.ownerWants;
  L1.clear();
  if (owner != &player) {
    L1.assign(found[2].begin(), found[2].end());
    sortItem(L1, stats.board(), SortOrder::Price);
  }
  RemoveGroupItem4List(L1, swapItem);
  // What the owner's rivals want from the player is read only when it holds nothing the owner
  // wants itself.
  Squares& L2 = lists_.rivalsWant;
  L2.clear();
  if (L1.empty()) {
    for (BoardItem* s : candidatesOf(*owner, SortOrder::Price)) {
      if (s->getOwner() == &player) continue;
      for (BoardItem* t : candidatesOf(*s->getOwner(), SortOrder::Price)) {
        if (t->getOwner() == &player) L2.push_back(t);
      }
    }
    RemoveGroupItem4List(L2, swapItem);
  }

  // The first pick: from what the owner wants (or else what its rivals want), else from the
  // player's squares of type 4, then 6. An empty list picks nothing.
  BoardItem* m = nullptr;
  int w = 0;
  const Squares& wants = L1.empty() ? L2 : L1;
  for (const Squares* list : {&wants, &P4, &P6}) {
    m = getSelectItem4SwapInList(*list, *owner, U);
    if (!m) continue;
    w = priceFor(*owner, m);
    if (list == &L1) w += swapItem.getPrice() - m->getPrice();
    break;
  }
  int credit = 0;
  if (m) {
    credit = std::abs(U - w) < 1000 ? U : w;
  }
  // The squares the rest of the offer is drawn from, gathered on first use: an offer whose
  // first pick covers the price needs none.
  const BoardItem* const picked = m;
  Squares* gathered = nullptr;
  const auto pool = [&]() -> Squares& {
    if (!gathered) gathered = &gatherPool(found, askedGroup, swapItems, picked);
    return *gathered;
  };

  // Most offers fail at the money: the squares go into the offer only once it stands.
  Squares& offered = lists_.offered;
  offered.clear();
  const bool moneyOnly = !m && pool().size() < 3 && U < W();
  if (!moneyOnly) {
    if (!m) {
      m = getSelectItem4SwapInList(pool(), *owner, U);
      if (!m) return std::nullopt;
      credit = priceFor(*owner, m);
      removeFrom(pool(), m);
    }
    offered.push_back(m);
    U -= credit;
    for (int extra = 0; extra < 2 && WBelow(U); ++extra) {
      BoardItem* more = getSelectItem4SwapInList(pool(), *owner, U);
      if (!more) return std::nullopt;
      U -= priceFor(*owner, more);
      removeFrom(pool(), more);
      offered.push_back(more);
    }
    if (WBelow(U)) return std::nullopt;
  }

  const int q = U / 500;
  int money = q * 500 > player.getBudget() ? (q - 1) * 500 : q * 500;
  bool card = hasCard;
  if (money < 0 && hasCard) {
    if (money < -RORODAD_VALUE) {
      money += RORODAD_VALUE;
      card = false;
    } else if (money <= -12501 && !WBelow(12501)) {
      money += 12500;
      card = false;
    }
  }
  if (money < 0 && (owner->getBudget() < -money || money < -20000)) return std::nullopt;
  Swap swap(&swapItem);
  swap.setSwapPlayer(&player);
  swap.setSwapItemOwner(owner);
  swap.setItemSwapPrice(asked);
  swap.setOfferItems(offered);
  swap.setSwapMoney(money);
  swap.setIsUsedRorodadCard(card);
  return swap;
}

int TradePlanner::combinedType(const Squares& squares, const Player& player) const {
  static constexpr int kOrder[] = {2, 4, 6, 1, 3, 5, 7, 8};
  auto rank = [](int type) {
    const auto* at = std::find(std::begin(kOrder), std::end(kOrder), type);
    return at == std::end(kOrder) ? -1 : static_cast<int>(at - std::begin(kOrder));
  };
  const BoardStatistics::ItemTypes types = stats.itemTypesFor(player);
  int kept = -1;
  bool any = false;
  for (const BoardItem* square : squares) {
    const int type = types.of(*square);
    const int r = rank(type);
    const int keptRank = rank(kept);
    if (!any || (r >= 0 && (keptRank < 0 || r < keptRank))) kept = type;
    any = true;
  }
  return kept;
}

bool TradePlanner::getResponseSwapOffer(const Swap& swap) const {
  const Player* bidder = swap.getSwapPlayer();
  const Player* owner = swap.getSwapItemOwner();
  if (!bidder || !owner || !swap.getSwapItem()) return false;
  const int V = priceFor(*bidder, swap.getSwapItem());
  int S = 0;
  for (const BoardItem* item : swap.getOfferItems()) S += priceFor(*owner, item);
  const int a = combinedType(swap.getOfferItems(), *owner);
  // The bidder's estates in the asked group complete nothing for the owner once it has given
  // the asked estate away: two players holding one half each of a group would otherwise turn
  // down every offer of the other for ever.
  Squares& bidderLands = lists_.bidderLands;
  bidderLands.clear();
  for (BoardItem* item : stats.getLandItem4Player(*bidder)) {
    if (item->getType() == ItemType::LAND &&
        !sameCode(item->getGroupCode(), swap.getSwapItem()->getGroupCode())) {
      bidderLands.push_back(item);
    }
  }
  const int b = combinedType(bidderLands, *owner);
  // The bidder holds something better for the owner than it offers.
  if ((b == 4 && a != 4) || (b == 2 && a != 2)) return false;
  return S + swap.getSwapMoney() + (swap.getIsUsedRorodadCard() ? 25500 : 500) >= V;
}

}  // namespace zk
