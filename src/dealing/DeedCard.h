#pragma once

namespace zk {

class BoardItem;
class TurnEngine;

// Fills the title deed card of an estate: colour band and name, the rent table, building
// costs and mortgage. Lands list their rent by building; malls by the number of malls owned;
// bridges the multiplier of the dice total.
class DeedCard {
 public:
  explicit DeedCard(TurnEngine& engine) : e(engine) {}
  void fill(const BoardItem& item);

 private:
  TurnEngine& e;
};

}  // namespace zk
