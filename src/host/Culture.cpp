/*
 * Works out a culture name from the locale variables and the decimal mark that goes with it.
 * fromEnvironment picks one variable and cultureFromLocale reshapes its text. decimalMark looks at
 * the language part of the name alone.
 */
#include "Culture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace zk {

namespace {

// The cast matters: the ctype functions are undefined for negative char values.
bool allOf(std::string_view s, int (*pred)(int)) {
  return std::all_of(s.begin(), s.end(),
                     [&](char c) { return pred(static_cast<unsigned char>(c)) != 0; });
}

// "tr_TR.UTF-8" or "de_DE@euro" to "tr-TR" / "de-DE"; empty for C, POSIX and anything odd.
std::string cultureFromLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  const std::size_t sep = locale.find_first_of("_-");
  std::string_view language = locale.substr(0, sep);
  std::string_view region =
      sep == std::string_view::npos ? std::string_view() : locale.substr(sep + 1);
  if (language.size() < 2 || language.size() > 3 || !allOf(language, std::isalpha)) return {};
  std::string name;
  for (char c : language) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (sep == std::string_view::npos) return name;
  // A bad region rejects the whole locale, so "en_" gives an empty name. Digits are allowed, so
  // "es_419" becomes "es-419".
  if (region.size() < 2 || region.size() > 4 || !allOf(region, std::isalnum)) return {};
  name += '-';
  for (char c : region) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

Culture Culture::fromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset and the next one is tried.
    if (value == nullptr || *value == '\0') continue;
    std::string name = cultureFromLocale(value);
    // The first variable with text decides, even when it is unusable: LC_ALL=C gives "en-US"
    // although LANG may say de_DE.
    return Culture(name.empty() ? "en-US" : name);
  }
  return Culture();
}

char Culture::decimalMark() const {
  // Languages whose usual number format writes a decimal comma.
  static constexpr std::array<std::string_view, 35> kComma = {
      "az", "be", "bg", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi",
      "fr", "gl", "hr", "hu", "id", "it", "kk", "lt", "lv", "nb", "nl", "nn",
      "pl", "pt", "ro", "ru", "sk", "sl", "sr", "sv", "tr", "uk", "vi"};
  // Without a dash, find returns npos and the whole name is the language.
  std::string language = name_.substr(0, name_.find('-'));
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::find(kComma.begin(), kComma.end(), language) != kComma.end() ? ',' : '.';
}

}  // namespace zk
