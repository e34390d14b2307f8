#include "Random.h"

namespace zk {

namespace {
// PCG32 (O'Neill's XSH-RR 64/32) with a fixed stream, so a seed alone fixes every draw.
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kStream = 54;
}  // namespace

void Random::reseed(std::uint64_t seed) {
  seed_ = seed;
  state_ = 0;
  inc_ = (kStream << 1u) | 1u;
  next32();
  state_ += seed;
  next32();
  draws_ = 0;
}

std::uint32_t Random::next32() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + inc_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  ++draws_;
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int low, int high) {
  if (high <= low) return low;
  // Lemire's multiply-and-reject: unbiased, and the same draws on every platform.
  const auto span =
      static_cast<std::uint32_t>(static_cast<std::int64_t>(high) - static_cast<std::int64_t>(low));
  std::uint64_t product = static_cast<std::uint64_t>(next32()) * span;
  auto lowBits = static_cast<std::uint32_t>(product);
  if (lowBits < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (lowBits < threshold) {
      product = static_cast<std::uint64_t>(next32()) * span;
      lowBits = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(low) +
                          static_cast<std::int64_t>(product >> 32u));
}

}  // namespace zk
