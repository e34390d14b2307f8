#pragma once

namespace zk {

class BoardItem;

// What the turn asks of property dealing (the deed card and its actions, the auction),
// which builds on the turn and so is handed in when the scene is wired.
class DealingHooks {
 public:
  virtual ~DealingHooks() = default;
  // Opens the deed card of a square landed on (move true) or touched (move false).
  virtual void drawAlertDialog(BoardItem& item, bool move) = 0;
  virtual void showDeed(int boardItemNo) = 0;
  // Hands an estate nobody bought to the auction.
  virtual void prepare4Auction(BoardItem& item) = 0;
};

}  // namespace zk
