#pragma once
#include <string>
#include <vector>

namespace zk {

// Frame times in milliseconds, and their percentiles for --stats.
class FrameStats {
 public:
  void add(double milliseconds) { samples_.push_back(milliseconds); }
  std::size_t count() const { return samples_.size(); }
  // The p-th percentile (0 … 100), nearest rank; 0 without samples.
  double percentile(double p) const;
  std::string report() const;

 private:
  std::vector<double> samples_;
};

}  // namespace zk
