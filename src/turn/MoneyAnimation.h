#pragma once
#include <string>

#include "host/Scheduler.h"

namespace zk {

class BoardItem;
class Player;
class TurnEngine;
class View;

// Money rising from and falling onto the players' budget labels. moveMoneyText continues the
// turn when its animation ends; PlayTextAnim only shows. Every animation shows labels of its
// own (copies of the player's label), so two at once never clear each other's.
class MoneyAnimation {
 public:
  static constexpr double kShowSeconds = 1.2;
  static constexpr double kFadeSeconds = 0.2;

  explicit MoneyAnimation(TurnEngine& engine) : e(engine) {}

  // The label templates of the animation: the payer's and, where another player is paid or
  // pays, that player's. Either may be none.
  struct Labels {
    View* firstText = nullptr;
    View* secondText = nullptr;
  };
  Labels findAnimText(const BoardItem* item, const std::string& type) const;
  View* getPlayerAnimInText(const Player& player) const;
  View* getPlayerAnimOutText(const Player& player) const;

  void moveMoneyText(const BoardItem* item, int rent, const std::string& type);
  void PlayTextAnim(const BoardItem* item, int rent, const std::string& type);

 private:
  struct Shown {
    View* labels[2] = {nullptr, nullptr};
  };
  Shown showLabels(Labels labels, const std::string& amount);
  void hideLabels(const Shown& shown);
  void logPayment(const BoardItem* item, int rent, const std::string& type);
  Routine PlayMoneyTextAnimation(Labels labels, std::string amount);
  Routine WaitForAnimation(Labels labels, std::string amount, std::string type);
  View* labelOf(const Player& player, const char* suffix) const;
  void refreshBudgets();

  TurnEngine& e;
};

}  // namespace zk
