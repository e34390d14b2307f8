/*
 * Keeps every frame time and works out percentiles from a sorted copy when asked.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zk {

double FrameStats::percentile(double p) const {
  if (samples_.empty()) return 0;
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  // With 4 samples the 50th percentile has rank ceil(2) = 2, index 1; p = 0 gives rank 0 and takes
  // the smallest.
  const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * sorted.size());
  const std::size_t index = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

std::string FrameStats::report() const {
  char line[200];
  std::snprintf(line, sizeof line,
                "frames %zu  frame time ms: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n",
                samples_.size(), percentile(50), percentile(90), percentile(99), percentile(100));
  return line;
}

}  // namespace zk
