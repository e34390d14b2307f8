#pragma once
#include <string>

namespace zk {

// The device's culture name ("tr-TR", "en-US") and its decimal mark.
class Culture {
 public:
  explicit Culture(std::string name = "en-US") : name_(std::move(name)) {}
  // From LC_ALL / LC_NUMERIC / LANG, e.g. "tr_TR.UTF-8" gives "tr-TR"; "en-US" when unset.
  static Culture fromEnvironment();
  const std::string& name() const { return name_; }
  char decimalMark() const;

 private:
  std::string name_;
};

}  // namespace zk
