#include "model/TuvrikUtils.h"

#include <algorithm>
#include <cmath>

#include "model/NumberText.h"

namespace zk {

OrderedValueMap TuvrikUtils::sortByValue(const OrderedValueMap& map) {
  OrderedValueMap sorted = map;
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    // NaN would break the ordering the sort relies on.
    if (std::isnan(a.second)) return false;
    return std::isnan(b.second) || a.second < b.second;
  });
  return sorted;
}

int TuvrikUtils::CountOccurenceOfValue(const std::vector<int>& list, int valueToFind) {
  return static_cast<int>(std::count(list.begin(), list.end(), valueToFind));
}

bool TuvrikUtils::IsNumeric(const std::string& Expression) {
  return parseDecimal(Expression).has_value();
}

}  // namespace zk
