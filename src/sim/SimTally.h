#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sim/SimRunner.h"

namespace zk {

// The summary of games counted one at a time and in any order, without keeping the games:
// counts and sums, and the failures by game number, so that tallies of several threads merge
// into the summary one thread gives.
class SimTally {
 public:
  void add(const GameResult& result, int game);
  void merge(const SimTally& other);
  SimSummary summary(double seconds) const;

 private:
  SimSummary counts_;
  std::uint64_t throws_ = 0;
  std::vector<std::pair<int, std::string>> failures_;
};

}  // namespace zk
