#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace zk {

// A map text -> double that keeps its entries in insertion order: the computer player's
// decisions take the first or last entry, so the order is part of the behaviour.
using OrderedValueMap = std::vector<std::pair<std::string, double>>;

// Small helpers shared by the rules and the computer player.
class TuvrikUtils {
 public:
  // A new map ordered by ascending value; equal values keep their order (a value that is not
  // a number sorts last).
  static OrderedValueMap sortByValue(const OrderedValueMap& map);
  // The same order in place, for any list of (key, number) pairs.
  template <typename Pairs>
  static void sortPairsByValue(Pairs& pairs) {
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
      // NaN would break the ordering the sort relies on.
      if (std::isnan(a.second)) return false;
      return std::isnan(b.second) || a.second < b.second;
    });
  }
  static int CountOccurenceOfValue(const std::vector<int>& list, int valueToFind);
  // True for a text that reads as a decimal number ("." as the mark, spaces around allowed).
  static bool IsNumeric(const std::string& Expression);
  // Numbers and bools are numeric.
  template <typename T>
  requires std::is_arithmetic_v<T>
  static bool IsNumeric(T) { return true; }
  // The elements from position offset on, followed by the first offset elements; an offset
  // below 0 or above the count leaves the order unchanged.
  template <typename T>
  static std::vector<T> Rotate(const std::vector<T>& list, int offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) > list.size()) return list;
    std::vector<T> rotated(list.begin() + offset, list.end());
    rotated.insert(rotated.end(), list.begin(), list.begin() + offset);
    return rotated;
  }
};

}  // namespace zk
