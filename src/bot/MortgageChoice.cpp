#include "bot/MortgageChoice.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <limits>
#include <numeric>
#include <unordered_set>

namespace zk {

namespace {

using Mask = MortgageChoice::Mask;

struct Key {
  int b;
  std::size_t q;
  std::int64_t low;
  bool operator==(const Key&) const = default;
};
struct KeyHash {
  std::size_t operator()(const Key& key) const {
    return std::hash<std::int64_t>()(key.low) * 1315423911u ^
           (static_cast<std::size_t>(key.b) << 8 | key.q);
  }
};

// The search's tables, kept between choices on each thread: a choice is asked on most debts,
// and tables made anew each time cost more than the search itself.
struct Tables {
  std::vector<std::int64_t> v;
  // Indexed by prefix length b and count q, (k + 1) × (k + 1).
  std::vector<std::int64_t> most;
  std::vector<std::int64_t> least;
  std::vector<std::int64_t> sorted;
  std::vector<std::uint64_t> sets;
  std::unordered_set<Key, KeyHash> empty;
};

Tables& tables() {
  thread_local Tables kept;
  return kept;
}

// Which sums a prefix of the values reaches with at most q of them, as bit sets over the sums
// in units of the values' common divisor. Exact, so the search below never backtracks; built
// only for non-negative values whose total in those units stays small (board figures do).
class Reach {
 public:
  static constexpr std::int64_t kMaxUnits = 1 << 14;

  explicit Reach(std::vector<std::uint64_t>& sets) : sets(sets) {}

  // Sets for at most `most` values; a set for more is the set for the prefix's own size. Sums
  // of `highest` and more are never asked for and not kept.
  void build(const std::vector<std::int64_t>& values, std::size_t most, std::int64_t highest) {
    built = false;
    std::int64_t divisor = 0;
    std::int64_t total = 0;
    for (std::int64_t v : values) {
      if (v < 0) return;
      divisor = std::gcd(divisor, v);
      total += v;
    }
    if (divisor == 0) divisor = 1;
    if (total / divisor > kMaxUnits) return;
    unit = divisor;
    units = std::min(total, std::max<std::int64_t>(highest, 0)) / divisor + 1;
    words = static_cast<std::size_t>(units + 63) / 64;
    k = values.size();
    qMax = std::min(most, k);
    sets.assign((k + 1) * (qMax + 1) * words, 0);
    for (std::size_t q = 0; q <= qMax; ++q) at(0, q)[0] = 1;
    for (std::size_t b = 0; b < k; ++b) {
      const auto shift = static_cast<std::size_t>(values[b] / unit);
      at(b + 1, 0)[0] = 1;
      for (std::size_t q = 1; q <= qMax; ++q) {
        if (q > b + 1) {
          std::copy(at(b + 1, b + 1), at(b + 1, b + 1) + words, at(b + 1, q));
          continue;
        }
        orShifted(at(b + 1, q), at(b, q), at(b, q - 1), shift);
      }
    }
    built = true;
  }

  bool exact() const { return built; }

  // Whether some subset of values 0 … b−1, at most q of them, sums into [low, high).
  bool any(int b, int q, std::int64_t low, std::int64_t high) const {
    if (high <= 0) return false;
    const std::int64_t from = low <= 0 ? 0 : (low + unit - 1) / unit;
    const std::int64_t to = std::min(units, (high + unit - 1) / unit);
    if (from >= to) return false;
    const std::uint64_t* set =
        at(static_cast<std::size_t>(b), std::min(static_cast<std::size_t>(q), qMax));
    for (auto bit = static_cast<std::size_t>(from); bit < static_cast<std::size_t>(to);) {
      const std::size_t w = bit / 64;
      const std::size_t offset = bit % 64;
      std::uint64_t word = set[w] >> offset;
      const std::size_t span =
          std::min<std::size_t>(64 - offset, static_cast<std::size_t>(to) - bit);
      if (span < 64) word &= (std::uint64_t{1} << span) - 1;
      if (word) return true;
      bit += span;
    }
    return false;
  }

 private:
  std::uint64_t* at(std::size_t b, std::size_t q) { return &sets[(b * (qMax + 1) + q) * words]; }
  const std::uint64_t* at(std::size_t b, std::size_t q) const {
    return &sets[(b * (qMax + 1) + q) * words];
  }
  // out = without | (with shifted up by `shift` bits), in one pass.
  void orShifted(std::uint64_t* out, const std::uint64_t* without, const std::uint64_t* with,
                 std::size_t shift) const {
    const std::size_t whole = shift / 64;
    const std::size_t part = shift % 64;
    for (std::size_t w = 0; w < words && w < whole; ++w) out[w] = without[w];
    for (std::size_t w = whole; w < words; ++w) {
      std::uint64_t word = with[w - whole] << part;
      if (part && w > whole) word |= with[w - whole - 1] >> (64 - part);
      out[w] = without[w] | word;
    }
  }

  std::vector<std::uint64_t>& sets;
  bool built = false;
  std::int64_t unit = 1;
  std::int64_t units = 0;
  std::size_t words = 0;
  std::size_t k = 0;
  std::size_t qMax = 0;
};

// Searches the smallest subsets of a prefix of the values. Bounds prune exactly: a branch is
// left only when no subset below it can land in the wanted range. A prefix, count and sum
// already found empty stays empty for later searches, whose ranges only shrink.
class Search {
 public:
  Search(Tables& t, const int* values, std::size_t count)
      : v(t.v), most(t.most), least(t.least), empty(t.empty), reach(t.sets) {
    v.assign(values, values + count);
    empty.clear();
    const std::size_t k = v.size();
    stride = k + 1;
    most.assign(stride * stride, 0);
    least.assign(stride * stride, 0);
    // The prefix's values, largest first, grown by one value per prefix.
    std::vector<std::int64_t>& prefix = t.sorted;
    prefix.clear();
    for (std::size_t b = 1; b <= k; ++b) {
      prefix.insert(std::upper_bound(prefix.begin(), prefix.end(), v[b - 1], std::greater<>()),
                    v[b - 1]);
      // Only counts up to the prefix's length are read.
      for (std::size_t q = 1; q <= b; ++q) {
        // With at most q values: the q largest positive ones, or the q most negative.
        const std::int64_t up = prefix[q - 1] > 0 ? prefix[q - 1] : 0;
        const std::int64_t down = prefix[b - q] < 0 ? prefix[b - q] : 0;
        most[b * stride + q] = most[b * stride + q - 1] + up;
        least[b * stride + q] = least[b * stride + q - 1] + down;
      }
    }
  }

  // From here on only sets of at most `count` values and sums below `highest` are looked for.
  void narrowTo(int count, std::int64_t highest) {
    reach.build(v, static_cast<std::size_t>(count), highest);
  }

  // The smallest mask above `from` with at most `count` values and a sum in [low, high).
  bool next(Mask from, int count, std::int64_t low, std::int64_t high, Mask& found) {
    const int k = static_cast<int>(v.size());
    for (int j = 0; j < k; ++j) {
      if (from & (Mask{1} << j)) continue;
      const Mask fixed = (j + 1 < 64 ? (from >> (j + 1)) << (j + 1) : 0) | (Mask{1} << j);
      const int fixedCount = std::popcount(fixed);
      if (fixedCount > count) continue;
      const std::int64_t fixedSum = sumOf(fixed);
      Mask lower = 0;
      if (smallest(j, count - fixedCount, low - fixedSum, high - fixedSum, lower)) {
        found = fixed | lower;
        return true;
      }
    }
    return false;
  }

  std::int64_t sumOf(Mask mask) const {
    std::int64_t sum = 0;
    for (; mask; mask &= mask - 1) sum += v[static_cast<std::size_t>(std::countr_zero(mask))];
    return sum;
  }

 private:
  // The smallest subset of values 0 … b−1 with at most q of them and a sum in [low, high).
  bool smallest(int b, int q, std::int64_t low, std::int64_t high, Mask& found) {
    if (low <= 0 && 0 < high) {
      found = 0;
      return true;
    }
    if (b == 0 || q <= 0) return false;
    const auto bb = static_cast<std::size_t>(b);
    const auto qq = static_cast<std::size_t>(std::min(q, b));
    if (most[bb * stride + qq] < low || least[bb * stride + qq] >= high) return false;
    if (reach.exact() && !reach.any(b, static_cast<int>(qq), low, high)) return false;
    const Key key{b, qq, low};
    if (empty.count(key)) return false;
    Mask lower = 0;
    if (smallest(b - 1, q, low, high, lower)) {
      found = lower;
      return true;
    }
    const std::int64_t value = v[bb - 1];
    if (smallest(b - 1, q - 1, low - value, high - value, lower)) {
      found = lower | (Mask{1} << (b - 1));
      return true;
    }
    empty.insert(key);
    return false;
  }

  std::vector<std::int64_t>& v;
  std::vector<std::int64_t>& most;
  std::vector<std::int64_t>& least;
  std::unordered_set<Key, KeyHash>& empty;
  std::size_t stride = 1;
  Reach reach;
};

// The rule read literally, every candidate in turn, each sum one addition from an earlier one:
// for a few values this costs less than setting up the search's tables.
constexpr std::size_t kScannedValues = 7;

Mask scanAll(const int* values, std::size_t count, std::int64_t amount) {
  std::array<std::int64_t, std::size_t{1} << kScannedValues> sums;
  std::array<int, std::size_t{1} << kScannedValues> sizes;
  sums[0] = 0;
  sizes[0] = 0;
  Mask best = 0;
  int bestSize = 0;
  std::int64_t bestExcess = 0;
  const Mask end = Mask{1} << count;
  for (Mask mask = 1; mask < end; ++mask) {
    const Mask rest = mask & (mask - 1);
    sums[mask] = sums[rest] + values[std::countr_zero(mask)];
    sizes[mask] = sizes[rest] + 1;
    const std::int64_t excess = sums[mask] - amount;
    if (excess < 0) continue;
    if (best == 0 || (sizes[mask] <= bestSize && excess < bestExcess)) {
      best = mask;
      bestSize = sizes[mask];
      bestExcess = excess;
      if (excess == 0) break;
    }
  }
  return best;
}

}  // namespace

MortgageChoice::Mask MortgageChoice::chooseMask(const int* values, std::size_t count, int amount) {
  // More values than a mask holds cannot come from one board.
  if (count == 0 || count >= 64) return 0;
  if (count <= kScannedValues) return scanAll(values, count, amount);
  Search search(tables(), values, count);
  constexpr std::int64_t kUnbounded = std::numeric_limits<std::int64_t>::max() / 4;
  const int k = static_cast<int>(count);
  Mask best = 0;
  if (!search.next(0, k, amount, kUnbounded, best)) return 0;
  // Replacements never hold more values than the first cover, nor sum to as much; the tables
  // for that are made only when a replacement is looked for.
  const int firstCount = std::popcount(best);
  const std::int64_t firstSum = search.sumOf(best);
  bool narrowed = false;
  for (;;) {
    const std::int64_t excess = search.sumOf(best) - amount;
    if (excess <= 0) break;
    if (!narrowed) {
      search.narrowTo(firstCount, firstSum);
      narrowed = true;
    }
    Mask better = 0;
    if (!search.next(best, std::popcount(best), amount, amount + excess, better)) break;
    best = better;
  }
  return best;
}

std::vector<int> MortgageChoice::choose(const std::vector<int>& values, int amount) {
  const Mask best = chooseMask(values.data(), values.size(), amount);
  std::vector<int> chosen;
  for (int i = 0; i < 64; ++i) {
    if (best & (Mask{1} << i)) chosen.push_back(i);
  }
  return chosen;
}

}  // namespace zk
