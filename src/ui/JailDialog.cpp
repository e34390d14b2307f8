/*
 * Runs the jail panel and turns the chosen toggle into one rule action through e.act().
 * jailControl() resets the toggles, texts and OK handler at each opening; OnJailOKClick() reads
 * the toggles and checks budget and cards again before acting.
 */
#include "ui/JailDialog.h"

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "start/Game.h"
#include "turn/TurnRules.h"
#include "ui/GamePresenter.h"

namespace zk {

namespace {

constexpr const char* kToggles[3] = {"ToggleWait", "TogglePay", "ToggleUseCard"};

}  // namespace

void JailDialog::jailControl() {
  Player& player = e.active();
  e.need("JailView").setShown(true);
  View* toggles[3];
  for (int i = 0; i < 3; ++i) toggles[i] = &e.need(kToggles[i]);
  // One choice is on at a time, like a radio group.
  for (int i = 0; i < 3; ++i) {
    // Waiting is preselected because it is the one choice that is not disabled below.
    toggles[i]->setOn(i == 0);
    // The pointer array is captured by value, as the local one is gone by the time of a click.
    toggles[i]->setOnClick([toggles, i] {
      for (int j = 0; j < 3; ++j) toggles[j]->setOn(j == i);
    });
  }
  // For whole amounts this equals the budget >= kFine test in OnJailOKClick(); keep the two in
  // step.
  toggles[1]->setEnabled(player.getBudget() > TurnRules::kFine - 1);
  toggles[2]->setEnabled(player.getJailCardAmount() > 0);
  toggles[0]->child(1)->setText(e.text("jail_remaining") +
                                std::to_string(3 - player.getMoveWaitCount()));
  toggles[1]->child(1)->setText(e.text("jail_pay"));
  toggles[2]->child(1)->setText(e.text("jail_card"));
  View& ok = e.need("JailOK");
  ok.clearOnClick();
  ok.setOnClick([this] { OnJailOKClick(); });
}

void JailDialog::OnJailOKClick() {
  const Player& player = e.active();
  const bool wait = e.need("ToggleWait").isOn();
  // A choice that is no longer possible counts as waiting for doubles.
  if (!wait && e.need("TogglePay").isOn() && player.getBudget() >= TurnRules::kFine) {
    e.act("pay the jail fine", [this] { return e.rules.payFine(); });
  } else if (!wait && !e.need("TogglePay").isOn() && e.need("ToggleUseCard").isOn() &&
             player.getJailCardAmount() > 0) {
    e.act("use a jail card", [this] { return e.rules.useJailCard(); });
  } else {
    e.act("wait in jail", [this] { return e.rules.stayInJail(); });
  }
}

void JailDialog::hide() {
  e.need("JailOK").clearOnClick();
  e.need("JailView").setShown(false);
}

}  // namespace zk
