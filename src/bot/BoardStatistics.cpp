#include "bot/BoardStatistics.h"

#include <algorithm>
#include <array>

#include "bot/SameCode.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/IntMath.h"
#include "model/Player.h"
#include "start/Game.h"

namespace zk {

namespace {

// The chance of throwing `dice` with two dice, as a constant expression for the walk's table.
constexpr double rateOf(int dice) {
  return (6 - (dice > 6 ? dice - 6 : 6 - dice)) / 36.0;
}

// The rate of each distance 0 … 12, read by the walk of the squares ahead before every throw.
constexpr std::array<double, 13> kRates = [] {
  std::array<double, 13> rates{};
  for (int d = 0; d < 13; ++d) rates[static_cast<std::size_t>(d)] = rateOf(d);
  return rates;
}();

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

BoardItem* BoardStatistics::ahead(int position, int distance) const {
  return board().getItem(position + distance);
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

std::int64_t BoardStatistics::diceSeen(int distance) const {
  if (distance < 0 || distance >= static_cast<int>(myDiceCounts.size())) return 0;
  return myDiceCounts[static_cast<std::size_t>(distance)];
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

double BoardStatistics::getDiceRate(int dice) {
  return rateOf(dice);
}

double BoardStatistics::getLandingWeight(int distance) {
  static constexpr double kWeights[] = {0.03, 0.06, 0.09, 0.12, 0.15, 0.17,
                                        0.15, 0.12, 0.09, 0.06, 0.05};
  if (distance < 2 || distance > 12) return 0;
  return kWeights[distance - 2];
}

std::vector<OrderedMap<int, const Player*>> BoardStatistics::getDiceOfPlayer(const Player& player) {
  otherPlayerDiceList.clear();
  std::vector<OrderedMap<int, const Player*>> result;
  const Squares& lands = getLands(player);
  if (lands.empty()) return result;
  for (const auto& [other, position] : getPlayerAndPositions(player)) {
    OrderedMap<int, const Player*> reach;
    for (const BoardItem* square : lands) {
      const int d = distanceTo(position, *square);
      if (d == 0) continue;
      reach.set(d, other);
      otherPlayerDiceList.push_back(d);
    }
    result.push_back(std::move(reach));
  }
  return result;
}

int BoardStatistics::distanceTo(int position, const BoardItem& square) {
  // The one distance 2 … 12 (if any) whose target, wrapped once past 39, is the square.
  for (int d : {square.getBoardOrder() - position, square.getBoardOrder() + 40 - position}) {
    if (d < 2 || d > 12) continue;
    const int target = position + d > 39 ? position + d - 40 : position + d;
    if (target == square.getBoardOrder()) return d;
  }
  return 0;
}

OrderedMap<std::string, double> BoardStatistics::getDiceProbabilityByGroup(const Player& player) {
  OrderedMap<std::string, double> weights;
  for (const auto& [code, weight] : groupExposure(player)) weights.set(*code, weight);
  return weights;
}

const BoardStatistics::GroupWeights& BoardStatistics::groupExposure(const Player& player) {
  // getDiceOfPlayer's walk without its lists: a distance occurs at most once per opponent.
  otherPlayerDiceList.clear();
  myExposure.clear();
  const Squares& lands = getLands(player);
  if (lands.empty()) return myExposure;
  for (const auto& other : myGame.players) {
    if (other.get() == &player || other->isBankrupt()) continue;
    const int position = other->getBoardLocation();
    for (const BoardItem* square : lands) {
      const int d = distanceTo(position, *square);
      if (d == 0) continue;
      otherPlayerDiceList.push_back(d);
      const BoardItem* landed = ahead(position, d);
      if (!landed) continue;
      const std::string& code = landed->getGroupCode();
      auto at = std::find_if(myExposure.begin(), myExposure.end(),
                             [&code](const auto& entry) { return sameCode(*entry.first, code); });
      if (at == myExposure.end()) at = myExposure.insert(at, {&code, 0.0});
      at->second += getLandingWeight(d);
    }
  }
  return myExposure;
}

double BoardStatistics::getSumRent(const Player& player) {
  return reach<true>(player, nullptr);
}

double BoardStatistics::getSumRent(const Player& player, int& maxRent) {
  return reach<true>(player, &maxRent);
}

void BoardStatistics::countReach(const Player& player) {
  reach<false>(player, nullptr);
}

template <bool kSum>
double BoardStatistics::reach(const Player& player, int* maxRent) {
  const int position = player.getBoardLocation();
  const SquareTable& table = board().squareTable();
  // The rents are whole: their sum is exact in integers.
  std::int64_t sum = 0;
  double prob = 0;
  int unowned = 0;
  int most = 0;
  // Tests as numbers, not branches: who holds the squares ahead follows no pattern a predictor
  // learns. (Adding 0.0 leaves a sum of rates as it is.)
  for (int d = 2; d <= 12; ++d) {
    const SquareState& square = table.at(position + d);
    const bool land = square.type() == ItemType::LAND;
    const bool owned = square.owner != nullptr;
    const bool pays = land & owned & (square.owner != &player) & !square.mortgaged;
    unowned += land & !owned;
    // Bare land is not remembered: only built estates make the distance count.
    myDiceCounts[static_cast<std::size_t>(d)] += pays & (square.level() != BuildingType::NONE);
    if constexpr (kSum) sum += pays ? square.rent : 0;
    prob += pays ? kRates[static_cast<std::size_t>(d)] : 0.0;
    if (maxRent) raiseMaxRent(most, d, square);
  }
  noOwnerLandCount += unowned;
  myProb = prob;
  if (maxRent) *maxRent = most;
  return static_cast<double>(sum);
}

double BoardStatistics::getSumRentByOneTour(const Player* player) const {
  return remember(player, PlayerFigures::SumRentByOneTour, &PlayerFigures::sumRentByOneTour, [&] {
    // Whole rents: an exact sum in integers.
    std::int64_t sum = 0;
    board().squareTable().forEachOwned([&sum, player](std::size_t, const SquareState& square) {
      // A number, not a branch: whose squares they are follows no pattern.
      const bool pays = (square.owner != player) & !square.mortgaged;
      sum += square.rent * static_cast<std::int64_t>(pays);
    });
    return static_cast<double>(sum);
  });
}

double BoardStatistics::getAvgRent4Dice(const Player& player) const {
  double sum = 0;
  const SquareTable& table = board().squareTable();
  for (int i = 2; i <= 12; ++i) {
    const SquareState& square = table.at(player.getBoardLocation() + i);
    // A square nobody else owns adds 0.0, which leaves the sum as it is.
    const bool asks = (square.owner != nullptr) & (square.owner != &player);
    sum += kRates[static_cast<std::size_t>(i - 1)] * (asks ? square.visitRent : 0);
  }
  return sum;
}

int BoardStatistics::calculateMaxRent(const Player& player) const {
  int result = 0;
  const SquareTable& table = board().squareTable();
  for (int d = 2; d <= 12; ++d) raiseMaxRent(result, d, table.at(player.getBoardLocation() + d));
  return result;
}

void BoardStatistics::raiseMaxRent(int& result, int distance, const SquareState& square) const {
  // Only the distances met matter: the running rent of the list walk never exceeds the
  // largest building rent among them. A built square's rent is its level's; the result starts
  // at 0, so a 0 leaves it.
  const bool met = myDiceCounts[static_cast<std::size_t>(distance)] != 0;
  result = std::max(result, met && square.level() != BuildingType::NONE ? square.rent : 0);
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
