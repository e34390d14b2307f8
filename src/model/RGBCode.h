#pragma once
#include <optional>
#include <string>

namespace zk {

// A colour of three float components, 1/256 per step of the definition files' 0 … 255 values.
struct RGBCode {
  static constexpr float kStep = 0.00390625f;

  RGBCode() = default;
  RGBCode(float r, float g, float b) : RCode(r), GCode(g), BCode(b) {}
  // Three numbers separated by commas (spaces around each allowed), each times 1/256; none when
  // fewer than three numbers are given or one does not read as a number. Components after the
  // third are not read.
  static std::optional<RGBCode> fromText(const std::string& text);

  // Exact comparison of the components.
  bool equals(const RGBCode& color) const {
    return RCode == color.RCode && GCode == color.GCode && BCode == color.BCode;
  }
  bool operator==(const RGBCode& color) const { return equals(color); }

  float RCode = 0;
  float GCode = 0;
  float BCode = 0;
};

}  // namespace zk
