#include "bot/BoardStatistics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "bot/SameCode.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/IntMath.h"
#include "model/Player.h"
#include "model/SquareTable.h"
#include "start/Game.h"

namespace zk {

namespace {

const std::vector<BoardItem*>& relatedOf(const BoardItem& item) {
  static const std::vector<BoardItem*> kNone;
  return item.getRelatedItems() ? *item.getRelatedItems() : kNone;
}

}  // namespace

BoardStatistics::BoardStatistics(Game& game) : myGame(game), myBoard(&game.board) {}

std::vector<const Player*> BoardStatistics::opponents(const Player& player) const {
  std::vector<const Player*> found;
  for (const auto& other : myGame.players) {
    if (other.get() != &player && !other->isBankrupt()) found.push_back(other.get());
  }
  return found;
}

int BoardStatistics::currentRent(const BoardItem& item) {
  return item.getLevelRent();
}

PlayerFigures& BoardStatistics::findFigures(const Player* player) const {
  return myFigures.of(board(), player, myGame.players.size());
}

template <typename T, typename Compute>
const T& BoardStatistics::remember(const Player* player, PlayerFigures::Figure figure,
                                   T PlayerFigures::*slot, Compute compute) const {
  return remembered(figuresOf(player), figure, slot, compute);
}

template <typename T, typename Fill>
const T& BoardStatistics::refill(const Player* player, PlayerFigures::Figure figure,
                                 T PlayerFigures::*slot, Fill fill) const {
  return refilled(figuresOf(player), figure, slot, fill);
}

const std::optional<BoardStatistics::Squares>& BoardStatistics::groupItems(
    const std::string& groupCode) const {
  return board().groupItems(groupCode);
}

const BoardStatistics::Squares& BoardStatistics::groupStarts() const {
  return refill(nullptr, PlayerFigures::GroupStarts, &PlayerFigures::groupStarts,
                [&](Squares& starts) {
                  static const std::string kBefore = "0";
                  const std::string* last = &kBefore;
                  starts.reserve(board().getItems().size());
                  for (const auto& item : board().getItems()) {
                    if (item->getType() != ItemType::LAND || sameCode(item->getGroupCode(), *last))
                      continue;
                    starts.push_back(item.get());
                    last = &item->getGroupCode();
                  }
                });
}

template <typename Visit>
void BoardStatistics::forEachOwnerGroup(const Player& player, Visit visit) const {
  for (const BoardItem* item : groupStarts()) {
    if (item->getOwner() == &player && item->isAllOwner()) visit(item->getGroupCode());
  }
}

void BoardStatistics::workOutOwned(PlayerFigures& figures, const Player& player) const {
  // One walk for the player's squares, those outside its complete groups, its land count and
  // its complete groups, into the buffers of the last state of the board.
  figures.landItems.clear();
  figures.lands.clear();
  figures.notInGroup.clear();
  const auto& items = board().getItems();
  for (Squares* list : {&figures.landItems, &figures.lands, &figures.notInGroup})
    list->reserve(items.size());
  int count = 0;
  std::uint64_t places = 0;
  const std::string* lastGroup = nullptr;
  // The table tells the owned squares apart without a look at the squares themselves; a square
  // nobody owns is neither the player's nor in a group anybody holds whole.
  board().squareTable().forEachOwned([&](std::size_t place, const SquareState& state) {
    BoardItem* item = items[place].get();
    const bool mine = state.owner == &player;
    const bool land = state.type() == ItemType::LAND;
    if (mine) {
      figures.landItems.push_back(item);
      count += land ? 1 : 0;
      if (place < static_cast<std::size_t>(SquareTable::kSquares))
        places |= std::uint64_t{1} << place;
    }
    // The cheap tests first: the group's code comes last.
    const bool whole = land && state.allOwner &&
                       (mine || (lastGroup && sameCode(item->getGroupCode(), *lastGroup)));
    if (whole) {
      figures.lands.push_back(item);
      lastGroup = &item->getGroupCode();
    } else if (mine) {
      figures.notInGroup.push_back(item);
    }
  });
  figures.countLandItems = count;
  figures.places = places;
  figures.mark(PlayerFigures::LandItems);
  figures.mark(PlayerFigures::CountLandItems);
  figures.mark(PlayerFigures::Lands);
}

const PlayerFigures::GroupLists& BoardStatistics::ownerGroupLists(const Player& player) const {
  return refill(&player, PlayerFigures::OwnerGroupLists, &PlayerFigures::ownerGroupLists,
                [&](PlayerFigures::GroupLists& lists) {
                  lists.reserve(groupStarts().size());
                  forEachOwnerGroup(player, [&](const std::string& code) {
                    lists.emplace_back(&code, &groupItems(code));
                  });
                });
}

int BoardStatistics::getCountLandGrup4Player(const Player& player) const {
  return remember(&player, PlayerFigures::CountLandGroups, &PlayerFigures::countLandGroups, [&] {
    // The codes that no earlier land has: a count without a list. A group's lands mostly
    // follow each other, so the land just before is asked first.
    const Squares& lands = getLands(player);
    int count = 0;
    for (auto at = lands.begin(); at != lands.end(); ++at) {
      const std::string& code = (*at)->getGroupCode();
      if (at != lands.begin() && sameCode((*(at - 1))->getGroupCode(), code)) continue;
      if (std::none_of(lands.begin(), at, [&code](const BoardItem* seen) {
            return sameCode(seen->getGroupCode(), code);
          })) {
        ++count;
      }
    }
    return count;
  });
}

int BoardStatistics::getLandNotOwner() const {
  return remember(nullptr, PlayerFigures::LandNotOwner, &PlayerFigures::landNotOwner, [&] {
    int count = 0;
    for (const auto& item : board().getItems()) {
      if (item->getType() == ItemType::LAND && !item->getOwner()) ++count;
    }
    return count;
  });
}

const BoardStatistics::Squares& BoardStatistics::getNotInGroup(const Player& player) const {
  return ownedFigures(player).notInGroup;
}

const std::vector<std::string>& BoardStatistics::getOwnerGroup4Player(const Player& player) const {
  return refill(&player, PlayerFigures::OwnerGroups, &PlayerFigures::ownerGroups,
                [&](std::vector<std::string>& codes) {
                  forEachOwnerGroup(player,
                                    [&codes](const std::string& code) { codes.push_back(code); });
                });
}

int BoardStatistics::getAVMCount(const Player& player) const {
  return remember(&player, PlayerFigures::AvmCount, &PlayerFigures::avmCount, [&] {
    int count = 0;
    for (const auto& item : board().getItems()) {
      if (item->getType() == ItemType::AVM && item->getOwner() == &player) ++count;
    }
    return count;
  });
}

int BoardStatistics::getItemType4Owner(const BoardItem& item, const Player& player) const {
  return itemTypesFor(player).of(item);
}

BoardStatistics::ItemTypes BoardStatistics::itemTypesFor(const Player& player) const {
  PlayerFigures& figures = figuresOf(&player);
  const std::size_t squares = board().getItems().size();
  if (figures.itemTypes.size() != squares)
    figures.itemTypes.assign(squares, PlayerFigures::kUnknownType);
  return ItemTypes(*this, player, figures);
}

int BoardStatistics::ItemTypes::of(const BoardItem& item) const {
  const auto& items = stats.board().getItems();
  const int order = item.getBoardOrder();
  // A square off this board (or out of its place) is worked out each time.
  if (order < 0 || static_cast<std::size_t>(order) >= items.size() ||
      items[static_cast<std::size_t>(order)].get() != &item) {
    return stats.itemTypeOf(item, player);
  }
  std::int8_t& type = figures.itemTypes[static_cast<std::size_t>(order)];
  if (type == PlayerFigures::kUnknownType)
    type = static_cast<std::int8_t>(stats.itemTypeOf(item, player));
  return type;
}

// The type is 2 only when the first other square is the player's (the table below leaves
// 2 for good otherwise) or, in a two-square group, by its turn of 5 into 2.
bool BoardStatistics::mayCompleteGroup(const BoardItem& item, const Player& player) const {
  if (item.getType() != ItemType::LAND) return false;
  if (isTwoSquareGroup(item.getGroupCode())) return true;
  // Read in place: asked for every square of every trade candidate.
  const std::optional<std::vector<BoardItem*>>& related = item.getRelatedItems();
  return related && !related->empty() && related->front() &&
         related->front()->getOwner() == &player;
}

int BoardStatistics::itemTypeOf(const BoardItem& item, const Player& player) const {
  if (item.getType() == ItemType::AVM) return 8;
  if (item.getType() == ItemType::BRIDGE) return 9;
  // How the other squares of the group are held, square by square: the state so far (0 none
  // seen, 1 all free, 2 all the player's, 3 all one opponent's, 4 … 7 mixed and final) by who
  // holds the next one: nobody, the player, the opponent of the square before, another.
  static constexpr std::int8_t kNext[4][4] = {
      {1, 2, 3, 3}, {1, 4, 5, 5}, {4, 2, 6, 6}, {5, 6, 3, 7}};
  int h = 0;
  const Player* previous = nullptr;
  for (const BoardItem* r : relatedOf(item)) {
    const Player* owner = r ? r->getOwner() : nullptr;
    const int holder = !owner ? 0 : owner == &player ? 1 : owner == previous ? 2 : 3;
    h = kNext[h][holder];
    if (h >= 4) break;
    previous = owner;
  }
  if (h == 5 && isTwoSquareGroup(item.getGroupCode())) h = 2;
  return h;
}

const OrderedMap<int, int>& BoardStatistics::getLandStatus4Player(const Player& player) const {
  return refill(&player, PlayerFigures::LandStatus, &PlayerFigures::landStatus,
                [&](OrderedMap<int, int>& counts) {
                  for (const BoardItem* item : getLandItem4Player(player))
                    ++counts[getItemType4Owner(*item, player)];
                });
}

const OrderedMap<std::string, int>& BoardStatistics::getLandStatusWCode4Player(
    const Player& player) const {
  return refill(&player, PlayerFigures::LandStatusWCode, &PlayerFigures::landStatusWCode,
                [&](OrderedMap<std::string, int>& types) {
                  for (const BoardItem* item : getLandItem4Player(player)) {
                    if (!types.contains(item->getGroupCode())) {
                      types.set(item->getGroupCode(), getItemType4Owner(*item, player));
                    }
                  }
                });
}

const OrderedMap<std::string, int>& BoardStatistics::getHomeCounts(const Player& player) const {
  return refill(&player, PlayerFigures::HomeCounts, &PlayerFigures::homeCounts,
                [&](OrderedMap<std::string, int>& counts) {
                  for (const BoardItem* item : getLands(player))
                    counts[item->getGroupCode()] += item->getBuildingCount();
                });
}

OrderedMap<const Player*, int> BoardStatistics::getPlayerAndPositions(const Player& player) const {
  OrderedMap<const Player*, int> positions;
  for (const Player* other : opponents(player)) positions.set(other, other->getBoardLocation());
  return positions;
}

double BoardStatistics::getSumRentByOneTour(const Player* player) const {
  return remember(player, PlayerFigures::SumRentByOneTour, &PlayerFigures::sumRentByOneTour, [&] {
    // Whole rents: an exact sum in integers, in any order.
    std::int64_t sum = 0;
    const SquareTable& table = board().squareTable();
    const std::vector<SquareState>& entries = table.entries();
    if (entries.size() <= static_cast<std::size_t>(SquareTable::kSquares)) {
      // The place bits then hold every square: the paying squares are read off them alone.
      const SquareTable::PlaceBits& bits = table.placeBits();
      const std::uint64_t mine = player ? placesOf(*player) : 0;
      for (std::uint64_t left = bits.owned & ~bits.mortgaged & ~mine; left != 0; left &= left - 1)
        sum += entries[static_cast<std::size_t>(std::countr_zero(left))].rent;
      return static_cast<double>(sum);
    }
    table.forEachOwned([&sum, player](std::size_t, const SquareState& square) {
      // A number, not a branch: whose squares they are follows no pattern.
      const bool pays = (square.owner != player) & !square.mortgaged;
      sum += square.rent * static_cast<std::int64_t>(pays);
    });
    return static_cast<double>(sum);
  });
}

int BoardStatistics::getPossibleBuildingCost4Player(const Player& player) const {
  return remember(&player, PlayerFigures::PossibleBuildingCost,
                  &PlayerFigures::possibleBuildingCost, [&] {
                    int result = 0;
                    // The building counter runs on over the groups, as the rule has it.
                    int counter = 0;
                    for (const auto& [code, group] : ownerGroupLists(player)) {
                      if (*group) {
                        for (const BoardItem* item : **group) counter += item->getBuildingCount();
                      }
                      result = calculateMinBudget4House(*code, counter);
                    }
                    return result;
                  });
}

}  // namespace zk
