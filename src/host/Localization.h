#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zk {

class Files;
class Log;

// Text tables "lang/<code>.json" (flat key -> text) with one current language.
class Localization {
 public:
  Localization(const Files& files, Log* log = nullptr);

  // The text of a key in the current language; none when the key is missing.
  std::optional<std::string> text(const std::string& key) const;
  // The text, or "" when the key is missing.
  std::string textOr(const std::string& key, const std::string& fallback = "") const;
  bool supports(const std::string& code) const;
  // False (language unchanged) when the code has no readable table.
  bool setLanguage(const std::string& code);
  const std::string& language() const { return current_; }
  // Two-letter code from LANGUAGE / LC_ALL / LC_MESSAGES / LANG ("en" when unset).
  static std::string systemLanguage();
  // Replaces every "%1$s", "%2$s", "%3$s" by the values given, in plain text.
  static std::string compose(std::string text, const std::vector<std::string>& values);

 private:
  const Files& files_;
  Log* log_;
  std::string current_;
  std::map<std::string, std::string> table_;
  mutable std::map<std::string, bool> supported_;
};

}  // namespace zk
