#pragma once
#include "host/View.h"

namespace zk {

// The end of a game: the ranking of every player with budget, estate value, buildings and
// worth, the winner's gain, the chart of each player's worth through the game, and the
// buttons to play again or leave. It covers the whole scene.
struct EndViews {
  static constexpr int kRows = 4;
  // The cells of each row of the table, by name, from the left.
  static constexpr const char* kColumns[] = {"Name", "Budget", "Estates", "Buildings", "Worth"};

  static void build(View& root);
};

}  // namespace zk
