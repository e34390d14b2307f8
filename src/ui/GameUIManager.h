#pragma once
#include <string>

namespace zk {

class Host;

// The one holder of what lasts across the scenes of a run: the language chosen from the
// preferences. The shell makes it once; every scene reaches the same one.
class GameUIManager {
 public:
  explicit GameUIManager(Host& host) : host_(host) {}

  // The code of the stored language: English when none is stored or the stored position
  // names no language (with a log line).
  std::string storedLanguage() const;
  // Switches to the stored language; false when its table cannot be loaded.
  bool controlSystemLanguage();
  // Stores the language at `index` and switches to it at once; false when there is none.
  bool switchLanguage(int index);

 private:
  Host& host_;
};

}  // namespace zk
