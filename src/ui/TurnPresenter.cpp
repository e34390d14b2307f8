/*
 * Decides from the turn state and the shown views what the board accepts, and applies it to the
 * roll button and to touches. boardLocked gathers the reasons to refuse a throw, throwAllowed adds
 * loading, and GameIsTouchable stores the outcome for touches in isTouchable. Both input handlers
 * refresh that lock before they test it, so they do not act on the previous frame's answer.
 */
#include "ui/TurnPresenter.h"

#include <algorithm>

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/GameBoardCreator.h"
#include "ui/GamePresenter.h"

namespace zk {

bool TurnPresenter::boardLocked() const {
  for (const View* view : e.views.locking) {
    if (view && view->isShown()) return true;
  }
  const Player* active = e.c.myGame ? e.c.myGame->getActivePlayer() : nullptr;
  // The null test must come before getType(), and it also covers the time before a game exists.
  return e.runningMoneyAnimations > 0 || !active || active->getType() == PlayerType::BOT ||
         !e.state().isRollable();
}

bool TurnPresenter::throwAllowed() const {
  return !e.c.isGameLoading && !boardLocked();
}

void TurnPresenter::GameIsTouchable() {
  // While loading, the button and isTouchable keep their last values.
  if (e.c.isGameLoading) return;
  const TurnState& s = e.state();
  bool allowed = throwAllowed();
  if (View* roll = e.views.roll) roll->setEnabled(allowed);
  // A person raising money may open deed cards while a view is shown; a computer player
  // raises its money by its own summary.
  isTouchable = allowed || (s.isWaitForPayment() && !e.computer.actsNow());
  if (View* pending = e.views.pending) {
    // A computer player raises money by its own summary, not by these instructions.
    pending->setShown(s.isWaitForPayment() && !e.computer.actsNow());
    if (View* cancel = e.views.cancelBuy) cancel->setShown(!s.buyItemFlag());
    if (s.isWaitForPayment()) showOwed();
  }
}

void TurnPresenter::showOwed() {
  const TurnState& s = e.state();
  // A pending purchase owes the price of the square in tempItem; in other cases, or when that
  // square has no item, payRent is the amount.
  const BoardItem* buying = s.step == Step::PendingBuy ? e.board().getItem(s.tempItem) : nullptr;
  const int owed = buying ? buying->getPrice() : s.payRent;
  const Player* active = e.game().getActivePlayer();
  // Owing 3000 with a budget of 1200 leaves 1800 missing; a budget of 5000 gives 0, not -2000.
  // Without an active player the whole sum is missing.
  const int missing = std::max(0, owed - (active ? active->getBudget() : 0));
  View* label = e.find("PendingOwed");
  std::string text = Localization::compose(e.text("pending_owed"),
                                           {std::to_string(owed), std::to_string(missing)});
  // Writes the label only on a change, as this runs again with each refresh of the lock.
  if (label && label->text() != text) label->setText(std::move(text));
}

void TurnPresenter::onRollClick() {
  GameIsTouchable();
  if (!throwAllowed()) return;
  e.act("roll", [this] { return e.rules.roll(); });
}

void TurnPresenter::onSquareTouch(int n) {
  // Squares are numbered 0 to 39; other numbers are dropped before the board is asked.
  if (e.c.isGameLoading || n < 0 || n > 39) return;
  GameIsTouchable();
  if (!isTouchable) return;
  e.host.log.line("Hit name: " + std::to_string(n));
  BoardItem* item = e.board().getItem(n);
  if (!item || !item->isEstate()) return;
  e.properties.showDeed(n, false);
}

void TurnPresenter::showActivePlayer() {
  GameBoardCreator& c = e.c;
  Game& game = e.game();
  for (const auto& player : game.players) {
    if (View* button = e.find(player->getPlayerButton())) {
      bool isActive = player.get() == game.getActivePlayer();
      button->setSprite(c.buttonSpriteFolder + "cl_home_" + toString(player->getColor()) +
                        (isActive ? "_active" : ""));
      button->setFlag("active", isActive);
    }
  }
  for (View* button : e.views.deedButtons) {
    if (button) button->clearOnClick();
  }
}

}  // namespace zk
