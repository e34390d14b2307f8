#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zk {

class Player;

// What the walks of the squares ahead of a throw read of one player's holdings, before every
// throw: compact, so that the walks read no square. Worked out from who owns what, the lands,
// the board orders and the squares' group codes, which only a change of ownership or of the
// groups moves (board orders are set before a square joins its board), so kept with ownership.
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
    if (owners) placesKnown = landsKnown = false;
  }

  const Player* player;
  bool placesKnown = false;
  bool landsKnown = false;
  // A bit per place 0 … 39 of the square table where the player owns the square.
  std::uint64_t places = 0;
  // The player's lands in its complete groups, in their order.
  std::vector<Land> lands;
  // One code of each slot, by slot.
  std::vector<const std::string*> slotCodes;
};

}  // namespace zk
