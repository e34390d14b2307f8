#pragma once
#include <string>
#include <vector>

namespace zk {

class Board;
class BoardItem;

// The orders in which the computer player looks at estates it wants: the group with the
// lowest three-house break-even factor first (sortItem's "BreakEven"), the dearest first, or
// the best building cost rate first. Each is a strict weak order for a stable sort.
struct PriceComparator {
  bool operator()(const BoardItem* a, const BoardItem* b) const;
};

struct CostRateComparator {
  const Board& board;
  bool operator()(const BoardItem* a, const BoardItem* b) const;
};

// Sorts in place, stably: "BreakEven", "Price" or "CostRate"; any other kind leaves the order.
void sortItem(std::vector<BoardItem*>& list, const Board& board, const std::string& sortType);

}  // namespace zk
