/*
 * Shows payments on copies of the budget labels and writes them to the event log. PlayTextAnim and
 * moveMoneyText both log first, choose the label templates and start a routine, which shows the
 * copies for 1.2 seconds, removes them, refreshes the budgets and waits 0.2 seconds more. The
 * routine of moveMoneyText then continues the turn, so its caller must not do that too.
 * runningMoneyAnimations is shared by both routines and stays raised until the last wait is over.
 */
#include "turn/MoneyAnimation.h"

#include "host/TextCase.h"

#include "host/Host.h"
#include "model/BoardItem.h"
#include "start/GameBoardCreator.h"
#include "turn/TurnEngine.h"

namespace zk {

// Player 2 with the suffix BudgetIn gives the view p2BudgetIn. A number outside 1 to 4 gives null,
// which showLabels skips.
View* MoneyAnimation::labelOf(const Player& player, const char* suffix) const {
  int no = player.getPlayerNo();
  if (no < 1 || no > 4) return nullptr;
  return e.find("p" + std::to_string(no) + suffix);
}

View* MoneyAnimation::getPlayerAnimInText(const Player& player) const {
  return labelOf(player, "BudgetIn");
}

View* MoneyAnimation::getPlayerAnimOutText(const Player& player) const {
  return labelOf(player, "BudgetOut");
}

MoneyAnimation::Labels MoneyAnimation::findAnimText(const BoardItem* item,
                                                    const std::string& type) const {
  const Player& payer = e.active();
  // Null for an unowned square and for the active player's own, so that nobody is shown paying
  // themselves.
  const Player* other =
      item && item->getOwner() && item->getOwner() != &payer ? item->getOwner() : nullptr;
  std::string kind = lowerAscii(type);
  Labels labels;
  // The text is in lower case here, so in, in4Buy and cardIn4Buy all match, while the out types
  // and jail do not contain these letters.
  if (kind.find("in") != std::string::npos) {
    if (other) {
      labels.firstText = getPlayerAnimOutText(payer);
      labels.secondText = getPlayerAnimInText(*other);
    } else {
      labels.firstText = getPlayerAnimInText(payer);
    }
  } else if (kind == "out4buy") {
    // The buyer owns the square by now and pays the bank, so one falling label is enough. Without
    // an owner no label is shown.
    if (item && item->getOwner()) labels.secondText = getPlayerAnimOutText(*item->getOwner());
  } else if (other) {
    labels.firstText = getPlayerAnimOutText(payer);
    labels.secondText = getPlayerAnimInText(*other);
  } else {
    labels.firstText = getPlayerAnimOutText(payer);
  }
  return labels;
}

void MoneyAnimation::refreshBudgets() {
  for (const auto& player : e.game().players) {
    if (View* button = e.find(player->getPlayerButton())) {
      if (View* budget = button->child(1)) budget->setText(std::to_string(player->getBudget()));
    }
  }
}

MoneyAnimation::Shown MoneyAnimation::showLabels(Labels labels, const std::string& amount) {
  GameBoardCreator& c = e.c;
  // Raised here but lowered in the routines after the second wait, so the count covers the fade
  // too.
  ++c.runningMoneyAnimations;
  e.audio.PlayPayment(e.game());
  Shown shown;
  View* templates[2] = {labels.firstText, labels.secondText};
  for (int i = 0; i < 2; ++i) {
    if (!templates[i]) continue;
    auto copy = templates[i]->clone(templates[i]->name() + "Anim");
    copy->setTag("MoneyAnim");
    copy->setText(amount);
    copy->setShown(true);
    copy->setFlag("Idle", false);
    // The scene owns the copy from here on; Shown keeps a bare pointer, which must not be used
    // after hideLabels.
    shown.labels[i] = &c.scene.adopt(std::move(copy));
  }
  return shown;
}

void MoneyAnimation::hideLabels(const Shown& shown) {
  for (View* label : shown.labels) {
    if (label) e.c.scene.removeChild(label);
  }
  refreshBudgets();
}

// The arguments are taken by value because the coroutine outlives the call that started it, and
// references to the caller's temporaries would dangle after the first wait.
Routine MoneyAnimation::PlayMoneyTextAnimation(Labels labels, std::string amount) {
  Shown shown = showLabels(labels, amount);
  co_await e.host.scheduler.waitSeconds(kShowSeconds);
  hideLabels(shown);
  co_await e.host.scheduler.waitSeconds(kFadeSeconds);
  --e.c.runningMoneyAnimations;
}

Routine MoneyAnimation::WaitForAnimation(Labels labels, std::string amount, std::string type) {
  // The animation runs inside this routine, so the turn goes on exactly when it ends.
  Shown shown = showLabels(labels, amount);
  co_await e.host.scheduler.waitSeconds(kShowSeconds);
  hideLabels(shown);
  co_await e.host.scheduler.waitSeconds(kFadeSeconds);
  // Lowered before the turn continues, so that the next step does not count this finished
  // animation.
  --e.c.runningMoneyAnimations;
  e.guard("money animation", [this, &type] {
    // A paid jail fine leads on to the walk of the same player; other payments, and a bankrupt
    // player, end in setNextOrder.
    if (type == "jail" && !e.active().isBankrupt()) {
      e.flow.startMove();
    } else {
      e.flow.setNextOrder();
    }
  });
}

// A fine of 5000 without a square or type, paid by player 1 from 15000 in a game of two, gives "P1
// pays 5000 | 10000 15000". The figures after the bar are the budgets at the time of logging, so
// the payment must be booked first.
void MoneyAnimation::logPayment(const BoardItem* item, int rent, const std::string& type) {
  if (!e.c.events.enabled()) return;
  // A buy is paid by the new owner, who need not be the active player (an auction's winner).
  const Player& payer =
      type == "out4Buy" && item && item->getOwner() ? *item->getOwner() : e.active();
  std::string line = "P" + std::to_string(payer.getPlayerNo()) + " " +
                     (type.empty() ? "pays" : type) + " " + std::to_string(rent);
  if (item) line += " sq" + std::to_string(item->getBoardOrder());
  line += " |";
  for (const auto& player : e.game().players) line += " " + std::to_string(player->getBudget());
  e.event(line);
}

void MoneyAnimation::PlayTextAnim(const BoardItem* item, int rent, const std::string& type) {
  logPayment(item, rent, type);
  e.host.scheduler.start("PlayMoneyTextAnimation",
                         PlayMoneyTextAnimation(findAnimText(item, type), std::to_string(rent)));
}

void MoneyAnimation::moveMoneyText(const BoardItem* item, int rent, const std::string& type) {
  logPayment(item, rent, type);
  e.host.scheduler.start("WaitForAnimation",
                         WaitForAnimation(findAnimText(item, type), std::to_string(rent), type));
}

}  // namespace zk
