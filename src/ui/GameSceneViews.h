#pragma once

namespace zk {

class View;

// The game scene's named views, laid out in its design space: the board on top (kBoard units
// square), the players and the roll button below, dialogs over the board.
struct GameSceneViews {
  static constexpr float kWidth = 1000.f;
  static constexpr float kHeight = 1700.f;
  static void build(View& root);
};

}  // namespace zk
