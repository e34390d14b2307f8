/*
 * Runs a turn in the game scene, from the roll button to the choice of the next player. movePlayer
 * applies the doubles and jail rules to a throw, then starts the move routine or settles the jail
 * case. The routine waits for the pawn and the salary animation before it acts on the landing.
 * Progress lives in the scene controller's dice and flags, from which the input lock is worked out
 * afresh, and setNextOrder closes the move.
 */
#include "turn/TurnFlow.h"

#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/GameBoardCreator.h"
#include "turn/DealingHooks.h"
#include "turn/TurnEngine.h"

namespace zk {

bool TurnFlow::boardLocked() const {
  const GameBoardCreator& c = e.c;
  for (const char* name : kLockingViews) {
    if (const View* view = e.find(name); view && view->isShown()) return true;
  }
  // Without a game the active player is null, and the null test below comes before getType(), so
  // the board then counts as locked.
  const Player* active = c.myGame ? c.myGame->getActivePlayer() : nullptr;
  return c.runningMoneyAnimations > 0 || !active || active->getType() == PlayerType::BOT ||
         !c.dice.isRollable;
}

bool TurnFlow::throwAllowed() const {
  const GameBoardCreator& c = e.c;
  return !c.isGameLoading && !c.gameOver && !c.moveInProgress && !boardLocked();
}

// isTouchable follows throwAllowed() except during a pending payment, when a disallowed throw
// leaves the flag as it was. Deed cards that could be opened before the payment can thus still be
// opened while the roll button is off.
void TurnFlow::GameIsTouchable() {
  GameBoardCreator& c = e.c;
  if (c.isGameLoading) return;
  bool allowed = throwAllowed();
  if (View* roll = e.find("RollButton")) roll->setEnabled(allowed);
  if (allowed) {
    c.isTouchable = true;
  } else if (!c.isWaitForPayment) {
    c.isTouchable = false;
  }
  if (View* pending = e.find("PendingView")) {
    pending->setShown(c.isWaitForPayment && !c.gameOver);
    if (View* cancel = pending->child("BtnCancelBuy")) cancel->setShown(!c.buyItemFlag);
  }
}

void TurnFlow::onRollClick() {
  GameIsTouchable();
  if (!throwAllowed()) return;
  e.diceRoll.startThrow();
}

void TurnFlow::onSquareTouch(int n) {
  GameBoardCreator& c = e.c;
  if (c.isGameLoading || n < 0 || n > 39) return;
  GameIsTouchable();
  if (!c.isTouchable) return;
  e.host.log.line("Hit name: " + std::to_string(n));
  BoardItem* item = e.board().getItem(n);
  if (!item || !item->isEstate()) return;
  c.move = false;
  e.dealing->showDeed(n);
}

void TurnFlow::movePlayer() {
  GameBoardCreator& c = e.c;
  Game& game = e.game();
  game.tempItem = nullptr;
  game.payRent = 0;
  game.rentItemFlag = true;
  c.buyItemFlag = true;
  c._botProcess = false;
  c.useMortgage = false;
  // Each die holds 0 to 5, hence the 2: stored values 2 and 4 are faces 3 and 5 and move the pawn
  // 8 squares.
  game.moveValue = c.dice.dice1 + c.dice.dice2 + 2;
  Player& player = e.active();
  if (c.dice.isDouble()) {
    c.dice.isRollable = true;
    player.setDoubleDiceCount(player.getDoubleDiceCount() + 1);
  } else {
    player.setDoubleDiceCount(0);
  }
  // A count of 4 remains from a fourth failed jail throw. It must be cleared before the isInJail()
  // test below, or the player would be held again.
  if (player.getMoveWaitCount() >= 4) {
    player.setInJail(false);
    player.setMoveWaitCount(0);
  }
  e.event("P" + std::to_string(player.getPlayerNo()) + " throws " +
          std::to_string(c.dice.dice1 + 1) + "+" + std::to_string(c.dice.dice2 + 1));
  if (player.getDoubleDiceCount() == 3) {
    if (player.getBoardLocation() == 10) {
      // Jailed on the spot; the count starts again, or the rule would never fire again.
      player.setInJail(true);
      player.setMoveWaitCount(0);
      player.setDoubleDiceCount(0);
      e.event("P" + std::to_string(player.getPlayerNo()) + " jailed on the spot");
      // nextPlayer() is called directly because the dice still show doubles, on which
      // setNextOrder() would leave the turn with this player.
      endMove();
      nextPlayer();
    } else {
      e.jail.movePoliceSprite();
    }
  } else if (!player.isInJail()) {
    startMove();
  } else if (c.dice.isDouble()) {
    player.setMoveWaitCount(0);
    player.setInJail(false);
    startMove();
  } else {
    player.setDoubleDiceCount(0);
    // Failed throws 1 to 3 only pass the turn; the fourth charges the fine.
    player.setMoveWaitCount(player.getMoveWaitCount() + 1);
    if (player.getMoveWaitCount() == 4) {
      game.payRent = 5000;
      e.bank.bankruptControl(5000, "jail");
    } else {
      setNextOrder();
    }
  }
}

void TurnFlow::startMove() {
  e.c.moveInProgress = true;
  e.host.scheduler.start("getModifierListener", getModifierListener());
}

Routine TurnFlow::getModifierListener() {
  GameBoardCreator& c = e.c;
  int seat = -1;
  e.guard("move", [&] {
    Player& player = e.active();
    int from = player.getBoardLocation();
    c.lastItemLocation = player.moveOnBoard(e.game().moveValue);
    e.event("P" + std::to_string(player.getPlayerNo()) + " moves " + std::to_string(from) + "->" +
            std::to_string(c.lastItemLocation));
    seat = e.game().activePlayer;
    // The walk starts in this very call, so the wait below never sees a pawn not yet walking.
    e.walk.MovePlayer(seat);
  });
  // The seat is still -1 when the move failed before it was stored; guard() has then handed the
  // turn on, so there is no landing to wait for.
  if (seat < 0) co_return;
  // The waits stand outside the guarded lambdas, since a co_await inside one would make that
  // lambda a coroutine of its own.
  co_await e.host.scheduler.waitUntil([&c, seat] { return !c.pawnPaths[seat].moveAllowed; });
  bool salary = false;
  e.guard("salary", [&] {
    Player& player = e.active();
    if (!player.getCanTakeSalary()) return;
    salary = true;
    player.setIncome(Player::RING_MONEY);
    e.money.PlayTextAnim(nullptr, Player::RING_MONEY, "in");
  });
  if (salary) co_await e.host.scheduler.waitUntil([&c] { return c.runningMoneyAnimations == 0; });
  e.guard("landing", [&] {
    Player& player = e.active();
    if (!c.goJail) {
      e.landing.applyActionOnItem();
      return;
    }
    player.setBoardLocation(10);
    player.setInJail(true);
    player.setMoveWaitCount(0);
    player.setDoubleDiceCount(0);
    c.goJail = false;
    // Unequal values make isDouble() false, so setNextOrder() passes the turn instead of granting
    // another throw.
    if (c.dice.isDouble()) {
      c.dice.dice1 = 1;
      c.dice.dice2 = 2;
    }
    e.event("P" + std::to_string(player.getPlayerNo()) + " jailed");
    setNextOrder();
  });
}

void TurnFlow::endMove() {
  e.c.moveInProgress = false;
}

void TurnFlow::setNextOrder() {
  GameBoardCreator& c = e.c;
  e.game().moveValue = 0;
  // This reads isWaitForPayment, so it must stay above the line that clears it.
  if (c.dice.isDouble() && c.isWaitForPayment) c.dice.isRollable = true;
  c.isWaitForPayment = false;
  endMove();
  Player& player = e.active();
  if (player.isBankrupt()) {
    nextPlayer();
  } else if (!c.dice.isDouble()) {
    player.setDoubleDiceCount(0);
    nextPlayer();
  }
  Player& next = e.active();
  if (next.isInJail() && next.getType() == PlayerType::USER) e.jail.jailControl();
}

void TurnFlow::nextPlayer() {
  GameBoardCreator& c = e.c;
  Game& game = e.game();
  game.nextPlayer();
  c.auctionPlayer = nullptr;
  for (const auto& player : game.players) {
    if (View* button = e.find(player->getPlayerButton())) {
      bool isActive = player.get() == game.getActivePlayer();
      button->setSprite(c.buttonSpriteFolder + "cl_home_" + toString(player->getColor()) +
                        (isActive ? "_active" : ""));
      button->setFlag("active", isActive);
    }
  }
  if (e.active().getType() == PlayerType::USER) c.dice.isRollable = true;
  if (View* deed = e.find("Deed")) {
    for (int i = 0; i < 4; ++i) {
      if (View* button = deed->child("DeedButton" + std::to_string(i))) button->clearOnClick();
    }
  }
}

void TurnFlow::recover() {
  GameBoardCreator& c = e.c;
  if (c.gameOver || !c.myGame || c.isGameLoading) return;
  for (const char* name : {"Deed", "BuyView", "CardChance", "JailView", "AuctionView"}) {
    if (View* view = e.find(name)) view->setShown(false);
  }
  c.card.reset();
  // Left set, goJail would send the next pawn that lands to jail.
  c.goJail = false;
  c.moveType = "+";
  for (FollowThePath& path : c.pawnPaths) path.moveAllowed = false;
  // Doubles still on the dice leave the turn with the same player, unless that player is bankrupt.
  setNextOrder();
}

}  // namespace zk
