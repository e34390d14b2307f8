/*
 * Adds up or lists what a player's unmortgaged squares would bring if mortgaged. A getter picks a
 * square list, either the player's estates or those outside its groups, and a condition on the
 * square. Sums go through sumWhere and remembered, maps through addValues and refilled, with the
 * player's figures, a flag and a field. PaymentPlan compares a sum with a debt first and asks for
 * the matching map only when that sum is enough.
 */
#include "bot/BoardStatistics.h"

#include <algorithm>

#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/IntMath.h"

// What mortgaging the player's squares could raise, by the kinds of squares the decisions ask.

namespace zk {

namespace {

// Asks about the whole group: one built square rules out its bare neighbours too, whereas bare
// below looks at the square alone.
bool untouched(const BoardItem& item) {
  return item.getMaxGroupBuildingType() == BuildingType::NONE;
}

template <typename Keep>
void addValues(BoardStatistics::SquareValues& values, const BoardStatistics::Squares& squares,
               Keep keep) {
  // Room for a whole board at once: a new game's maps grow no further.
  values.reserve(Board::kSquares);
  // The order of the squares becomes the order of the map, and MortgageChoice numbers its
  // candidates by that order, so reordering the list can change which squares get mortgaged.
  for (BoardItem* item : squares) {
    if (!item->getIsMortgaged() && keep(*item)) values.set(item, item->getMortgage());
  }
}

// The sum of the values addValues would set, without the map: the squares are distinct.
template <typename Keep>
int sumWhere(const BoardStatistics::Squares& squares, Keep keep) {
  int sum = 0;
  for (const BoardItem* item : squares) {
    if (!item->getIsMortgaged() && keep(*item)) sum = addInt(sum, item->getMortgage());
  }
  return sum;
}

bool notAvm(const BoardItem& item) {
  return item.getType() != ItemType::AVM;
}

bool bare(const BoardItem& item) {
  return item.getBuildingType() == BuildingType::NONE;
}

}  // namespace

int BoardStatistics::getMortgagePrice(const Player& player) const {
  return remembered(figuresOf(&player), PlayerFigures::MortgagePrice, &PlayerFigures::mortgagePrice,
                    [&] { return sumWhere(getLandItem4Player(player), untouched); });
}

const BoardStatistics::SquareValues& BoardStatistics::getMortgageAll(const Player& player) const {
  return refilled(
      figuresOf(&player), PlayerFigures::MortgageAll, &PlayerFigures::mortgageAll,
      [&](SquareValues& values) { addValues(values, getLandItem4Player(player), untouched); });
}

// The squares that carry buildings themselves; payRent passes them to sellHouse, which takes its
// groups from them in this order.
const BoardStatistics::SquareValues& BoardStatistics::getMortgageAllWHome(
    const Player& player) const {
  return refilled(figuresOf(&player), PlayerFigures::MortgageAllWHome,
                  &PlayerFigures::mortgageAllWHome, [&](SquareValues& values) {
                    addValues(values, getLandItem4Player(player),
                              [](const BoardItem& item) { return !bare(item); });
                  });
}

// Stricter than the map getMortgageNotInGroup, which does not ask for bare squares: whatever is
// summed here is also in that map.
int BoardStatistics::getMortgagePriceNotInGroup(const Player& player) const {
  return remembered(figuresOf(&player), PlayerFigures::MortgagePriceNotInGroup,
                    &PlayerFigures::mortgagePriceNotInGroup, [&] {
                      return sumWhere(getNotInGroup(player), [](const BoardItem& item) {
                        return bare(item) && notAvm(item);
                      });
                    });
}

const BoardStatistics::SquareValues& BoardStatistics::getMortgageNotInGroup(
    const Player& player) const {
  return refilled(figuresOf(&player), PlayerFigures::MortgageNotInGroup,
                  &PlayerFigures::mortgageNotInGroup,
                  [&](SquareValues& values) { addValues(values, getNotInGroup(player), notAvm); });
}

int BoardStatistics::getMortgagePriceNotInGroupAVM(const Player& player) const {
  return remembered(figuresOf(&player), PlayerFigures::MortgagePriceNotInGroupAVM,
                    &PlayerFigures::mortgagePriceNotInGroupAVM,
                    [&] { return sumWhere(getNotInGroup(player), bare); });
}

// With no condition of its own, this takes whatever getNotInGroup lists and is not mortgaged, AVM
// squares included.
const BoardStatistics::SquareValues& BoardStatistics::getMortgageNotInGroupAVM(
    const Player& player) const {
  return refilled(figuresOf(&player), PlayerFigures::MortgageNotInGroupAVM,
                  &PlayerFigures::mortgageNotInGroupAVM, [&](SquareValues& values) {
                    addValues(values, getNotInGroup(player), [](const BoardItem&) { return true; });
                  });
}

}  // namespace zk
