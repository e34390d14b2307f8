#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zk {

class BoardItem;
class Player;

// What the walk of group exposure reads of one player's holdings, before every throw: compact,
// so that the walk reads no square. Worked out from the lands, the board orders and the
// squares' group codes, which only a change of ownership or of the groups moves (board orders
// are set before a square joins its board), so kept with ownership.
struct HoldingFigures {
  // A throw reaches a land at its board order (near) or, from a square past it, at its order
  // past the end of the board (wrap): for each, the group code of the square landed on, or
  // none, and a slot shared by every equal code.
  struct Land {
    int order = 0;
    int nearSlot = -1;
    int wrapSlot = -1;
    const std::string* nearCode = nullptr;
    const std::string* wrapCode = nullptr;
  };

  explicit HoldingFigures(const Player* owner) : player(owner) {}
  void forget(bool owners) {
    if (owners) landsKnown = false;
  }

  const Player* player;
  bool landsKnown = false;
  // The player's lands in its complete groups, in their order.
  std::vector<Land> lands;
  // The lands (PlayerFigures::lands) and the board's regroupedAt they were worked out from:
  // the same lands on the same groups give the same figures.
  std::vector<BoardItem*> landsFrom;
  std::uint64_t landsRegroupedAt = 0;
  // One code of each slot, by slot.
  std::vector<const std::string*> slotCodes;
};

}  // namespace zk
