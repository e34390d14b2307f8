/*
 * Seeds the generator, zeroing the count last because seeding itself draws.
 */
#include "Random.h"

namespace zk {

void Random::reseed(std::uint64_t seed) {
  seed_ = seed;
  state_ = 0;
  next32();
  state_ += seed;
  next32();
  draws_ = 0;
}

}  // namespace zk
