#include "Random.h"

namespace zk {

void Random::reseed(std::uint64_t seed) {
  seed_ = seed;
  state_ = 0;
  inc_ = (kStream << 1u) | 1u;
  next32();
  state_ += seed;
  next32();
  draws_ = 0;
}

}  // namespace zk
