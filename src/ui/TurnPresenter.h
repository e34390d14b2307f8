#pragma once

namespace zk {

class GamePresenter;

// The board's input: when the roll button may throw, when a touch on a square opens its deed
// card, and the player buttons marking whose turn it is.
class TurnPresenter {
 public:
  // The views that lock the board while one of them is shown.
  static constexpr const char* kLockingViews[] = {
      "Deed",     "CardChance",   "AuctionView", "BotBuildView",    "BuyView",
      "ExitView", "InfoView",     "JailView",    "PlayerItemsView", "SwapAcceptView",
      "SwapView", "HandOverView", "EndView"};

  explicit TurnPresenter(GamePresenter& presenter) : e(presenter) {}

  // The roll button: throws only while the input lock allows it.
  void onRollClick();
  // A touch on square n of the board: opens an estate's deed card while touches are open.
  void onSquareTouch(int n);
  // True while the active person may throw now.
  bool throwAllowed() const;
  // The input lock, once per frame: the roll button and whether touches open deed cards.
  void GameIsTouchable();
  // Each player's button in its colour, the active player's marked.
  void showActivePlayer();

  // True while a touch on the board may open a square's deed card.
  bool isTouchable = true;

 private:
  bool boardLocked() const;
  // The pending payment's amount and what the budget still lacks.
  void showOwed();
  GamePresenter& e;
};

}  // namespace zk
