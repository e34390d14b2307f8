/*
 * Sorts a copy of a map by value, counts matches in a list, and calls a text numeric when
 * parseDecimal gets a number from it.
 */
#include "model/TuvrikUtils.h"

#include <algorithm>
#include <cmath>

#include "model/NumberText.h"

namespace zk {

OrderedValueMap TuvrikUtils::sortByValue(const OrderedValueMap& map) {
  OrderedValueMap sorted = map;
  sortPairsByValue(sorted);
  return sorted;
}

int TuvrikUtils::CountOccurenceOfValue(const std::vector<int>& list, int valueToFind) {
  return static_cast<int>(std::count(list.begin(), list.end(), valueToFind));
}

bool TuvrikUtils::IsNumeric(const std::string& Expression) {
  return parseDecimal(Expression).has_value();
}

}  // namespace zk
