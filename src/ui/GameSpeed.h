#pragma once

namespace zk {

class GamePresenter;
class View;

// How fast the game is shown, and the panel's control that changes it: the speed button
// cycles normal → fast → instant and stores the choice; the skip button finishes the
// running animation. At instant the dice, the walk and the money are not animated, while
// messages, sounds and dialogs still come.
class GameSpeed {
 public:
  static constexpr int kNormal = 0;
  static constexpr int kFast = 1;
  static constexpr int kInstant = 2;
  static constexpr const char* kButton = "SpeedButton";
  static constexpr const char* kSkip = "SkipButton";

  explicit GameSpeed(GamePresenter& presenter) : e(presenter) {}

  // Binds both buttons and labels the speed button.
  void start();
  // Once a frame: the skip button is offered while something is animated.
  void step();
  // The next level, stored at once; switching to instant finishes what runs now.
  void cycle();

  int level() const;
  // Whether the shown steps are acknowledged at once instead of animated.
  bool skipsAnimations() const;
  // Of the throw's spins, every how-many-th is shown.
  int spinsShownEvery() const;
  // How long a money label stays, and the pause after it.
  double moneySeconds() const;
  double moneyFadeSeconds() const;
  // How long a computer player waits before a decision, or with its card on screen.
  double computerPause(bool card) const;

 private:
  void label();

  GamePresenter& e;
  // Found once in start(): step() asks for it on every frame.
  View* skip_ = nullptr;
};

}  // namespace zk
