#include "start/BoardLayout.h"

namespace zk {

Rect BoardLayout::square(int index) {
  int i = ((index % 40) + 40) % 40;
  const float far = kSize - kCorner;
  if (i == 0) return {far, far, kCorner, kCorner};
  if (i < 10) return {far - i * kSide, far, kSide, kCorner};
  if (i == 10) return {0, far, kCorner, kCorner};
  if (i < 20) return {0, far - (i - 10) * kSide, kCorner, kSide};
  if (i == 20) return {0, 0, kCorner, kCorner};
  if (i < 30) return {kCorner + (i - 21) * kSide, 0, kSide, kCorner};
  if (i == 30) return {far, 0, kCorner, kCorner};
  return {far, kCorner + (i - 31) * kSide, kCorner, kSide};
}

Rect BoardLayout::pawnSpot(int index, int seat) {
  const int i = ((index % 40) + 40) % 40;
  const Rect sq = square(i);
  constexpr float pawn = 30.f;
  if (i % 10 == 0) {
    // Two by two over a corner's picture, above its name.
    const float x = sq.x + sq.w / 2 + ((seat % 2) ? 4.f : -pawn - 4.f);
    const float y = sq.y + (sq.h - 46.f) / 2 + ((seat / 2) ? 4.f : -pawn - 4.f);
    return {x, y, pawn, pawn};
  }
  // Away from the name: the first two seats stand on the colour band along the square's inner
  // edge, the other two just inside the board beside it, one at each end of the edge.
  const float along = (seat % 2) ? kSide - 3.f - pawn : 3.f;
  const float depth = (seat / 2) ? -38.f : -6.f;  // of the pawn's near side, into the square
  switch (i / 10) {
    case 0:  // bottom row: the inner edge is the top
      return {sq.x + along, sq.y + depth, pawn, pawn};
    case 1:  // left column: the inner edge is the right
      return {sq.x + sq.w - depth - pawn, sq.y + along, pawn, pawn};
    case 2:  // top row: the inner edge is the bottom
      return {sq.x + along, sq.y + sq.h - depth - pawn, pawn, pawn};
    default:  // right column: the inner edge is the left
      return {sq.x + depth, sq.y + along, pawn, pawn};
  }
}

}  // namespace zk
