/*
 * Reads integers leniently: text that cannot be read gives 0 instead of an error.
 */
#include "model/ExtensionMethods.h"

#include <optional>

#include "model/NumberText.h"

namespace zk {

int ExtensionMethods::ToInt(const std::string& value, const Culture& culture) {
  std::string text = trimText(value);
  if (text.empty()) return 0;
  std::string upper = text;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (upper == "TRUE") return 1;
  if (upper == "FALSE") return 0;
  char mark = culture.name() == "tr-TR" ? ',' : '.';
  // Without a mark, find gives npos and substr keeps the whole text. "12.7" gives 12 normally, but
  // 0 for "tr-TR", where the "." stays in.
  std::optional<int> number = parseInteger(text.substr(0, text.find(mark)));
  return number.value_or(0);
}

int ExtensionMethods::ToInt(const char* value, const Culture& culture) {
  return value ? ToInt(std::string(value), culture) : 0;
}

}  // namespace zk
