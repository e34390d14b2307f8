#pragma once
#include "host/View.h"

namespace zk {

// Where the 40 squares lie in the board's design space: a square of kSize units with the
// start square in the bottom-right corner; the squares run along the bottom, up the left
// side, along the top and down the right side.
struct BoardLayout {
  static constexpr float kSize = 1000.f;
  static constexpr float kCorner = 130.f;
  static constexpr float kSide = (kSize - 2 * kCorner) / 9.f;
  // The square's rectangle; index taken modulo 40.
  static Rect square(int index);
  // Where a pawn of the given seat (0 … 3) stands on the square.
  static Rect pawnSpot(int index, int seat);
};

}  // namespace zk
