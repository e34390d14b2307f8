#pragma once
#include "host/View.h"

namespace zk {

// The hot-seat hand-over panel: it covers the whole scene (the board too) until the person
// it names takes the device and presses Continue.
struct HandOverViews {
  // Lines of what happened that the panel shows at once; older ones are left to the log.
  static constexpr int kLines = 10;

  static void build(View& root);
};

}  // namespace zk
