#pragma once
#include "host/View.h"

namespace zk {

// The game scene's named views, laid out in its design space. The board always fills the
// square (0, 0)-(1000, 1000). A portrait window puts the players and the roll button below
// it and the dialogs over it; a landscape window puts the players, the buttons and the
// dialogs on its right.
struct GameSceneViews {
  // The smallest portrait design space; a taller window makes it taller, a wider one wider.
  static constexpr float kWidth = 1000.f;
  static constexpr float kHeight = 1700.f;
  // The landscape design space's height; a wider window makes it wider, a squarer one taller.
  static constexpr float kLandscapeHeight = 1000.f;

  // The least room beside the board for the panels of a landscape window, and the panel
  // width from which the four seats sit in one row (else two by two).
  static constexpr float kLandscapePanel = 420.f;
  static constexpr float kSeatRowPanel = 640.f;

  // The design space for a window of that width / height: always of the window's shape, so
  // nothing is letterboxed; landscape or portrait, whichever shows the board larger.
  struct Space {
    bool landscape;
    float w, h;
  };
  static Space space(float aspect);

  // Builds every view and lays them out in portrait.
  static void build(View& root);
  static bool isLandscape(float aspect) { return space(aspect).landscape; }
  // Lays the built views out for a window of that width / height; the root's rectangle
  // becomes the design space used. Dialogs move as a whole, with whatever they hold. The
  // buttons of the seats in play (the first `seats`) sit in the middle of their row.
  static void layout(View& root, float aspect, int seats = 4);
  // Each seat's button shows the pawn of its seat.
  static void showSeatPawns(View& root);

  // Where the parts of square i are drawn: the group's colour band on the square's inner
  // edge, the name, the price, the owner's marker on the outer edge, and the building or
  // mortgage picture over the band.
  struct SquareParts {
    Rect square, band, name, price, owner, building;
  };
  static SquareParts squareParts(int index);
};

}  // namespace zk
