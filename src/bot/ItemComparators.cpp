#include "bot/ItemComparators.h"

#include <utility>

#include "bot/BotMath.h"
#include "model/Board.h"
#include "model/BoardItem.h"

namespace zk {

namespace {

double buildCostRate(const Board& board, const BoardItem& item) {
  const int squares = item.getRelatedItems() ? static_cast<int>(item.getRelatedItems()->size()) : 0;
  const BuildingType level =
      BoardItem::getBuildingType4Count(item.getBuildingCost() / (squares + 1));
  return board.getBuildCostRate(item.getGroupCode(), level);
}

}  // namespace

bool PriceComparator::operator()(const BoardItem* a, const BoardItem* b) const {
  return a->getPrice() > b->getPrice();
}

bool CostRateComparator::operator()(const BoardItem* a, const BoardItem* b) const {
  return buildCostRate(board, *a) > buildCostRate(board, *b);
}

namespace {

// A stable sort by a key worked out once per square: the order the comparator on the same key
// gives, without looking the key up again at every comparison. The keyed copy lives on in its
// buffer for the next sort.
template <typename Key>
void stableSortByKey(std::vector<BoardItem*>& list, Key key) {
  thread_local std::vector<std::pair<double, BoardItem*>> keyed;
  keyed.clear();
  for (BoardItem* item : list) keyed.emplace_back(key(*item), item);
  botmath::insertionSort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

}  // namespace

SortOrder sortOrderOf(const std::string& sortType) {
  if (sortType == "BreakEven") return SortOrder::BreakEven;
  if (sortType == "Price") return SortOrder::Price;
  if (sortType == "CostRate") return SortOrder::CostRate;
  return SortOrder::Unsorted;
}

void sortItem(std::vector<BoardItem*>& list, const Board& board, const std::string& sortType) {
  sortItem(list, board, sortOrderOf(sortType));
}

void sortItem(std::vector<BoardItem*>& list, const Board& board, SortOrder order) {
  // Nothing to order, and no key worth looking up.
  if (list.size() < 2) return;
  switch (order) {
    case SortOrder::BreakEven:
      stableSortByKey(list, [&board](const BoardItem& item) {
        return board.getBreakEvenFactor(item.getGroupCode(), RentalType::THREEHOUSES);
      });
      break;
    case SortOrder::Price:
      botmath::insertionSort(list, PriceComparator{});
      break;
    case SortOrder::CostRate:
      botmath::insertionSort(list, CostRateComparator{board});
      break;
    case SortOrder::Unsorted:
      break;
  }
}

}  // namespace zk
