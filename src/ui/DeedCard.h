#pragma once

namespace zk {

class BoardItem;
class GamePresenter;

// Fills the title deed card of an estate: colour band and name, the rent table, building
// costs and mortgage. Lands list their rent by building; malls by the number of malls owned;
// bridges the multiplier of the dice total.
class DeedCard {
 public:
  explicit DeedCard(GamePresenter& presenter) : e(presenter) {}
  void fill(const BoardItem& item);

 private:
  GamePresenter& e;
};

}  // namespace zk
