/*
 * Loads flat key-to-text tables by language and fills numbered placeholders in texts. The support
 * check and the language switch both go through readTable, which refuses an unfit code before it
 * becomes part of a path, and both record the outcome in supported_. Only a table read in full
 * replaces the current one, so lookups keep the old language after a failure.
 */
#include "Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "Files.h"
#include "FlatJson.h"
#include "Log.h"

namespace zk {

namespace {

// A language code names a file, so it may only be letters, digits, '-' and '_'.
bool isPlainCode(const std::string& code) {
  return !code.empty() && code.size() <= 16 && std::all_of(code.begin(), code.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
  });
}

// One number among the values refuses the whole table. The table may then be partly filled, so
// callers pass a scratch map.
bool readTable(const Files& files, const std::string& code,
               std::map<std::string, std::string>& table, std::string& why) {
  if (!isPlainCode(code)) {
    why = "not a language code";
    return false;
  }
  const std::optional<std::string> text =
      files.readResource("lang/" + code + ".json", Files::kDefinitionLimit, &why);
  if (!text) return false;
  std::map<std::string, FlatJson::Value> values;
  if (!FlatJson::parse(*text, values, why)) return false;
  table.clear();
  for (auto& [key, value] : values) {
    std::string* entry = std::get_if<std::string>(&value);
    if (entry == nullptr) {
      why = "the value of \"" + key + "\" is a number, not a text";
      return false;
    }
    table.emplace(key, std::move(*entry));
  }
  return true;
}

}  // namespace

Localization::Localization(const Files& files, Log* log) : files_(files), log_(log) {}

std::optional<std::string> Localization::text(const std::string& key) const {
  const auto it = table_.find(key);
  if (it == table_.end()) return std::nullopt;
  return it->second;
}

std::string Localization::textOr(const std::string& key, const std::string& fallback) const {
  const auto it = table_.find(key);
  return it == table_.end() ? fallback : it->second;
}

// The answer, good or bad, is remembered, so a file that appears after a failed check is noticed
// only through setLanguage, which reads afresh.
bool Localization::supports(const std::string& code) const {
  const auto known = supported_.find(code);
  if (known != supported_.end()) return known->second;
  std::map<std::string, std::string> table;
  std::string why;
  const bool readable = readTable(files_, code, table, why);
  supported_[code] = readable;
  return readable;
}

bool Localization::setLanguage(const std::string& code) {
  std::map<std::string, std::string> table;
  std::string why;
  const bool readable = readTable(files_, code, table, why);
  supported_[code] = readable;
  if (!readable) {
    if (log_ != nullptr) log_->line("language table lang/" + code + ".json rejected: " + why);
    return false;
  }
  table_ = std::move(table);
  current_ = code;
  return true;
}

std::string Localization::systemLanguage() {
  // The first variable that is set and not empty decides, even when it only yields the fallback:
  // with LC_ALL=C and LANG=de_DE the result is "en". A value such as "de_DE.UTF-8" gives "de".
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string locale = value;
    if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "en";
    if (locale.size() < 2 || std::isalpha(static_cast<unsigned char>(locale[0])) == 0 ||
        std::isalpha(static_cast<unsigned char>(locale[1])) == 0) {
      return "en";
    }
    std::string code = locale.substr(0, 2);
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
  }
  return "en";
}

std::string Localization::compose(std::string text, const std::vector<std::string>& values) {
  // One pass over the original text: a value that itself contains "%2$s" stays as it is.
  std::string result;
  result.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // The bound i + 3 keeps the look-ahead inside the text. With the single value "Ann", "%1$s:
    // %2$s" becomes "Ann: %2$s", since a placeholder without a value is copied as it stands.
    if (text[i] == '%' && i + 3 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '3' &&
        text[i + 2] == '$' && text[i + 3] == 's') {
      const auto index = static_cast<std::size_t>(text[i + 1] - '1');
      if (index < values.size()) {
        result += values[index];
        i += 4;
        continue;
      }
    }
    result += text[i++];
  }
  return result;
}

}  // namespace zk
