#include "ui/DiceRoll.h"

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "ui/GamePresenter.h"

namespace zk {

void DiceRoll::startThrow() {
  e.host.scheduler.start("RollTheDice", RollTheDice());
}

void DiceRoll::showFaces(int dice1, int dice2) {
  if (View* first = e.find("Dice1")) first->setSprite("DiceSides/" + std::to_string(dice1 + 1));
  if (View* second = e.find("Dice2")) second->setSprite("DiceSides/" + std::to_string(dice2 + 1));
}

Routine DiceRoll::RollTheDice() {
  for (const auto& [dice1, dice2] : e.rules.turn.spins()) {
    showFaces(dice1, dice2);
    co_await e.host.scheduler.waitSeconds(kSpinSeconds);
  }
  showFaces(e.state().dice1, e.state().dice2);
  e.presented();
}

}  // namespace zk
