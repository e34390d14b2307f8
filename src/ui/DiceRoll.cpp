/*
 * Plays a throw as a scheduler routine that steps through the drawn spins and ends on the dice in
 * the turn state. Finishing early stops the routine, so its closing call to presented is not
 * reached.
 */
#include "ui/DiceRoll.h"

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "ui/GamePresenter.h"

namespace zk {

void DiceRoll::startThrow() {
  e.host.scheduler.start(kRoutine, RollTheDice());
}

void DiceRoll::finish() {
  if (!e.host.scheduler.isRunning(kRoutine)) return;
  e.host.scheduler.stop(kRoutine);
  showFaces(e.state().dice1, e.state().dice2);
}

void DiceRoll::showFaces(int dice1, int dice2) {
  if (View* first = e.find("Dice1")) first->setSprite("DiceSides/" + std::to_string(dice1 + 1));
  if (View* second = e.find("Dice2")) second->setSprite("DiceSides/" + std::to_string(dice2 + 1));
}

Routine DiceRoll::RollTheDice() {
  const auto& spins = e.rules.turn.spins();
  const std::size_t every = static_cast<std::size_t>(e.speed.spinsShownEvery());
  // The spins shown end with the last one drawn.
  for (std::size_t i = (spins.size() - 1) % every; i < spins.size(); i += every) {
    showFaces(spins[i].first, spins[i].second);
    co_await e.host.scheduler.waitSeconds(kSpinSeconds);
  }
  showFaces(e.state().dice1, e.state().dice2);
  e.presented();
}

}  // namespace zk
