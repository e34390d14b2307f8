/*
 * Moves pawns over the board's 40 waypoints by changing the rectangles of their views. MovePlayer
 * opens a seat's path, step advances the open paths once a frame, and stepPawn closes a path at
 * the player's square, which lets the waiting routine acknowledge the walk. The two direction
 * flags belong to the whole object, not to a seat.
 */
#include "ui/PawnWalk.h"

#include <cmath>

#include "host/Host.h"
#include "start/BoardLayout.h"
#include "start/GameBoardCreator.h"
#include "ui/GamePresenter.h"

namespace zk {

void PawnWalk::startWalk() {
  const int seat = e.game().activePlayer;
  MovePlayer(seat, e.state().moveValue < 0);
  e.host.scheduler.start(kRoutine, waitForWalk(seat));
}

void PawnWalk::walkAtOnce() {
  MovePlayer(e.game().activePlayer, e.state().moveValue < 0);
  finish();
}

void PawnWalk::finish() {
  e.host.scheduler.stop(kRoutine);
  // Long enough to reach any waypoint in one step; a walk never passes more than the 40.
  constexpr double kAtOnce = 1e6;
  for (int seat = 0; seat < 4; ++seat) {
    for (int steps = 0; e.c.pawnPaths[seat].moveAllowed && steps <= 40; ++steps) {
      stepPawn(seat, kAtOnce);
    }
  }
}

Routine PawnWalk::waitForWalk(int seat) {
  // A seat outside 0 to 3 has no path to wait for, so the walk is acknowledged without a wait.
  if (seat >= 0 && seat < 4) {
    co_await e.host.scheduler.waitUntil([this, seat] { return !e.c.pawnPaths[seat].moveAllowed; });
  }
  e.presented();
}

void PawnWalk::MovePlayer(int playerToMove, bool backward) {
  if (playerToMove < 0 || playerToMove > 3) return;
  backward_ = backward;
  isBackMove_ = backward;
  e.c.pawnPaths[playerToMove].moveAllowed = true;
}

void PawnWalk::place(int seat) {
  Player* player = e.game().getPlayer(seat);
  if (!player || seat > 3) return;
  const int at = player->getBoardLocation();
  if (View* pawn = e.find(player->getPlayerPiyon())) {
    pawn->setRect(BoardLayout::pawnSpot(at, seat));
  }
  // The index names the waypoint to walk to next: a pawn on square 5 gets 6, one on square 39 gets
  // 0.
  e.c.pawnPaths[seat].waypointIndex = at + 1 == 40 ? 0 : at + 1;
}

bool PawnWalk::isWalking() const {
  for (const FollowThePath& path : e.c.pawnPaths) {
    if (path.moveAllowed) return true;
  }
  return false;
}

void PawnWalk::step(double dt) {
  if (!e.c.myGame) return;
  for (int seat = 0; seat < 4; ++seat) {
    if (e.c.pawnPaths[seat].moveAllowed) stepPawn(seat, dt);
  }
}

void PawnWalk::stepPawn(int seat, double dt) {
  GameBoardCreator& c = e.c;
  FollowThePath& path = c.pawnPaths[seat];
  Player* player = c.myGame->getPlayer(seat);
  View* pawn = player ? e.find(player->getPlayerPiyon()) : nullptr;
  if (!pawn) {
    // Without a view the pawn could never arrive, and an open path would keep waitForWalk waiting.
    path.moveAllowed = false;
    return;
  }
  const int target = player->getBoardLocation();
  const bool forward = !backward_;
  if (!forward) {
    // Done once per backward walk. After place() on square 5 the index is 6, so it drops to 5, the
    // pawn's own square, and the walk goes on to 4 from there.
    if (isBackMove_) {
      --path.waypointIndex;
      isBackMove_ = false;
    }
    if (path.waypointIndex < 0) path.waypointIndex = 39;
  }
  // Towards the waypoint by at most speed × frame time; reaching it clamps onto it.
  Rect at = pawn->rect();
  Rect goal = BoardLayout::pawnSpot(path.waypointIndex, seat);
  float dx = goal.x - at.x;
  float dy = goal.y - at.y;
  float distance = std::sqrt(dx * dx + dy * dy);
  float reach = path.moveSpeed * kUnitsPerSpeed * static_cast<float>(dt);
  // With a reach of zero or more, a distance above it is positive, so the division below has no
  // zero divisor.
  if (distance > reach) {
    pawn->setRect({at.x + dx / distance * reach, at.y + dy / distance * reach, at.w, at.h});
    return;
  }
  pawn->setRect(goal);
  if (forward) {
    ++path.waypointIndex;
    if (path.waypointIndex == target + 1) path.moveAllowed = false;
  } else {
    --path.waypointIndex;
    // With target 3, arriving there lowers the index to 2, which ends the walk; raising it back to
    // 3 leaves it on the pawn's own square.
    if (target == path.waypointIndex + 1) {
      path.moveAllowed = false;
      ++path.waypointIndex;
      backward_ = false;
    }
  }
  // Wraps only after the stop test: a pawn bound for square 39 must match 40 before the index
  // becomes 0.
  if (path.waypointIndex == 40) path.waypointIndex = 0;
}

}  // namespace zk
