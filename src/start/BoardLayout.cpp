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
  Rect sq = square(index);
  const float pawn = 30.f;
  // Two by two inside the square, so four pawns on one square stay apart.
  float cx = sq.x + sq.w / 2 + ((seat % 2) ? 4.f : -pawn - 4.f);
  float cy = sq.y + sq.h / 2 + ((seat / 2) ? 4.f : -pawn - 4.f);
  return {cx, cy, pawn, pawn};
}

}  // namespace zk
