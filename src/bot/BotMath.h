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

// The order of TuvrikUtils::sortPairsByValue (ascending `.second`, ties in their order, NaN
// last) by insertion: the lists are a few groups long and sorted before every throw, and
// std::stable_sort asks for a buffer each time.
template <typename Pairs>
void sortByValueInPlace(Pairs& pairs) {
  auto less = [](const auto& a, const auto& b) {
    if (std::isnan(a.second)) return false;
    return std::isnan(b.second) || a.second < b.second;
  };
  for (std::size_t i = 1; i < pairs.size(); ++i) {
    auto moving = std::move(pairs[i]);
    std::size_t at = i;
    for (; at > 0 && less(moving, pairs[at - 1]); --at) pairs[at] = std::move(pairs[at - 1]);
    pairs[at] = std::move(moving);
  }
}

}  // namespace zk::botmath
