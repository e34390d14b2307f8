#pragma once
#include <cmath>
#include <limits>

namespace zk::botmath {

// Double to int truncating toward zero. A ratio that came out as 0/0 or x/0 (NaN or
// infinity), or a figure beyond int, must not decide anything: it reads as 0.
inline int toInt(double value) {
  if (!std::isfinite(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max()) ||
      value <= static_cast<double>(std::numeric_limits<int>::min())) {
    return 0;
  }
  return static_cast<int>(value);
}

// a / b, with a zero divisor or a result that is not a finite number giving 0.
inline double ratio(double a, double b) {
  if (b == 0) return 0;
  double result = a / b;
  return std::isfinite(result) ? result : 0;
}

}  // namespace zk::botmath
