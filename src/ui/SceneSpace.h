#pragma once
#include "host/View.h"

namespace zk {

// The design space of the menu, rules and settings scenes: 1000 units across a portrait
// window, 1000 high in a landscape one, the other side growing with the window so that the
// views keep their size and the margins grow.
struct SceneSpace {
  static constexpr float kShort = 1000.f;
  static constexpr float kPortraitLong = 1700.f;
  static constexpr float kLandscapeLong = 1780.f;

  // Sets the root's rectangle for a window of that width / height and returns it.
  static Rect fit(View& root, float aspect);
  static bool isLandscape(float aspect) { return aspect > 1.f; }
};

}  // namespace zk
