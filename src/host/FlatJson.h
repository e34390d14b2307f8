#pragma once
#include <map>
#include <string>
#include <variant>

namespace zk {

// The flat JSON objects our outside files use (preferences, language tables): one object
// whose values are integers within int range or strings. Anything else is refused with a
// reason. The reader never builds a tree, so no input can nest its way into trouble.
class FlatJson {
 public:
  using Value = std::variant<int, std::string>;
  // On failure `out` may hold part of the input; callers discard it.
  static bool parse(const std::string& text, std::map<std::string, Value>& out, std::string& why);
  static std::string write(const std::map<std::string, Value>& values);
};

}  // namespace zk
