/*
 * Turns comma-separated text into a colour, giving none if any of the three components is
 * unusable.
 */
#include "model/RGBCode.h"

#include <cmath>
#include <limits>
#include <vector>

#include "model/NumberText.h"

namespace zk {

std::optional<RGBCode> RGBCode::fromText(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    // An empty piece is kept as a part, so "1,,3" passes the count test but fails in parseDecimal.
    parts.push_back(
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (parts.size() < 3) return std::nullopt;
  float components[3] = {};
  for (int i = 0; i < 3; ++i) {
    std::optional<double> number = parseDecimal(parts[static_cast<std::size_t>(i)]);
    // A value beyond the float range has no colour to give.
    if (!number || std::fabs(*number * kStep) > std::numeric_limits<float>::max()) {
      return std::nullopt;
    }
    // The range was checked first because an out-of-range double-to-float conversion is undefined.
    // 128 becomes 0.5, and 255 becomes 0.99609375, not 1.
    components[i] = static_cast<float>(*number * kStep);
  }
  return RGBCode(components[0], components[1], components[2]);
}

}  // namespace zk
