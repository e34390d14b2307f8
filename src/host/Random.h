#pragma once
#include <cstddef>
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
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) -
                                                 static_cast<std::int64_t>(low));
    return static_cast<int>(static_cast<std::int64_t>(low) + below(span));
  }
  // The n draws range(0, spanOf(i)) for i = 0, 1, ... in turn (every span at least 1),
  // each handed to take(i, value) in that order: the same values, state and count after.
  template <class SpanOf, class Take>
  void draws(std::size_t n, SpanOf spanOf, Take take);
  std::uint32_t next32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    ++draws_;
    return output(old);
  }
  std::uint64_t draws() const { return draws_; }

 private:
  // PCG32 (O'Neill's XSH-RR 64/32) with a fixed stream, so a seed alone fixes every draw.
  static constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
  static constexpr std::uint64_t kStream = 54;
  static constexpr std::uint64_t kIncrement = (kStream << 1u) | 1u;

  // The state k draws ahead is mul * state + add.
  struct Jump {
    std::uint64_t mul;
    std::uint64_t add;
  };
  static constexpr Jump jump(int k) {
    Jump j{1, 0};
    for (int i = 0; i < k; ++i) j = {j.mul * kMultiplier, j.add * kMultiplier + kIncrement};
    return j;
  }
  static std::uint32_t output(std::uint64_t state) {
    const auto xorshifted = static_cast<std::uint32_t>(((state >> 18u) ^ state) >> 27u);
    const auto rot = static_cast<std::uint32_t>(state >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
  // Lemire's multiply-and-reject: unbiased, and the same draws on every platform.
  std::uint32_t below(std::uint32_t span) {
    std::uint64_t product = static_cast<std::uint64_t>(next32()) * span;
    auto lowBits = static_cast<std::uint32_t>(product);
    if (lowBits < span) {
      const std::uint32_t threshold = (0u - span) % span;
      while (lowBits < threshold) {
        product = static_cast<std::uint64_t>(next32()) * span;
        lowBits = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<std::uint32_t>(product >> 32u);
  }

  std::uint64_t seed_ = 0;
  std::uint64_t state_ = 0;
  std::uint64_t draws_ = 0;
};

template <class SpanOf, class Take>
void Random::draws(std::size_t n, SpanOf spanOf, Take take) {
  // One draw after another waits on the last state's multiply, so two chains each step two
  // draws ahead at once. A low part under the span may mean a redraw, which shifts all later
  // states: from the first pair holding one, the draws go one at a time.
  constexpr Jump one = jump(1), two = jump(2);
  std::uint64_t even = state_;
  std::uint64_t odd = one.mul * even + one.add;
  std::size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const std::uint32_t spanEven = spanOf(i), spanOdd = spanOf(i + 1);
    const std::uint64_t pEven = static_cast<std::uint64_t>(output(even)) * spanEven;
    const std::uint64_t pOdd = static_cast<std::uint64_t>(output(odd)) * spanOdd;
    if (static_cast<std::uint32_t>(pEven) < spanEven) break;
    if (static_cast<std::uint32_t>(pOdd) < spanOdd) break;
    take(i, static_cast<std::uint32_t>(pEven >> 32u));
    take(i + 1, static_cast<std::uint32_t>(pOdd >> 32u));
    even = two.mul * even + two.add;
    odd = two.mul * odd + two.add;
  }
  state_ = even;
  draws_ += i;
  for (; i < n; ++i) take(i, below(spanOf(i)));
}

}  // namespace zk
