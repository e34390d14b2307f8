#pragma once

namespace zk {

class GamePresenter;
class View;

// A small summary of the estate under the pointer, after a short pause: its name on its
// colour, its price, its owner and the rent it asks now. The front-end marks the view under
// the pointer; the card goes as soon as the pointer leaves the square.
class HoverCard {
 public:
  static constexpr double kPauseSeconds = 0.6;
  static constexpr const char* kName = "HoverCard";

  explicit HoverCard(GamePresenter& presenter) : e(presenter) {}
  static void build(View& root);
  // Once a frame.
  void step(double dt);
  bool isShown() const { return shown_; }

 private:
  int hoveredSquare() const;
  void show(int square);
  void hide();

  GamePresenter& e;
  int square_ = -1;
  double since_ = 0;
  bool shown_ = false;
};

}  // namespace zk
