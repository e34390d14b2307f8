#pragma once
#include "host/Scheduler.h"

namespace zk {

class TurnEngine;

// The main loop of play: when the active person may throw, what a throw does, the move and
// its landing, and who plays next.
class TurnFlow {
 public:
  // The views that lock the board while one of them is shown.
  static constexpr const char* kLockingViews[] = {
      "Deed",     "CardChance", "AuctionView",     "BotBuildView",   "BuyView", "ExitView",
      "InfoView", "JailView",   "PlayerItemsView", "SwapAcceptView", "SwapView"};

  explicit TurnFlow(TurnEngine& engine) : e(engine) {}

  // The roll button: throws only while the input lock allows it.
  void onRollClick();
  // A touch on square n of the board: opens an estate's deed card while touches are open.
  void onSquareTouch(int n);
  // True while the active person may throw now.
  bool throwAllowed() const;

  void movePlayer();
  // Starts the move routine for Game::moveValue squares.
  void startMove();
  Routine getModifierListener();
  void setNextOrder();
  void nextPlayer();
  // The input lock, once per frame: the roll button and whether touches open deed cards.
  void GameIsTouchable();
  // After a failed step: close what the step had open and hand the turn on.
  void recover();

 private:
  bool boardLocked() const;
  void endMove();
  TurnEngine& e;
};

}  // namespace zk
