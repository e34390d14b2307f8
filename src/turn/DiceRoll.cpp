/*
 * Runs a throw as a scheduled routine: both dice spin through random pairs, a scripted pair may
 * replace the last one, and the turn flow then moves the player.
 */
#include "turn/DiceRoll.h"

#include "host/Host.h"
#include "start/GameBoardCreator.h"
#include "turn/TurnEngine.h"

namespace zk {

void DiceRoll::startThrow() {
  e.host.scheduler.start("RollTheDice", RollTheDice());
}

// Faces are stored from 0 to 5 and sprites numbered from 1, so a stored 3 shows DiceSides/4.
void DiceRoll::showFaces() {
  const Dice& dice = e.c.dice;
  if (View* first = e.find("Dice1"))
    first->setSprite("DiceSides/" + std::to_string(dice.dice1 + 1));
  if (View* second = e.find("Dice2")) {
    second->setSprite("DiceSides/" + std::to_string(dice.dice2 + 1));
  }
}

Routine DiceRoll::RollTheDice() {
  GameBoardCreator& c = e.c;
  c.dice.isRollable = false;
  c.moveInProgress = true;
  e.audio.PlayDiceRoll(e.game());
  if (View* roll = e.find("RollButton")) roll->setEnabled(false);
  c.dice.coroutineAllowed = false;
  for (int spin = 0; spin < Dice::kSpins; ++spin) {
    c.dice.dice1 = e.host.random.range(0, 6);
    c.dice.dice2 = e.host.random.range(0, 6);
    showFaces();
    co_await e.host.scheduler.waitSeconds(Dice::kSpinSeconds);
  }
  // Applied after the spins, so a scripted throw uses up as many random draws as a plain one.
  if (!scripted_.empty()) {
    c.dice.dice1 = scripted_.front().first % 6;
    c.dice.dice2 = scripted_.front().second % 6;
    scripted_.pop_front();
    showFaces();
  }
  e.host.log.line("Aktif Player:" + std::to_string(e.game().activePlayer));
  e.guard("throw", [this] { e.flow.movePlayer(); });
}

}  // namespace zk
