#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zk {

// The payment plan's choice of mortgages: among the candidate sets of values (each value
// alone, then every earlier candidate with it added, value by value), the first that covers
// the amount, replaced by a later one only when that has no more values and strictly less
// excess. The candidates in that order are the binary numbers 1 … 2^k − 1 with bit i standing
// for value i, so for more than a few values the choice is found by searching for each next
// replacement directly instead of forming 2^k − 1 sets.
class MortgageChoice {
 public:
  // Bit i stands for value i.
  using Mask = std::uint64_t;

  // The chosen values as a mask; 0 when nothing covers (or for 64 values or more).
  static Mask chooseMask(const int* values, std::size_t count, int amount);
  // The positions of the chosen values in their order (ascending); empty when nothing covers.
  static std::vector<int> choose(const std::vector<int>& values, int amount);
};

}  // namespace zk
