#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "model/BoardItem.h"

namespace zk {

// A group's squares by ascending building count with the fixed compare-and-swap sequence of
// the small sort: (first, second) for two squares; (first, second), (first, third), (second,
// third) for three. It differs from a stable sort on some ties, and plans depend on it.
inline void sortByBuildings(std::vector<BoardItem*>& squares) {
  auto swapIfMore = [&squares](std::size_t a, std::size_t b) {
    if (squares[a]->getBuildingCount() > squares[b]->getBuildingCount()) {
      std::swap(squares[a], squares[b]);
    }
  };
  if (squares.size() == 2) {
    swapIfMore(0, 1);
  } else if (squares.size() == 3) {
    swapIfMore(0, 1);
    swapIfMore(0, 2);
    swapIfMore(1, 2);
  } else {
    std::stable_sort(squares.begin(), squares.end(), [](const BoardItem* a, const BoardItem* b) {
      return a->getBuildingCount() < b->getBuildingCount();
    });
  }
}

}  // namespace zk
