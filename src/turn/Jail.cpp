/*
 * Sends the active player to jail as an ordinary walk with a signed distance, and runs the dialog
 * of a jailed player. The jail mark is set and both counters are cleared before the walk starts,
 * and a pawn already on the jail square takes no walk but passes the turn on at once. The dialog's
 * choice lives in its three toggles alone: jailControl sets them up and OnJailOKClick reads them
 * back.
 */
#include "turn/Jail.h"

#include "host/Host.h"
#include "start/GameBoardCreator.h"
#include "turn/TurnEngine.h"

namespace zk {

namespace {

constexpr const char* kToggles[3] = {"ToggleWait", "TogglePay", "ToggleUseCard"};

}  // namespace

void Jail::movePoliceSprite() {
  GameBoardCreator& c = e.c;
  Player& player = e.active();
  c.goJail = true;
  // From square 30 this is 10 - 30 = -20, a backward walk; from square 7 it is 3, a forward one.
  int distance = kJailSquare - player.getBoardLocation();
  player.setInJail(true);
  player.setMoveWaitCount(0);
  player.setDoubleDiceCount(0);
  if (distance != 0) {
    e.game().moveValue = distance;
    if (distance < 0) {
      c.moveType = "-";
      c.isBackMove = true;
    }
    e.flow.startMove();
    return;
  }
  c.goJail = false;
  // A double is overwritten with 1 and 2 before setNextOrder runs, so the dice no longer count as
  // one by then.
  if (c.dice.isDouble()) {
    c.dice.dice1 = 1;
    c.dice.dice2 = 2;
  }
  e.event("P" + std::to_string(player.getPlayerNo()) + " jailed");
  e.flow.setNextOrder();
}

void Jail::jailControl() {
  Player& player = e.active();
  e.need("JailView").setShown(true);
  View* toggles[3];
  for (int i = 0; i < 3; ++i) toggles[i] = &e.need(kToggles[i]);
  // One choice is on at a time, like a radio group.
  for (int i = 0; i < 3; ++i) {
    toggles[i]->setOn(i == 0);
    // The pointer array is copied into the handler because the local array is gone by the time of
    // a click.
    toggles[i]->setOnClick([toggles, i] {
      for (int j = 0; j < 3; ++j) toggles[j]->setOn(j == i);
    });
  }
  // With a fine of 5000 the budget must exceed 4999, the same limit as the >= test on confirming.
  toggles[1]->setEnabled(player.getBudget() > kFine - 1);
  toggles[2]->setEnabled(player.getJailCardAmount() > 0);
  toggles[0]->child(1)->setText(e.text("jail_remaining") +
                                std::to_string(3 - player.getMoveWaitCount()));
  toggles[1]->child(1)->setText(e.text("jail_pay"));
  toggles[2]->child(1)->setText(e.text("jail_card"));
  View& ok = e.need("JailOK");
  ok.clearOnClick();
  ok.setOnClick([this] { e.guard("jail dialog", [this] { OnJailOKClick(); }); });
}

void Jail::OnJailOKClick() {
  Player& player = e.active();
  View& pay = e.need("TogglePay");
  View& card = e.need("ToggleUseCard");
  // A choice that is no longer possible counts as waiting for doubles.
  bool pays = !e.need("ToggleWait").isOn() && pay.isOn() && player.getBudget() >= kFine;
  bool usesCard =
      !e.need("ToggleWait").isOn() && !pay.isOn() && card.isOn() && player.getJailCardAmount() > 0;
  if (pays || usesCard) {
    player.setInJail(false);
    player.setMoveWaitCount(0);
    player.setDoubleDiceCount(0);
  }
  if (pays) {
    player.setExpense(kFine);
    // PlayTextAnim merely shows the fine; moveMoneyText would also continue the turn when its
    // animation ended.
    e.money.PlayTextAnim(nullptr, kFine, "");
  } else if (usesCard) {
    e.cards.jailCardControl(player);
    e.event("P" + std::to_string(player.getPlayerNo()) + " uses a jail card");
  }
  View& ok = e.need("JailOK");
  ok.clearOnClick();
  e.need("JailView").setShown(false);
}

}  // namespace zk
