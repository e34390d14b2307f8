#include "bot/BoardStatistics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "bot/SameCode.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "model/SquareTable.h"
#include "start/Game.h"

// The board statistics of the squares a throw reaches: the rents ahead of the player, the
// groups its opponents may land on, the chances of the distances.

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

}  // namespace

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
  return distanceTo(position, square.getBoardOrder());
}

int BoardStatistics::distanceTo(int position, int order) {
  // The one distance 2 … 12 (if any) whose target, wrapped once past 39, is the square: the
  // order itself reached without passing 39, or the order past 39 reached from behind.
  // (Asked for every land and opponent before every throw: no branch on the distance.)
  const int near = order - position;
  const int wrap = order + 40 - position;
  const bool nearHits = (near >= 2) & (near <= 12) & (order <= 39);
  const bool wrapHits = (wrap >= 2) & (wrap <= 12) & (order >= 0);
  return nearHits ? near : wrapHits ? wrap : 0;
}

OrderedMap<std::string, double> BoardStatistics::getDiceProbabilityByGroup(const Player& player) {
  OrderedMap<std::string, double> weights;
  for (const auto& [code, weight] : groupExposure(player)) weights.set(*code, weight);
  return weights;
}

HoldingFigures& BoardStatistics::findHoldings(const Player& player) const {
  return myHoldings.of(board(), &player, myGame.players.size());
}

const HoldingFigures& BoardStatistics::exposureLands(const Player& player) const {
  HoldingFigures& kept = holdingsOf(player);
  if (kept.landsKnown) return kept;
  // Most changes of ownership leave the player's complete groups as they were: the lands are
  // worked out again only when they or the groups changed.
  const Squares& lands = getLands(player);
  kept.landsKnown = true;
  if (kept.landsRegroupedAt != board().regroupedAt() || kept.landsFrom != lands) [[unlikely]]
    workOutExposureLands(kept, lands);
  return kept;
}

void BoardStatistics::workOutExposureLands(HoldingFigures& kept, const Squares& lands) const {
  kept.landsRegroupedAt = board().regroupedAt();
  kept.landsFrom = lands;
  kept.lands.clear();
  kept.slotCodes.clear();
  auto slotOf = [&kept](const BoardItem* landed) {
    if (!landed) return -1;
    const std::string& code = landed->getGroupCode();
    const auto at =
        std::find_if(kept.slotCodes.begin(), kept.slotCodes.end(),
                     [&code](const std::string* seen) { return sameCode(*seen, code); });
    const auto slot = static_cast<int>(at - kept.slotCodes.begin());
    if (at == kept.slotCodes.end()) kept.slotCodes.push_back(&code);
    return slot;
  };
  auto codeOf = [](const BoardItem* landed) { return landed ? &landed->getGroupCode() : nullptr; };
  for (const BoardItem* square : lands) {
    HoldingFigures::Land land;
    land.order = square->getBoardOrder();
    // The squares ahead(position, d) finds for the two distances distanceTo may give; an order
    // past the board has no square at either.
    const BoardItem* near = board().getItem(land.order);
    const BoardItem* wrap =
        land.order < Board::kSquares ? board().getItem(land.order + Board::kSquares) : nullptr;
    land.nearSlot = slotOf(near);
    land.nearCode = codeOf(near);
    land.wrapSlot = slotOf(wrap);
    land.wrapCode = codeOf(wrap);
    kept.lands.push_back(land);
  }
}

const BoardStatistics::GroupWeights& BoardStatistics::groupExposure(const Player& player) {
  // getDiceOfPlayer's walk without its lists: a distance occurs at most once per opponent.
  otherPlayerDiceList.clear();
  myExposure.clear();
  myExposureSlots.clear();
  const HoldingFigures& kept = exposureLands(player);
  if (kept.lands.empty()) return myExposure;
  for (const auto& other : myGame.players) {
    if (other.get() == &player || other->isBankrupt()) continue;
    const int position = other->getBoardLocation();
    for (const HoldingFigures::Land& land : kept.lands) {
      const int d = distanceTo(position, land.order);
      if (d == 0) continue;
      otherPlayerDiceList.push_back(d);
      // The square landed on lies at position + d: the land's order, or its order past the end.
      const bool near = d == land.order - position;
      const int slot = near ? land.nearSlot : land.wrapSlot;
      if (slot < 0) continue;
      // Equal codes share a slot: an entry is found by its slot instead of its code.
      auto at = std::find(myExposureSlots.begin(), myExposureSlots.end(), slot);
      const auto index = static_cast<std::size_t>(at - myExposureSlots.begin());
      if (at == myExposureSlots.end()) {
        myExposureSlots.push_back(slot);
        myExposure.emplace_back(near ? land.nearCode : land.wrapCode, 0.0);
      }
      myExposure[index].second += getLandingWeight(d);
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
  const SquareTable::PlaceBits& bits = table.placeBits();
  auto ahead = [position](std::uint64_t places) { return SquareTable::ahead(places, position); };
  const std::uint64_t land = ahead(bits.land);
  const std::uint64_t owned = ahead(bits.owned);
  const std::uint64_t built = ahead(bits.built);
  // Another's land, not mortgaged.
  const std::uint64_t pays = land & owned & ~ahead(placesOf(player)) & ~ahead(bits.mortgaged);
  // Counted bit by bit: without a target machine std::popcount is a library call, dearer for
  // the few bits of eleven distances.
  for (std::uint64_t left = land & ~owned; left != 0; left &= left - 1) ++noOwnerLandCount;
  // The rents are whole: their sum is exact in integers. The rates are added in the order of
  // the distances, as a walk of every distance adding 0.0 for the others would.
  std::int64_t sum = 0;
  double prob = 0;
  for (std::uint64_t left = pays; left != 0; left &= left - 1) {
    const int d = std::countr_zero(left);
    if constexpr (kSum) sum += table.at(position + d).rent;
    prob += kRates[static_cast<std::size_t>(d)];
  }
  // Bare land is not remembered: only built estates make the distance count.
  for (std::uint64_t left = pays & built; left != 0; left &= left - 1)
    ++myDiceCounts[static_cast<std::size_t>(std::countr_zero(left))];
  myProb = prob;
  if (maxRent) *maxRent = maxRentAhead(table, position, built);
  return static_cast<double>(sum);
}

double BoardStatistics::getAvgRent4Dice(const Player& player) const {
  const int position = player.getBoardLocation();
  const SquareTable& table = board().squareTable();
  // The squares somebody else owns, in the order of the distances: the others would add 0.0,
  // which leaves the sum as it is.
  const std::uint64_t asks = SquareTable::ahead(table.placeBits().owned, position) &
                             ~SquareTable::ahead(placesOf(player), position);
  double sum = 0;
  for (std::uint64_t left = asks; left != 0; left &= left - 1) {
    const int i = std::countr_zero(left);
    sum += kRates[static_cast<std::size_t>(i - 1)] * table.at(position + i).visitRent;
  }
  return sum;
}

int BoardStatistics::calculateMaxRent(const Player& player) const {
  const int position = player.getBoardLocation();
  const SquareTable& table = board().squareTable();
  return maxRentAhead(table, position, SquareTable::ahead(table.placeBits().built, position));
}

int BoardStatistics::maxRentAhead(const SquareTable& table, int position,
                                  std::uint64_t built) const {
  // Bare squares would raise the result by 0, which leaves it.
  int result = 0;
  for (std::uint64_t left = built; left != 0; left &= left - 1) {
    const int d = std::countr_zero(left);
    raiseMaxRent(result, d, table.at(position + d).rent);
  }
  return result;
}

void BoardStatistics::raiseMaxRent(int& result, int distance, int built) const {
  // Only the distances met matter: the running rent of the list walk never exceeds the
  // largest building rent among them. The result starts at 0, so a 0 leaves it.
  const bool met = myDiceCounts[static_cast<std::size_t>(distance)] != 0;
  result = std::max(result, met ? built : 0);
}

}  // namespace zk
