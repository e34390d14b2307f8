#pragma once
#include <cstdint>

namespace zk {

// Money is 32-bit integer arithmetic. Amounts come from definition files and saved games, so
// the primitives wrap around like 32-bit machine arithmetic instead of overflowing into
// undefined behaviour.
inline int wrapInt(std::int64_t value) {
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}
inline int addInt(int a, int b) {
  return wrapInt(static_cast<std::int64_t>(a) + b);
}
inline int subInt(int a, int b) {
  return wrapInt(static_cast<std::int64_t>(a) - b);
}
inline int mulInt(int a, int b) {
  return wrapInt(static_cast<std::int64_t>(a) * b);
}
// Truncates toward zero; the caller rules out a zero divisor.
inline int divInt(int a, int b) {
  return wrapInt(static_cast<std::int64_t>(a) / b);
}

}  // namespace zk
