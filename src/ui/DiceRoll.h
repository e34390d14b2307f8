#pragma once

#include "host/Scheduler.h"

namespace zk {

class GamePresenter;

// The dice of a throw spinning: the faces the throw's spins drew (at the fast speed only every
// few of them), then the pair that stands; the throw is acknowledged when they stop.
class DiceRoll {
 public:
  static constexpr double kSpinSeconds = 0.05;
  static constexpr const char* kRoutine = "RollTheDice";

  explicit DiceRoll(GamePresenter& presenter) : e(presenter) {}
  void startThrow();
  Routine RollTheDice();
  // Stops the spinning dice on the pair that stands.
  void finish();
  // Shows two dice values (0 … 5 each; the face is the value + 1).
  void showFaces(int dice1, int dice2);

 private:
  GamePresenter& e;
};

}  // namespace zk
