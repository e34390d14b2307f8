#pragma once
#include "host/Scheduler.h"

namespace zk {

class TurnEngine;

// A throw: 21 spins of both dice from the game's random source, the last pair standing,
// then the turn flow takes over.
class DiceRoll {
 public:
  explicit DiceRoll(TurnEngine& engine) : e(engine) {}
  void startThrow();
  Routine RollTheDice();

 private:
  void showFaces();
  TurnEngine& e;
};

}  // namespace zk
