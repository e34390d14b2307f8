#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bot/BoardMemo.h"
#include "bot/HoldingFigures.h"
#include "bot/OrderedMap.h"
#include "bot/PlayerFigures.h"
#include "model/IntMath.h"

namespace zk {

class Board;
class BoardItem;
class Game;
class Player;
class SquareTable;

// What the computer player reads off the board before it decides: rents within reach of a
// throw, complete groups, how an estate stands between a player and its opponents, the money
// a group still needs for buildings and what mortgaging could raise. Every query takes the
// player it reasons for. Only getSumRent and getDiceOfPlayer change anything: the figures
// below that the building plan reads afterwards.
class BoardStatistics {
 public:
  using Squares = PlayerFigures::Squares;
  using SquareValues = PlayerFigures::SquareValues;

  explicit BoardStatistics(Game& game);

  Game& game() const { return myGame; }
  Board& board() const { return **myBoard; }

  // The figures below that depend only on the board are kept until it changes; a list or map
  // handed out stays valid until then.
  // Asked tens of thousands of times a game, mostly while kept: inline, to the kept lists.
  const Squares& getLandItem4Player(const Player& player) const {
    return ownedFigures(player).landItems;
  }
  const Squares& getLands(const Player& player) const { return ownedFigures(player).lands; }
  int getCountLandItem4Player(const Player& player) const {
    return ownedFigures(player).countLandItems;
  }
  int getCountLandGrup4Player(const Player& player) const;
  int getLandNotOwner() const;
  const Squares& getNotInGroup(const Player& player) const;
  const std::vector<std::string>& getOwnerGroup4Player(const Player& player) const;
  int getAVMCount(const Player& player) const;
  // 0 … 9: AVM 8, BRIDGE 9; otherwise how the other squares of the group are held.
  int getItemType4Owner(const BoardItem& item, const Player& player) const;
  // False only where getItemType4Owner cannot be 2 (the square completes a group of the
  // player's), and far cheaper: a walk of the board asks it first.
  bool mayCompleteGroup(const BoardItem& item, const Player& player) const;
  // getItemType4Owner for one player over a walk of the board, its kept figures found once;
  // valid while the board stays the same.
  class ItemTypes {
   public:
    int of(const BoardItem& item) const;

   private:
    friend class BoardStatistics;
    ItemTypes(const BoardStatistics& stats, const Player& player, PlayerFigures& figures)
        : stats(stats), player(player), figures(figures) {}
    const BoardStatistics& stats;
    const Player& player;
    PlayerFigures& figures;
  };
  ItemTypes itemTypesFor(const Player& player) const;
  const OrderedMap<int, int>& getLandStatus4Player(const Player& player) const;
  const OrderedMap<std::string, int>& getLandStatusWCode4Player(const Player& player) const;
  const OrderedMap<std::string, int>& getHomeCounts(const Player& player) const;
  OrderedMap<const Player*, int> getPlayerAndPositions(const Player& player) const;

  static double getDiceRate(int dice);
  // The fixed landing weight of a distance 2 … 12 (0 outside).
  static double getLandingWeight(int distance);
  std::vector<OrderedMap<int, const Player*>> getDiceOfPlayer(const Player& player);
  OrderedMap<std::string, double> getDiceProbabilityByGroup(const Player& player);
  // getDiceProbabilityByGroup keyed by the codes of the board's squares, in a buffer that
  // stays valid until the next call.
  using GroupWeights = std::vector<std::pair<const std::string*, double>>;
  const GroupWeights& groupExposure(const Player& player);
  double getSumRent(const Player& player);
  // getSumRent and then calculateMaxRent, in one walk of the squares ahead.
  double getSumRent(const Player& player, int& maxRent);
  // What getSumRent leaves behind, for a caller that does not read the sum.
  void countReach(const Player& player);
  // No player (null) sums the rents of every owned square.
  double getSumRentByOneTour(const Player* player) const;
  double getAvgRent4Dice(const Player& player) const;
  int calculateMaxRent(const Player& player) const;

  // The digit of a one-digit group code ("0" … "9"), else -1: the figures below know the
  // groups by their digits, and a digit is quicker to look up than a text.
  static int groupDigit(const std::string& code) {
    return code.size() == 1 && code[0] >= '0' && code[0] <= '9' ? code[0] - '0' : -1;
  }
  // The groups "1" and "8" have two squares; the others three.
  static bool isTwoSquareGroup(const std::string& code) {
    const int digit = groupDigit(code);
    return digit == 1 || digit == 8;
  }
  // Inline: the budget asks these for every group before every throw.
  static int getBuildHouseValue(const std::string& groupCode) {
    static constexpr std::array<int, 10> kValues = {0,     5000,  5000,  10000, 10000,
                                                    15000, 15000, 20000, 20000, 0};
    return ofGroup(kValues, groupCode);
  }
  static int calculateMaxBudget4House(const std::string& groupCode, int homeCount) {
    const int full = isTwoSquareGroup(groupCode) ? 10 : 15;
    return mulInt(subInt(full, homeCount), getBuildHouseValue(groupCode));
  }
  static int calculateMinBudget4House(const std::string& groupCode, int homeCount) {
    // The buildings a group aims at; no other group has a target.
    static constexpr std::array<int, 10> kTargets = {0, 6, 9, 9, 9, 6, 6, 6, 4, 0};
    const int target = ofGroup(kTargets, groupCode);
    if (target == 0) return 0;
    return std::max(0, mulInt(subInt(target, homeCount), getBuildHouseValue(groupCode)));
  }
  int getPossibleBuildingCost4Player(const Player& player) const;

  int getMortgagePrice(const Player& player) const;
  const SquareValues& getMortgageAll(const Player& player) const;
  const SquareValues& getMortgageAllWHome(const Player& player) const;
  int getMortgagePriceNotInGroup(const Player& player) const;
  const SquareValues& getMortgageNotInGroup(const Player& player) const;
  int getMortgagePriceNotInGroupAVM(const Player& player) const;
  const SquareValues& getMortgageNotInGroupAVM(const Player& player) const;

  // The board's kept list of the group (Board::groupItems), without a copy.
  const std::optional<Squares>& groupItems(const std::string& groupCode) const;

  // Not bankrupt and not the player.
  std::vector<const Player*> opponents(const Player& player) const;
  // The distance 2 … 12 of a throw from the position to the square; 0 when none reaches it.
  static int distanceTo(int position, const BoardItem& square);
  // The same for a square at a board order.
  static int distanceTo(int position, int order);
  // The rent a square asks at its building level; bare land doubled for a whole group.
  static int currentRent(const BoardItem& item);

  // How often getSumRent has met an opponent's built estate at each distance 2 … 12, over the
  // whole game and all computer players. The decisions read only which distances occurred and
  // whether 6, 7 or 8 did, so counts serve where a list would grow without end in a long game.
  // Inline: the building budget asks it three times per budget.
  std::int64_t diceSeen(int distance) const {
    if (distance < 0 || distance >= static_cast<int>(myDiceCounts.size())) return 0;
    return myDiceCounts[static_cast<std::size_t>(distance)];
  }
  std::int64_t diceSeen678() const { return diceSeen(6) + diceSeen(7) + diceSeen(8); }

  // Statistics of the last calls, read by the building plan.
  int noOwnerLandCount = 0;
  double probability = 0;
  std::vector<int> otherPlayerDiceList;
  double myProb = 0;

  // As fresh for a new game on the same Game: the counts and the last calls' figures start
  // again. The kept figures need no reset, as a new game moves the board's versions on.
  void reset() {
    myDiceCounts.fill(0);
    noOwnerLandCount = 0;
    probability = 0;
    otherPlayerDiceList.clear();
    myProb = 0;
    myExposure.clear();
  }

 private:
  // The figures of a player (none for the whole board) on the board as it stands. Every
  // query starts here, so the figures at hand are found inline; findFigures does the rest.
  PlayerFigures& figuresOf(const Player* player) const {
    if (PlayerFigures* kept = myFigures.kept(**myBoard, player)) return *kept;
    return findFigures(player);
  }
  PlayerFigures& findFigures(const Player* player) const;
  // The figures with the player's squares, those outside its complete groups, its land count
  // and its complete groups worked out (always together); the walk of the board is out of line.
  PlayerFigures& ownedFigures(const Player& player) const {
    PlayerFigures& figures = figuresOf(&player);
    if (!figures.has(PlayerFigures::Lands)) workOutOwned(figures, player);
    return figures;
  }
  void workOutOwned(PlayerFigures& figures, const Player& player) const;
  // The player's holding figures on the board as it stands: asked before every throw, so the
  // figures at hand are found inline, as by figuresOf.
  HoldingFigures& holdingsOf(const Player& player) const {
    if (HoldingFigures* kept = myHoldings.kept(**myBoard, &player)) return *kept;
    return findHoldings(player);
  }
  HoldingFigures& findHoldings(const Player& player) const;
  // The places of the player's squares in the square table (PlayerFigures::places).
  std::uint64_t placesOf(const Player& player) const { return ownedFigures(player).places; }
  // The lands of groupExposure (HoldingFigures::lands).
  const HoldingFigures& exposureLands(const Player& player) const;
  // Its figures worked out again from the lands, out of line: most asks find them as they were.
  void workOutExposureLands(HoldingFigures& kept, const Squares& lands) const;
  // The largest building rent (raiseMaxRent) of the squares at the distances in `built`
  // (SquareTable::ahead bits of built squares) from the position.
  int maxRentAhead(const SquareTable& table, int position, std::uint64_t built) const;
  // Each group the player holds whole with the board's list of it, in board order: kept with
  // ownership, so that the figures of buildings walk only these groups.
  const PlayerFigures::GroupLists& ownerGroupLists(const Player& player) const;
  template <typename T, typename Compute>
  const T& remember(const Player* player, PlayerFigures::Figure figure, T PlayerFigures::*slot,
                    Compute compute) const;
  template <typename T, typename Fill>
  const T& refill(const Player* player, PlayerFigures::Figure figure, T PlayerFigures::*slot,
                  Fill fill) const;
  int itemTypeOf(const BoardItem& item, const Player& player) const;
  // The first land of each run of one group's lands, in board order: kept with ownership, so
  // that the groups a player holds whole are found without a walk of the whole board.
  const Squares& groupStarts() const;
  // The code of each group the player holds whole, in board order, read off the first land of
  // each run of a group.
  template <typename Visit>
  void forEachOwnerGroup(const Player& player, Visit visit) const;
  // The walk of getSumRent, its sum worked out only with kSum; with `maxRent`, calculateMaxRent
  // too, each distance read after the walk has counted it.
  template <bool kSum>
  double reach(const Player& player, int* maxRent);
  // A figure of the groups "1" … "8" by the group's digit; 0 for any other code.
  static int ofGroup(const std::array<int, 10>& figures, const std::string& code) {
    const int digit = groupDigit(code);
    return digit < 0 ? 0 : figures[static_cast<std::size_t>(digit)];
  }
  // calculateMaxRent's step: the rent of a built square at a distance met before
  // (distance 2 … 12).
  void raiseMaxRent(int& result, int distance, int built) const;

  Game& myGame;
  // The game's board, read inline by board() and figuresOf (Game is only declared here).
  Board* const* myBoard;
  std::array<std::int64_t, 13> myDiceCounts{};
  BoardMemo<PlayerFigures> myFigures;
  BoardMemo<HoldingFigures> myHoldings;
  GroupWeights myExposure;
  // The slot of each entry of myExposure.
  std::vector<int> myExposureSlots;
};

}  // namespace zk
