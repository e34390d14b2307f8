/*
 * Shows payments as temporary copies of the players' budget labels and updates the budgets when
 * the copies go. show() picks the templates with findAnimText() and starts a scheduler routine,
 * which adds the copies, waits, removes them and calls e.presented() if the turn waits for it.
 * e.runningMoneyAnimations counts the routines under way. waitForAll() acknowledges only when it
 * reaches zero, so each increment needs its decrement or the reset in finish().
 */
#include "ui/MoneyAnimation.h"

#include <vector>

#include "host/Host.h"
#include "host/TextCase.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"
#include "start/GameBoardCreator.h"
#include "turn/GameEvent.h"
#include "ui/GamePresenter.h"

namespace zk {

namespace {

// The animations a shown step waits for, and the others.
constexpr const char* kWaits = "WaitForAnimation";
constexpr const char* kShows = "PlayMoneyTextAnimation";
// The tag of the labels copied for an animation.
constexpr const char* kLabelTag = "MoneyAnim";

}  // namespace

// Player 2 with "BudgetIn" looks up "p2BudgetIn". A number outside 1 to 4 gives null, which
// showLabels() skips.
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

// The active player is taken as the payer, and the square's owner counts as the other side only
// when it is someone else. With such an owner, money goes from the active player to the owner
// whether or not the type contains "in"; without one, the type decides between the active player's
// in and out label. "out4buy" is the exception.
MoneyAnimation::Labels MoneyAnimation::findAnimText(const BoardItem* item,
                                                    const std::string& type) const {
  const Player& payer = e.active();
  const Player* other =
      item && item->getOwner() && item->getOwner() != &payer ? item->getOwner() : nullptr;
  std::string kind = lowerAscii(type);
  Labels labels;
  if (kind.find("in") != std::string::npos) {
    if (other) {
      labels.firstText = getPlayerAnimOutText(payer);
      labels.secondText = getPlayerAnimInText(*other);
    } else {
      labels.firstText = getPlayerAnimInText(payer);
    }
  } else if (kind == "out4buy") {
    // Uses the owner's out label even if the owner is the active player. An unowned square leaves
    // both labels empty, yet the animation still takes its time.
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

void MoneyAnimation::stackAboveOthers(View& label) const {
  // The comparisons are strict, so labels that merely touch do not collide. The label being placed
  // must not be in the scene yet, or it would collide with itself.
  const auto free = [this](const Rect& r) {
    for (const auto& other : e.c.scene.children()) {
      const Rect& o = other->rect();
      if (other->tag() == kLabelTag && r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h &&
          o.y < r.y + r.h) {
        return false;
      }
    }
    return true;
  };
  // Its own place, else the first free one above it, else below it where the screen ends
  // above.
  const Rect home = label.rect();
  const float step = home.h + kStackGap;
  std::vector<float> tries = {0};
  // For a label at y 50 and 30 high the step is 34: the tries are 0 and -34, as -68 would leave
  // the screen, then 34, 68, 102 and 136 downwards. If none is free, the label keeps its own place
  // and overlaps.
  for (float dy = -step; home.y + dy >= 0; dy -= step) tries.push_back(dy);
  for (int k = 1; k <= kMaxStacked; ++k) tries.push_back(k * step);
  for (float dy : tries) {
    if (free({home.x, home.y + dy, home.w, home.h})) {
      label.moveBy(0, dy);
      return;
    }
  }
}

MoneyAnimation::Shown MoneyAnimation::showLabels(Labels labels, const std::string& amount) {
  ++e.runningMoneyAnimations;
  e.audio.PlayPayment(e.game());
  Shown shown;
  View* templates[2] = {labels.firstText, labels.secondText};
  for (int i = 0; i < 2; ++i) {
    if (!templates[i]) continue;
    auto copy = templates[i]->clone(templates[i]->name() + "Anim");
    copy->setTag(kLabelTag);
    copy->setText(amount);
    copy->setShown(true);
    copy->setFlag("Idle", false);
    stackAboveOthers(*copy);
    // The scene owns the copy from here on; Shown keeps only a plain pointer for hideLabels().
    shown.labels[i] = &e.c.scene.adopt(std::move(copy));
  }
  return shown;
}

void MoneyAnimation::hideLabels(const Shown& shown) {
  for (View* label : shown.labels) {
    if (label) e.c.scene.removeChild(label);
  }
  refreshBudgets();
}

// Labels and amount are taken by value so that they live in the coroutine's frame; a reference to
// the caller's temporary string would dangle after the first wait.
Routine MoneyAnimation::PlayMoneyTextAnimation(Labels labels, std::string amount, bool waits) {
  Shown shown = showLabels(labels, amount);
  co_await e.host.scheduler.waitSeconds(e.speed.moneySeconds());
  hideLabels(shown);
  co_await e.host.scheduler.waitSeconds(e.speed.moneyFadeSeconds());
  // Lowered only after the pause that follows the labels, so waitForAll() waits through that pause
  // too.
  --e.runningMoneyAnimations;
  // The turn goes on exactly when the animation it waits for ends.
  if (waits) e.presented();
}

Routine MoneyAnimation::WaitForAnimations() {
  co_await e.host.scheduler.waitUntil([this] { return e.runningMoneyAnimations == 0; });
  e.presented();
}

void MoneyAnimation::waitForAll() {
  e.host.scheduler.start(kWaits, WaitForAnimations());
}

void MoneyAnimation::finish() {
  if (e.runningMoneyAnimations == 0) return;
  // Both groups are stopped before their labels are destroyed. A routine resumed afterwards would
  // hand hideLabels() dangling pointers and take the counter below zero.
  e.host.scheduler.stop(kWaits);
  e.host.scheduler.stop(kShows);
  e.c.scene.destroyByTag(kLabelTag);
  // Set to zero at once, since the stopped routines no longer reach their own decrement.
  e.runningMoneyAnimations = 0;
  refreshBudgets();
}

Routine MoneyAnimation::ShowForOneFrame() {
  ++e.runningMoneyAnimations;
  co_await e.host.scheduler.nextFrame();
  --e.runningMoneyAnimations;
}

void MoneyAnimation::show(const GameEvent& event) {
  const bool waits = event.a != 0;
  if (e.skipsAnimations()) {
    e.audio.PlayPayment(e.game());
    refreshBudgets();
    // Shown at once, money still locks the board until the next frame, as it does while it
    // moves in the window.
    if (!waits) e.host.scheduler.start(kShows, ShowForOneFrame());
    return;
  }
  // A negative square means no item, so findAnimText() can then name only the active player, or
  // nobody for "out4buy".
  const BoardItem* item = event.square >= 0 ? e.board().getItem(event.square) : nullptr;
  e.host.scheduler.start(waits ? kWaits : kShows,
                         PlayMoneyTextAnimation(findAnimText(item, toText(event.money)),
                                                std::to_string(event.amount), waits));
}

}  // namespace zk
