#pragma once

#include "host/Scheduler.h"

namespace zk {

class GamePresenter;

// The pawn walk: the active player's pawn walks waypoint by waypoint, one waypoint per frame
// at most and never faster than its speed, until it stands on the player's square; forward,
// or backward for a move back.
class PawnWalk {
 public:
  // Design units per scene unit of the walking speed.
  static constexpr float kUnitsPerSpeed = 100.f;
  static constexpr const char* kRoutine = "getModifierListener";

  explicit PawnWalk(GamePresenter& presenter) : e(presenter) {}
  // Walks the active player's pawn for the move in progress and acknowledges the walk when
  // the pawn stands.
  void startWalk();
  // The same walk, standing at its end at once (nothing waits for it).
  void walkAtOnce();
  // Every walking pawn goes the rest of its way at once, waypoint by waypoint as it would
  // have walked, so it stands exactly as after the walk.
  void finish();
  // Starts the walk of the player at that list index (0 … 3); others do nothing.
  void MovePlayer(int playerToMove, bool backward);
  // Puts the pawn of the seat on its square at once.
  void place(int seat);
  // One frame of every walking pawn.
  void step(double dt);
  bool isWalking() const;

 private:
  void stepPawn(int seat, double dt);
  Routine waitForWalk(int seat);
  GamePresenter& e;
  bool backward_ = false;
  bool isBackMove_ = false;
};

}  // namespace zk
