#pragma once
#include <optional>
#include <string>

namespace zk {

// Number reading for the definition files. Both forms allow white space around the number and
// reject anything else; neither depends on the device's locale.
std::string trimText(const std::string& text);
// A decimal integer with an optional sign that fits in an int.
std::optional<int> parseInteger(const std::string& text);
// A finite decimal number with "." as the decimal mark.
std::optional<double> parseDecimal(const std::string& text);

}  // namespace zk
