#pragma once

namespace zk {

// The path follower of one pawn: which waypoint it walks to next, and how fast.
struct FollowThePath {
  static constexpr float kNormalSpeed = 3.f;
  static constexpr float kFastSpeed = 6.f;
  int waypointIndex = 0;
  float moveSpeed = kNormalSpeed;
  bool moveAllowed = false;
};

}  // namespace zk
