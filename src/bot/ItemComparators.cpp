#include "bot/ItemComparators.h"

#include <algorithm>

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

bool BreakEvenComparator::operator()(const BoardItem* a, const BoardItem* b) const {
  return board.getBreakEvenFactor(a->getGroupCode(), RentalType::THREEHOUSES) <
         board.getBreakEvenFactor(b->getGroupCode(), RentalType::THREEHOUSES);
}

bool PriceComparator::operator()(const BoardItem* a, const BoardItem* b) const {
  return a->getPrice() > b->getPrice();
}

bool CostRateComparator::operator()(const BoardItem* a, const BoardItem* b) const {
  return buildCostRate(board, *a) > buildCostRate(board, *b);
}

void sortItem(std::vector<BoardItem*>& list, const Board& board, const std::string& sortType) {
  if (sortType == "BreakEven") {
    std::stable_sort(list.begin(), list.end(), BreakEvenComparator{board});
  } else if (sortType == "Price") {
    std::stable_sort(list.begin(), list.end(), PriceComparator{});
  } else if (sortType == "CostRate") {
    std::stable_sort(list.begin(), list.end(), CostRateComparator{board});
  }
}

}  // namespace zk
