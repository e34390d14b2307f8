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

// The orders by name, read once by a caller that sorts often: the name is a text only at the
// edges.
enum class SortOrder { BreakEven, Price, CostRate, Unsorted };
SortOrder sortOrderOf(const std::string& sortType);

// Sorts in place, stably: "BreakEven", "Price" or "CostRate"; any other kind leaves the order.
void sortItem(std::vector<BoardItem*>& list, const Board& board, const std::string& sortType);
void sortItem(std::vector<BoardItem*>& list, const Board& board, SortOrder order);

}  // namespace zk
