#pragma once
#include <string>

#include "host/Preferences.h"

namespace zk {

class Localization;
class View;

// The one-time banner over the top of the board that tells the player what happened to the
// preferences file: set aside as damaged, or not writable. A click puts it away.
class NoticeBanner {
 public:
  static constexpr const char* kName = "NoticeBanner";

  // The text in the current language, with the path; "" when there is nothing to tell.
  static std::string text(const Preferences::Notice& notice, const Localization& localization);
  // Adds the banner to the scene's root, shown.
  static void show(View& root, const std::string& text);
};

}  // namespace zk
