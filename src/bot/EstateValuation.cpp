/*
 * Puts prices on squares for a player's buying, bidding and swapping decisions, reading the board
 * through BoardStatistics and changing nothing on it. Buying starts from the player's cash and
 * corrects it with mortgage, rent and building figures, while offers and auctions start from the
 * square's price or from building budgets. A swap price multiplies a factor built from ownership
 * by corrections for cash and rent. That factor and the rent marks are kept per player and square,
 * because ownership, board state and cash change at different times; cash is read afresh for each
 * question. The caches are filled from const methods, so even a plain question writes to them.
 */
#include "bot/EstateValuation.h"

#include <algorithm>
#include <optional>

#include "bot/BoardStatistics.h"
#include "bot/BotMath.h"
#include "host/Culture.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/ExtensionMethods.h"
#include "model/Player.h"
#include "start/Game.h"

namespace zk {

namespace {

// The player's figures the buy budget reads, each asked on its first use: a row of the table
// reads only a few of them, and the rest would be worked out for nothing.
class BudgetFigures {
 public:
  BudgetFigures(const BoardStatistics& stats, const Player& player)
      : stats(stats), player(player) {}
  int MP() {
    return once(mp_, [this] { return stats.getMortgagePrice(player); });
  }
  int G() {
    return once(g_, [this] { return stats.getCountLandGrup4Player(player); });
  }
  int AR() {
    return once(ar_, [this] { return botmath::toInt(stats.getAvgRent4Dice(player)); });
  }
  int H() {
    return once(h_, [this] { return botmath::toInt(stats.getSumRentByOneTour(&player)); });
  }
  int R() {
    return once(r_, [this] { return stats.calculateMaxRent(player); });
  }
  int P() {
    return once(p_, [this] { return stats.getPossibleBuildingCost4Player(player); });
  }

  // The budget of one row of the table, by the number of the player's complete groups.
  template <typename None, typename One, typename More>
  int pick(None none, One one, More more) {
    // The rows come as callables, so only the chosen one runs and only its figures are asked.
    // Passing finished sums instead would compute all three rows.
    const int groups = G();
    return groups == 0 ? none() : groups == 1 ? one() : more();
  }

 private:
  // An empty slot means not asked yet, so a result of 0 is kept like any other. Nothing empties a
  // slot again: the object must not outlive a change of the board or of the player's holdings.
  template <typename Compute>
  static int once(std::optional<int>& slot, Compute compute) {
    if (!slot) slot = compute();
    return *slot;
  }

  const BoardStatistics& stats;
  const Player& player;
  std::optional<int> mp_, g_, ar_, h_, r_, p_;
};

}  // namespace

// Cash plus a share of MP, less rent and building figures, in whole numbers. In the first row of
// case 1, cash 1000, MP 300 and AR 50 give 1000 + 150 - 50 = 1100. The result may exceed the
// price; it is a ceiling, not a bid.
int EstateValuation::getLandBuyBudget(const Player& player, const BoardItem& item) const {
  const int B = player.getBudget();
  BudgetFigures f(stats, player);
  int r = 0;
  switch (item.getType()) {
    case ItemType::LAND: {
      switch (stats.getItemType4Owner(item, player)) {
        case 1:
          r = f.pick([&] { return B + f.MP() / 2 - f.AR(); },
                     [&] { return B + f.MP() / 3 - f.AR() - f.P() - f.H() / 12; },
                     [&] { return B - f.R() - f.P() - f.H() / 10; });
          break;
        case 2:
          // Multiplying before dividing keeps the remainder: MP 103 gives 309 / 4 = 77, where 3 *
          // (103 / 4) would give 75.
          r = f.pick([&] { return B + (3 * f.MP()) / 4 - f.AR(); },
                     [&] { return B + (2 * f.MP()) / 3 - f.AR() - f.H() / 20; },
                     [&] { return B + f.MP() / 2 - f.AR() - f.H() / 18; });
          break;
        case 3: {
          // The first related square alone decides whose complete groups are compared with the
          // player's. With no related squares, or no owner on the first, E is 0 and the first
          // branch applies.
          const BoardItem* first = item.getRelatedItems() && !item.getRelatedItems()->empty()
                                       ? item.getRelatedItems()->front()
                                       : nullptr;
          const Player* owner = first ? first->getOwner() : nullptr;
          const int E = owner ? stats.getCountLandGrup4Player(*owner) : 0;
          if (E == 0) {
            r = f.pick([&] { return B + (3 * f.MP()) / 4 - f.AR(); },
                       [&] { return B + (2 * f.MP()) / 3 - f.AR() - f.P(); },
                       [&] { return B + f.MP() / 2 - f.AR() - f.P() - f.H() / 15; });
          } else if (E == f.G()) {
            // E is above 0 from here on, so equality means both sides hold at least one complete
            // group. The share of MP is largest when they are level, smaller when the owner is
            // ahead and smallest when the player is ahead.
            r = B + (3 * f.MP()) / 4 - f.AR() - f.H() / 20;
          } else if (E > f.G()) {
            r = B + (2 * f.MP()) / 3 - f.AR() - f.H() / 18;
          } else {
            r = B + f.MP() / 2 - f.AR() - f.H() / 15;
          }
          break;
        }
        case 4:
          r = f.pick([&] { return B + f.MP() / 2 - f.AR(); },
                     [&] { return B + f.MP() / 3 - f.AR() - f.H() / 18; },
                     [&] { return B + f.MP() / 4 - f.R() - f.P() - f.H() / 15; });
          break;
        case 5:
          // No mortgage money is counted in this case, and the R figure is deducted in place of
          // AR, so the budget stays below the cash whenever those deductions are positive.
          r = f.pick([&] { return B - f.R() - f.H() / 7; },
                     [&] { return B - f.R() - f.P() - f.H() / 6; },
                     [&] { return B - f.R() - f.P() - f.H() / 5; });
          break;
        case 6:
          r = f.pick([&] { return B + f.MP() / 2 - f.AR() - f.H() / 10; },
                     [&] { return B + f.MP() / 3 - f.AR() - f.P() - f.H() / 9; },
                     [&] { return B - f.R() - f.P() - f.H() / 8; });
          break;
        case 7:
          // The same for any number of complete groups, so G is not asked here.
          r = B - f.R() - f.H() / 4;
          break;
        default:
          r = 0;
      }
      break;
    }
    case ItemType::AVM:
      r = f.pick([&] { return B + f.MP() / 2 - f.AR() - f.H() / 18; },
                 [&] { return B + f.MP() / 3 - f.AR() - f.H() / 15; },
                 [&] { return B + f.MP() / 4 - f.AR() - f.H() / 12; });
      break;
    case ItemType::BRIDGE:
      r = f.pick([&] { return B + f.MP() / 2 - f.AR() - f.H() / 8; },
                 [&] { return B + f.MP() / 3 - f.R() - f.P() - f.H() / 6; },
                 [&] { return B - f.R() - f.P() - f.H() / 5; });
      break;
    default:
      r = 0;
  }
  // The deductions can exceed the cash; the floor comes before the comparison with the price so
  // that a negative budget is never returned.
  r = std::max(r, 0);
  // The margin is a twentieth of the price, exclusive. At price 10000, a budget of 9600 is 400
  // short and becomes 10000, while 9500 is exactly 500 short and stays. Below a price of 20 the
  // margin is 0 and nothing is stretched.
  const int price = item.getPrice();
  // Just short of the price: the player stretches to it.
  if (price - r > 0 && price - r < price / 20) return price;
  return r;
}

// The checks run from general to particular, and the group matters only while n is below 10. For
// land at 20000, n = 16 gives 25000 and n = 10 gives 30000; below that, group "1" gives 40000,
// group "5" 25000 and group "7" 23000.
double EstateValuation::getMaxOffer(const BoardItem& item) const {
  const int price = item.getPrice();
  if (item.getType() != ItemType::LAND) return price + price / 2;
  const int n = stats.getLandNotOwner();
  if (n >= 16) return price + price / 4;
  if (n >= 10) return price + price / 2;
  const std::string& g = item.getGroupCode();
  if (g == "1" || g == "2") return 2 * price;
  if (g == "3" || g == "4") return price + price / 2;
  if (g == "5" || g == "6") return price + price / 2 - 5000;
  return price + price / 2 - 7000;
}

double EstateValuation::getLandsBudget4Auction(const Player& player, const BoardItem& item) const {
  const OrderedMap<int, int>& status = stats.getLandStatus4Player(player);
  if (status.empty()) return 0;
  int wanted = 0;
  // The order is the priority: with both 4 and 6 present, 4 is taken and the groups of type 6 add
  // nothing to the sum.
  for (int type : {2, 4, 6}) {
    if (status.contains(type)) {
      wanted = type;
      break;
    }
  }
  // Only this fallback reads the square itself; otherwise the budget depends on the player's
  // holdings alone.
  if (wanted == 0) return BoardStatistics::calculateMinBudget4House(item.getGroupCode(), 0);
  double sum = 0;
  for (const auto& [code, type] : stats.getLandStatusWCode4Player(player)) {
    if (type == wanted) sum += BoardStatistics::calculateMinBudget4House(code, 0);
  }
  return sum;
}

// Type 2 outranks 4, and 4 outranks 6, whatever the order of the opponents. Among equals the first
// opponent of type 2 stays, while a later one of type 4 or 6 replaces an earlier one. Null when no
// opponent has one of these types.
const Player* EstateValuation::getAuctionPlayer(const BoardItem& item, const Player& player) const {
  const Player* rival = nullptr;
  int level = 0;
  for (const Player* q : stats.opponents(player)) {
    const int t = stats.getItemType4Owner(item, *q);
    if (t == 2 && level != 2) {
      rival = q;
      level = 2;
    } else if (t == 4 && level != 2) {
      rival = q;
      level = 4;
    } else if (t == 6 && level != 2 && level != 4) {
      rival = q;
      level = 6;
    }
  }
  return rival;
}

bool EstateValuation::haveTradeChance(const BoardItem& item, const Player& player) const {
  return haveTradeChanceWith(getAuctionPlayer(item, player), player);
}

// One square of the player's with a related square owned by the rival is enough; without a rival
// there is no chance. What the rival would gain is not weighed.
bool EstateValuation::haveTradeChanceWith(const Player* rival, const Player& player) const {
  if (!rival) return false;
  for (const BoardItem* mine : stats.getNotInGroup(player)) {
    if (!mine->getRelatedItems()) continue;
    for (const BoardItem* other : *mine->getRelatedItems()) {
      if (other && other->getOwner() == rival) return true;
    }
  }
  return false;
}

int EstateValuation::groupSize(const std::string& groupCode) const {
  const auto& items = stats.board().getItems();
  return static_cast<int>(std::count_if(items.begin(), items.end(), [&groupCode](const auto& item) {
    return item->getGroupCode() == groupCode;
  }));
}

int EstateValuation::groupNumber(const std::string& groupCode) {
  // A one-digit code reads as its digit; only other codes need the full reading.
  const int digit = BoardStatistics::groupDigit(groupCode);
  return digit >= 0 ? digit : ExtensionMethods::ToInt(groupCode, Culture());
}

// swapFactorOf reads the break-even records, so their version is checked here, before any kept
// value is used, in addition to what the memo itself watches.
EstateValuation::SwapFactors& EstateValuation::factorsOf(const Player& player) const {
  SwapFactors& known = factors_.of(stats.board(), &player, stats.game().players.size());
  const std::uint64_t records = stats.board().breakEvenVersion();
  if (known.breakEvenAt != records) {
    known.forgetOwnership();
    known.breakEvenAt = records;
  }
  return known;
}

EstateValuation::Side EstateValuation::sideOf(SwapFactors& known, const Player& player) const {
  if (!known.side) {
    known.side = Side{stats.getCountLandGrup4Player(player), stats.getCountLandItem4Player(player)};
  }
  return *known.side;
}

// The owner's counts are copied into the player's entry, for one owner at a time. Consecutive
// squares of the same owner then skip the lookup of the owner's entry.
EstateValuation::Side EstateValuation::ownerSideOf(SwapFactors& mine, const Player& owner) const {
  if (&owner == mine.player) return sideOf(mine, owner);
  if (mine.sideOwner != &owner) {
    mine.ownerSide = sideOf(factorsOf(owner), owner);
    mine.sideOwner = &owner;
  }
  return mine.ownerSide;
}

// Uses neither cash nor rent, which is what lets the caller keep the result across changes of
// those. A new influence that moves with them belongs in getSwapItemPrice instead.
EstateValuation::SwapFactor EstateValuation::swapFactorOf(SwapFactors& known,
                                                          const Player& swapPlayer,
                                                          const BoardItem& swapItem) const {
  const Player* owner = swapItem.getOwner();
  double f = 1.0;
  int divisor = 0;
  if (swapItem.getType() == ItemType::LAND) {
    const double factor =
        stats.board().getBreakEvenFactor(swapItem.getGroupCode(), RentalType::THREEHOUSES);
    // A break-even factor of 6.5 doubles the value; one of 13 or more leaves it at 1, never below.
    f = std::max(1.0, botmath::ratio(13.0, factor));
    // Whole division makes pairs of groups share a divisor: group 1 gives 5, groups 2 and 3 give
    // 4, group 8 gives 1. The caller deducts price / divisor, so higher groups lose more.
    divisor = 5 - groupNumber(swapItem.getGroupCode()) / 2;
  }
  switch (stats.getItemType4Owner(swapItem, swapPlayer)) {
    // f is a double and stands first, so 8 / 5 is never cut to 1: the step multiplies by 1.6.
    case 2:
      f = f * 8 / 5;
      break;
    case 3:
    case 7:
      f = f * 3 * 0.125;
      break;
    case 4:
      f = f * 5 * 0.25;
      break;
    case 5:
      f = f * 4 / 5;
      break;
    case 6:
      f = f * 10 / 9;
      break;
    // With no malls held the step multiplies by 7 / 5 = 1.4, with three by 2.
    case 8:
      // By the malls the player holds already, as a mall's rent grows with its owner's malls.
      // Counting the squares of land group "8" instead would value a mall at over three times
      // its price for a player with nothing.
      f = f * (static_cast<double>(stats.getAVMCount(swapPlayer)) + 7) / 5;
      break;
    case 9:
      f = f * 3 * 0.25 * (static_cast<double>(groupSize("9")) + 5) / 5;
      break;
    default:
      break;
  }
  const Side mine = sideOf(known, swapPlayer);
  const Side other = owner ? ownerSideOf(known, *owner) : Side{};
  // No complete group raises the factor by half, two or more cut it to two thirds, and exactly one
  // leaves it alone.
  if (mine.groups == 0) {
    f = f * 3 * 0.5;
  } else if (mine.groups >= 2) {
    f = (f + f) / 3;
  }
  if (other.groups == 0) {
    f = f * 19 / 18;
  } else if (other.groups >= 2) {
    f = f * 18 / 19;
  }
  // Applied once per side, so the steps compound: two sides with 3 lands or fewer multiply by
  // 19/18 twice. Six or seven lands change nothing.
  for (int lands : {mine.lands, other.lands}) {
    if (lands <= 3) {
      f = f * 19 / 18;
    } else if (lands <= 5) {
      f = f * 20 / 19;
    } else if (lands >= 8) {
      f = f * 12 / 13;
    }
  }
  return {f, divisor};
}

double EstateValuation::getSwapItemPrice(const Player& swapPlayer,
                                         const BoardItem* swapItem) const {
  if (!swapItem) return 0;
  const auto& items = stats.board().getItems();
  const int order = swapItem->getBoardOrder();
  const Player* owner = swapItem->getOwner();
  SwapFactor part;
  double playerShort = 0;
  double ownerShort = 0;
  // The same half and sixth are used for the kept values further down; both places must change
  // together, or a square would be priced differently depending on the path.
  const auto rents = [&] {
    playerShort = 0.5 * stats.getSumRentByOneTour(&swapPlayer);
    ownerShort = owner ? stats.getSumRentByOneTour(owner) / 6 : 0;
  };
  // A square off this board (or out of its place) is worked out each time.
  if (order < 0 || static_cast<std::size_t>(order) >= items.size() ||
      items[static_cast<std::size_t>(order)].get() != swapItem) {
    part = swapFactorOf(factorsOf(swapPlayer), swapPlayer, *swapItem);
    rents();
  } else {
    SwapFactors& known = factorsOf(swapPlayer);
    // The kept values are indexed by board order, so a list of another size is started over.
    if (known.bySquare.size() != items.size()) known.bySquare.assign(items.size(), {});
    SwapFactors::Kept& kept = known.bySquare[static_cast<std::size_t>(order)];
    // Two stamps are compared separately: the generation for the factor, the state for the rent
    // marks. A change that moves only the state leaves the factor in use.
    if (kept.generation != known.generation) {
      kept.part = swapFactorOf(known, swapPlayer, *swapItem);
      kept.generation = known.generation;
    }
    if (kept.state != known.state) {
      if (known.rentsAt != known.state) {
        known.rent = stats.getSumRentByOneTour(&swapPlayer);
        // The owner's rent belongs to the older state too; clearing the owner forces it to be
        // asked again below.
        known.rentOwner = nullptr;
        known.rentsAt = known.state;
      }
      if (owner && known.rentOwner != owner) {
        known.ownerRent = stats.getSumRentByOneTour(owner);
        known.rentOwner = owner;
      }
      kept.playerShort = 0.5 * known.rent;
      kept.ownerShort = owner ? known.ownerRent / 6 : 0;
      kept.state = known.state;
    }
    part = kept.part;
    playerShort = kept.playerShort;
    ownerShort = kept.ownerShort;
  }
  // The cash of both sides changes without the board: weighed on every question.
  const int price = swapItem->getPrice();
  double f = part.factor;
  // Cash below the mark makes the square dearer for the swapping player, and an owner short of
  // cash makes it cheaper. With a player rent figure of 8000 the mark is 4000, so cash of 3900
  // applies 15/14.
  if (swapPlayer.getBudget() < playerShort) f = f * 15 / 14;
  if (owner && owner->getBudget() < ownerShort) f = f * 18 / 19;
  // Group codes 10 and 11 would divide by 0: no deduction then.
  const int deduction = part.divisor == 0 ? 0 : price / part.divisor;
  const int related =
      swapItem->getRelatedItems() ? static_cast<int>(swapItem->getRelatedItems()->size()) : 0;
  // At price 20000, factor 1.2, divisor 4, two related squares and building cost 10000: 24000 -
  // 5000 + 3000 = 22000.
  return f * price - deduction + ((related + 1) * swapItem->getBuildingCost()) / 10;
}

}  // namespace zk
