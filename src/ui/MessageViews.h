#pragma once
#include "host/View.h"

namespace zk {

// The message line beside the board (the newest event, and the button of the game log) and
// the game log dialog with every line since the first throw.
struct MessageViews {
  // Lines the game log shows at once; the arrows scroll through the rest.
  static constexpr int kLogLines = 14;

  static void build(View& root);
  // The message line fills the rectangle: its text on the left, the log button on the right.
  static void placeLine(View& root, Rect rect);
};

}  // namespace zk
