#pragma once
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace zk::botmath {

// Double to int truncating toward zero. A ratio that came out as 0/0 or x/0 (NaN or
// infinity), or a figure beyond int, must not decide anything: it reads as 0.
inline int toInt(double value) {
  if (!std::isfinite(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max()) ||
      value <= static_cast<double>(std::numeric_limits<int>::min())) {
    return 0;
  }
  return static_cast<int>(value);
}

// a / b, with a zero divisor or a result that is not a finite number giving 0.
inline double ratio(double a, double b) {
  if (b == 0) return 0;
  double result = a / b;
  return std::isfinite(result) ? result : 0;
}

// A stable insertion sort: the computer player's lists hold a board's estates at most, where
// it is as quick as a merge sort and, unlike std::stable_sort, asks for no buffer.
template <typename List, typename Less>
void insertionSort(List& list, Less less) {
  for (std::size_t i = 1; i < list.size(); ++i) {
    auto moved = std::move(list[i]);
    std::size_t at = i;
    for (; at > 0 && less(moved, list[at - 1]); --at) list[at] = std::move(list[at - 1]);
    list[at] = std::move(moved);
  }
}

// The order of TuvrikUtils::sortPairsByValue (ascending `.second`, ties in their order, NaN
// last) in place: the lists are a few groups long and sorted before every throw.
template <typename Pairs>
void sortByValueInPlace(Pairs& pairs) {
  insertionSort(pairs, [](const auto& a, const auto& b) {
    if (std::isnan(a.second)) return false;
    return std::isnan(b.second) || a.second < b.second;
  });
}

}  // namespace zk::botmath
