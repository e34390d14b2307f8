#pragma once

namespace zk {

class TurnEngine;

// The pawn walk: the active player's pawn walks waypoint by waypoint, one waypoint per frame
// at most and never faster than its speed, until it stands on the player's square.
class PawnWalk {
 public:
  // Design units per scene unit of the walking speed.
  static constexpr float kUnitsPerSpeed = 100.f;

  explicit PawnWalk(TurnEngine& engine) : e(engine) {}
  // Starts the walk of the player at that list index (0 … 3); others do nothing.
  void MovePlayer(int playerToMove);
  // One frame of every walking pawn.
  void step(double dt);
  bool isWalking() const;

 private:
  void stepPawn(int seat, double dt);
  TurnEngine& e;
};

}  // namespace zk
