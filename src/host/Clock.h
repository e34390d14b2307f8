#pragma once
#include <cstdint>

namespace zk {

// Virtual time: the front-end advances it by real frame time, headless runs by whatever
// step they like.
class Clock {
 public:
  double now() const { return now_; }
  std::uint64_t frame() const { return frame_; }
  double lastDelta() const { return lastDelta_; }
  void advance(double dt) {
    now_ += dt;
    lastDelta_ = dt;
    ++frame_;
  }

 private:
  double now_ = 0;
  double lastDelta_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace zk
