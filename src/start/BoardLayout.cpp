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
  constexpr float pawn = 30.f, gap = 3.f, step = pawn + gap;
  const int col = seat % 2, row = (seat / 2) % 2;
  // Pawns stand two by two on the board's inner margin beside their square, never over its
  // name, price, owner mark or building.
  if (i % 10 == 0) {
    // Diagonally inside the corner, clear of the squares on both sides of it.
    constexpr float clear = 70.f;
    const int corner = i / 10;  // 0 bottom right, 1 bottom left, 2 top left, 3 top right
    const bool right = corner == 0 || corner == 3, bottom = corner < 2;
    const float x0 = right ? sq.x : sq.x + sq.w, y0 = bottom ? sq.y : sq.y + sq.h;
    const float dx = clear + col * step, dy = clear + row * step;
    return {right ? x0 - dx - pawn : x0 + dx, bottom ? y0 - dy - pawn : y0 + dy, pawn, pawn};
  }
  const float along = col ? kSide - 6.f - pawn : 6.f;
  // Of the pawn's far side beyond the inner edge; the building badge juts out of the band.
  constexpr float clearOfBadge = 8.f;
  const float depth = clearOfBadge + row * step + pawn;
  switch (i / 10) {
    case 0:  // bottom row: the inner edge is the top
      return {sq.x + along, sq.y - depth, pawn, pawn};
    case 1:  // left column: the inner edge is the right
      return {sq.x + sq.w + depth - pawn, sq.y + along, pawn, pawn};
    case 2:  // top row: the inner edge is the bottom
      return {sq.x + along, sq.y + sq.h + depth - pawn, pawn, pawn};
    default:  // right column: the inner edge is the left
      return {sq.x - depth, sq.y + along, pawn, pawn};
  }
}

}  // namespace zk
