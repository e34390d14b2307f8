#pragma once

namespace zk {

// The path follower of one pawn: which waypoint it walks to next, and how fast.
struct FollowThePath {
  static constexpr float kNormalSpeed = 3.f;
  // Fast walks the twelve squares of the longest throw in about a third of a second.
  static constexpr float kFastSpeed = 30.f;
  int waypointIndex = 0;
  float moveSpeed = kNormalSpeed;
  bool moveAllowed = false;
};

}  // namespace zk
