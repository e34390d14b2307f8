#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bot/OrderedMap.h"

namespace zk {

class BoardItem;
class Player;

// What the board statistics have worked out for one player on one state of the board. A
// decision asks the same few figures dozens of times while the board stands still; each is
// computed on its first question and kept until the board changes, or, for those that read
// only who owns what, until ownership changes.
struct PlayerFigures {
  using Squares = std::vector<BoardItem*>;
  using SquareValues = OrderedMap<BoardItem*, int>;
  // A group's code and the board's list of its squares (none for a code without one).
  using GroupLists = std::vector<std::pair<const std::string*, const std::optional<Squares>*>>;

  enum Figure : std::uint32_t {
    LandItems,
    // With the player's squares outside its complete groups.
    Lands,
    OwnerGroups,
    OwnerGroupLists,
    CountLandItems,
    CountLandGroups,
    AvmCount,
    SumRentByOneTour,
    PossibleBuildingCost,
    MortgageAll,
    MortgageAllWHome,
    MortgageNotInGroup,
    MortgageNotInGroupAVM,
    MortgagePrice,
    MortgagePriceNotInGroup,
    MortgagePriceNotInGroupAVM,
    LandStatus,
    LandStatusWCode,
    HomeCounts,
    LandNotOwner,
    GroupStarts,
  };

  explicit PlayerFigures(const Player* owner) : player(owner) {}

  bool has(Figure figure) const { return (known >> figure) & 1U; }
  void mark(Figure figure) { known |= 1U << figure; }
  // The board changed: the figures are asked anew (with `owners`, those of ownership alone
  // too); the buffers are kept for reuse.
  void forget(bool owners) {
    if (!owners) {
      known &= kOwnershipOnly;
      return;
    }
    known = 0;
    itemTypes.assign(itemTypes.size(), kUnknownType);
  }

  // The figures read off owners, squares' kinds and groups alone (as are itemTypes): no
  // building, mortgage, price or rent.
  static constexpr std::uint32_t kOwnershipOnly =
      1U << LandItems | 1U << Lands | 1U << OwnerGroups | 1U << OwnerGroupLists |
      1U << CountLandItems | 1U << CountLandGroups | 1U << AvmCount | 1U << LandStatus |
      1U << LandStatusWCode | 1U << LandNotOwner | 1U << GroupStarts;

  static constexpr std::int8_t kUnknownType = -1;

  const Player* player;
  std::uint32_t known = 0;
  Squares landItems;
  // A bit per place 0 … 39 of the square table where the player owns the square, worked out
  // with landItems.
  std::uint64_t places = 0;
  Squares lands;
  Squares notInGroup;
  std::vector<std::string> ownerGroups;
  GroupLists ownerGroupLists;
  int countLandItems = 0;
  int countLandGroups = 0;
  int avmCount = 0;
  double sumRentByOneTour = 0;
  int possibleBuildingCost = 0;
  SquareValues mortgageAll;
  SquareValues mortgageAllWHome;
  SquareValues mortgageNotInGroup;
  SquareValues mortgageNotInGroupAVM;
  int mortgagePrice = 0;
  int mortgagePriceNotInGroup = 0;
  int mortgagePriceNotInGroupAVM = 0;
  OrderedMap<int, int> landStatus;
  OrderedMap<std::string, int> landStatusWCode;
  OrderedMap<std::string, int> homeCounts;
  // Of the whole board, kept with no player: the count of unowned land.
  int landNotOwner = 0;
  // Of the whole board: the first land of each run of one group's lands, in board order.
  Squares groupStarts;
  // getItemType4Owner of each square, by its place on the board.
  std::vector<std::int8_t> itemTypes;
};

}  // namespace zk
