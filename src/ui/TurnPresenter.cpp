#include "ui/TurnPresenter.h"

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
  return e.runningMoneyAnimations > 0 || !active || active->getType() == PlayerType::BOT ||
         !e.state().isRollable();
}

bool TurnPresenter::throwAllowed() const {
  return !e.c.isGameLoading && !boardLocked();
}

void TurnPresenter::GameIsTouchable() {
  if (e.c.isGameLoading) return;
  const TurnState& s = e.state();
  bool allowed = throwAllowed();
  if (View* roll = e.views.roll) roll->setEnabled(allowed);
  // A person raising money may open deed cards while a view is shown.
  isTouchable = allowed || s.isWaitForPayment();
  if (View* pending = e.views.pending) {
    pending->setShown(s.isWaitForPayment());
    if (View* cancel = e.views.cancelBuy) cancel->setShown(!s.buyItemFlag());
  }
}

void TurnPresenter::onRollClick() {
  GameIsTouchable();
  if (!throwAllowed()) return;
  e.act("roll", [this] { return e.rules.roll(); });
}

void TurnPresenter::onSquareTouch(int n) {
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
