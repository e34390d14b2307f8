#pragma once
#include <string>

#include "host/View.h"

namespace zk {

class Board;
class Localization;

// The printed board: its picture, the title and the two decks in the middle, and the face
// of each square (paper, the group's colour band or the square's picture, its name, its
// price, a grey veil while it is mortgaged). All of it is views, so the window draws it like
// any other and a headless test reads it; it changes seldom, so the window keeps it drawn.
struct BoardFaceViews {
  // The picture of a square without a colour band ("" for the others).
  static std::string squareIcon(int type);

  // Builds the empty board under the root: "BoardPicture" holds "Board" (the edition's
  // picture), "BoardCentre" and "SquareFaces" with one child per square, named by its index.
  static void build(View& root);
  // Fills the faces from the board as it stands now, texts in the current language; a
  // board of other than 40 squares shows no faces.
  static void present(View& root, const Board* board, int edition,
                      const Localization& localization);
};

}  // namespace zk
