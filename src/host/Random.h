#pragma once
#include <cstdint>

namespace zk {

// The game's only source of chance. Our own generator and our own unbiased range draw,
// so a seed yields the same draws with every compiler and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }
  // An integer in [low, high); low when the range is empty.
  int range(int low, int high);
  std::uint32_t next32();
  std::uint64_t draws() const { return draws_; }

 private:
  std::uint64_t seed_ = 0;
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
  std::uint64_t draws_ = 0;
};

}  // namespace zk
