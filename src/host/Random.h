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
  // An integer in [low, high); low when the range is empty. Inline: a throw makes 42 draws.
  int range(int low, int high) {
    if (high <= low) return low;
    // Lemire's multiply-and-reject: unbiased, and the same draws on every platform.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) -
                                                 static_cast<std::int64_t>(low));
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
  std::uint32_t next32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    ++draws_;
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
  std::uint64_t draws() const { return draws_; }

 private:
  // PCG32 (O'Neill's XSH-RR 64/32) with a fixed stream, so a seed alone fixes every draw.
  static constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
  static constexpr std::uint64_t kStream = 54;

  std::uint64_t seed_ = 0;
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
  std::uint64_t draws_ = 0;
};

}  // namespace zk
