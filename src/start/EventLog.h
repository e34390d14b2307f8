#pragma once
#include <string>
#include <vector>

namespace zk {

// One line per move, payment and change of ownership: what a replay of a game is compared by.
class EventLog {
 public:
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }
  void add(std::string line) {
    if (enabled_) lines_.push_back(std::move(line));
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  bool enabled_ = false;
  std::vector<std::string> lines_;
};

}  // namespace zk
