#pragma once
#include <deque>
#include <utility>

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
  // Loaded dice for scenarios: each throw still spins and draws as usual, then the next
  // scripted pair (values 0 … 5) stands instead of the last draw.
  void script(std::deque<std::pair<int, int>> throws) { scripted_ = std::move(throws); }

 private:
  void showFaces();
  TurnEngine& e;
  std::deque<std::pair<int, int>> scripted_;
};

}  // namespace zk
