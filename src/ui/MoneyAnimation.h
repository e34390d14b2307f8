#pragma once
#include <string>

#include "host/Scheduler.h"

namespace zk {

class BoardItem;
class GamePresenter;
class Player;
class View;
struct GameEvent;

// Money rising from and falling onto the players' budget labels. An animation the turn waits
// for acknowledges it when it ends; the others only show. Every animation shows labels of its
// own (copies of the player's label), so two at once never clear each other's. How long a
// label stays depends on the game's speed.
class MoneyAnimation {
 public:
  // Design units between two labels of one player shown at once.
  static constexpr float kStackGap = 4.f;
  // Labels of one player shown at once that still find a free place.
  static constexpr int kMaxStacked = 4;

  explicit MoneyAnimation(GamePresenter& presenter) : e(presenter) {}

  // The label templates of the animation: the payer's and, where another player is paid or
  // pays, that player's. Either may be none.
  struct Labels {
    View* firstText = nullptr;
    View* secondText = nullptr;
  };
  Labels findAnimText(const BoardItem* item, const std::string& type) const;
  View* getPlayerAnimInText(const Player& player) const;
  View* getPlayerAnimOutText(const Player& player) const;

  // Shows a money event.
  void show(const GameEvent& event);
  // Acknowledges the shown step once no money animation runs any more.
  void waitForAll();
  // Every running animation ends now; the step waiting for one is acknowledged by the
  // caller.
  void finish();
  void refreshBudgets();

 private:
  struct Shown {
    View* labels[2] = {nullptr, nullptr};
  };
  Shown showLabels(Labels labels, const std::string& amount);
  void hideLabels(const Shown& shown);
  // Two labels of one player at once (a mortgage that completes a buy) are both read: the
  // newer moves off the older.
  void stackAboveOthers(View& label) const;
  Routine PlayMoneyTextAnimation(Labels labels, std::string amount, bool waits);
  Routine WaitForAnimations();
  Routine ShowForOneFrame();
  View* labelOf(const Player& player, const char* suffix) const;

  GamePresenter& e;
};

}  // namespace zk
