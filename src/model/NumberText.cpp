#include "model/NumberText.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

namespace zk {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

}  // namespace

std::string trimText(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

std::optional<int> parseInteger(const std::string& text) {
  std::string digits = trimText(text);
  // from_chars takes a minus sign but not a plus sign.
  if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
  if (digits.empty() || digits[0] == '+') return std::nullopt;
  int value = 0;
  const char* end = digits.data() + digits.size();
  auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> parseDecimal(const std::string& text) {
  std::string number = trimText(text);
  if (number.empty()) return std::nullopt;
  // A classic-locale stream: "." whatever the device's number format, and it builds with every
  // standard library (floating-point from_chars is missing from some).
  std::istringstream in(number);
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace zk
