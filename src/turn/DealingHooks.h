#pragma once

namespace zk {

class BoardItem;

// What the turn hands to property dealing, which builds on the turn: an estate nobody buys
// goes to auction.
class DealingHooks {
 public:
  virtual ~DealingHooks() = default;
  virtual void prepare4Auction(BoardItem& item) = 0;
};

}  // namespace zk
