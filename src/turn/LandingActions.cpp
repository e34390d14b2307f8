/*
 * Carries out the effect of the square a pawn stopped on, and the player's answers to an offer or
 * a rent demand. Tax goes straight to the bank code, while setAction sorts the other squares into
 * jail, cards, a dialog or simply the next turn. A payment that succeeds ends in moveMoneyText,
 * which continues the turn itself, so those paths must not call setNextOrder as well. A budget
 * that falls short leads to an auction, the buy view or the information box, and game().payRent
 * keeps the amount due in the meantime.
 */
#include "turn/LandingActions.h"

#include <stdexcept>

#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/GameBoardCreator.h"
#include "turn/DealingHooks.h"
#include "turn/TurnEngine.h"

namespace zk {

void LandingActions::applyActionOnItem() {
  BoardItem* item = e.board().getItem(e.active().getBoardLocation());
  if (!item) throw std::runtime_error("no square under the pawn");
  if (item->getType() == ItemType::TAX) {
    e.game().payRent = item->getLandRent();
    e.bank.bankruptControl(item->getLandRent(), "out4Tax");
  } else {
    setAction();
  }
}

void LandingActions::setAction() {
  // This reads lastItemLocation, not the pawn's own location as applyActionOnItem does, so that
  // field must be up to date before the call.
  BoardItem* item = e.board().getItem(e.c.lastItemLocation);
  if (!item) throw std::runtime_error("no square at the last location");
  Player& player = e.active();
  switch (item->getType()) {
    case ItemType::GOJAIL:
      e.jail.movePoliceSprite();
      return;
    case ItemType::CHANCE:
    case ItemType::CHEST:
      e.cards.drawItemCard(item->getType(), "USER");
      return;
    case ItemType::LAND:
    case ItemType::AVM:
    case ItemType::BRIDGE:
      break;
    default:
      e.flow.setNextOrder();
      return;
  }
  // A mortgaged square and the player's own ask for nothing. What remains is unowned or belongs to
  // someone else, and one dialog serves both cases.
  if (item->getIsMortgaged() || item->getOwner() == &player) {
    e.flow.setNextOrder();
  } else {
    e.dealing->drawAlertDialog(*item, true);
  }
}

void LandingActions::OnBuyItemButtonClick(BoardItem& item, Player& player) {
  GameBoardCreator& c = e.c;
  e.need("Deed").setShown(false);
  if (player.getBudget() >= item.getPrice()) {
    e.game().payRent = item.getPrice();
    // After a refused purchase no animation runs that could continue the turn, so it is passed on
    // here.
    if (!item.buyItem(player)) {
      e.flow.setNextOrder();
      return;
    }
    c.boardView.setItemOwnerRectangle(item, &player);
    e.event("P" + std::to_string(player.getPlayerNo()) + " buys sq" +
            std::to_string(item.getBoardOrder()));
    // This must follow buyItem, because an out4Buy animation and its log line take the payer from
    // the square's owner.
    e.money.moveMoneyText(&item, item.getPrice(), "out4Buy");
  } else if (player.getPlayerEstatePrice(e.board()) < item.getPrice()) {
    e.dealing->prepare4Auction(item);
  } else {
    // The cleared flag and tempItem mark the purchase as still open;
    // OnDrawBuyView_NotBuyButtonClick resets both.
    c.buyItemFlag = false;
    e.game().tempItem = &item;
    drawBuyView(item);
  }
}

void LandingActions::drawBuyView(BoardItem& item) {
  GameBoardCreator& c = e.c;
  e.need("Deed").setShown(false);
  View& buyView = e.need("BuyView");
  buyView.setShown(true);
  e.need("BuyInfoText").setText(e.text("not_enough_budget"));
  View& btnBuy = e.need("BtnBuy");
  View& btnNotBuy = e.need("BtnNotBuy");
  btnBuy.child(0)->setText(e.text("buy_land"));
  btnNotBuy.child(0)->setText(e.text("menu_cancel"));
  // The cancel handler holds its square by reference, so handlers from an earlier offer are
  // dropped before new ones are set.
  btnBuy.clearOnClick();
  btnNotBuy.clearOnClick();
  btnBuy.setOnClick([this, &c, &buyView, &btnBuy] {
    e.guard("buy view", [&] {
      buyView.setShown(false);
      btnBuy.clearOnClick();
      c.buyItemFlag = false;
      c.isTouchable = true;
      c.isWaitForPayment = true;
    });
  });
  btnNotBuy.setOnClick([this, &item, &btnBuy] {
    e.guard("buy view", [&] {
      OnDrawBuyView_NotBuyButtonClick(item, true);
      btnBuy.clearOnClick();
    });
  });
}

// With move false this just closes the view and forgets the purchase; with move true it also
// decides how the turn goes on.
void LandingActions::OnDrawBuyView_NotBuyButtonClick(BoardItem& item, bool move) {
  GameBoardCreator& c = e.c;
  e.need("BuyView").setShown(false);
  c.buyItemFlag = true;
  e.game().tempItem = nullptr;
  if (!move) return;
  // An auction needs an unowned square and one budget that covers the full price. At a price of
  // 6000, budgets of 4000 and 7000 start one, while 4000 and 5000 pass the turn on.
  bool someoneCanPay = false;
  for (const auto& player : e.game().players) {
    if (player->getBudget() >= item.getPrice()) someoneCanPay = true;
  }
  if (!item.getOwner() && someoneCanPay) {
    e.dealing->prepare4Auction(item);
  } else {
    e.flow.setNextOrder();
  }
}

void LandingActions::OnPayRentButtonClick(BoardItem& item, Player& player) {
  GameBoardCreator& c = e.c;
  e.need("Deed").setShown(false);
  int rent = item.getItemRent(c.dice.dice1, c.dice.dice2);
  // Stored even when the budget falls short, since OnInfoOkClick compares the player's worth with
  // it after the box is confirmed.
  e.game().payRent = rent;
  if (player.getBudget() >= rent) {
    int paid = 0;
    // The animation shows the amount rentItem writes to paid, not the rent computed above.
    if (item.rentItem(player, c.dice.dice1, c.dice.dice2, paid)) {
      e.money.moveMoneyText(&item, paid, "out");
    } else {
      e.flow.setNextOrder();
    }
    return;
  }
  std::string message;
  // The test is strict: estates worth 3000 and a budget of 1000 still cover a rent of 4000, so the
  // player is asked to raise the money. At a rent of 4001 the bankruptcy is declared.
  if (player.getPlayerEstatePrice(e.board()) + player.getBudget() < rent) {
    message = e.bank.declareBankrupt(player);
  } else {
    message = e.text("not_enough_money_to_pay_rent");
  }
  showInfo(message, [this, &item, &player] { OnInfoOkClick(&item, player, true); });
}

void LandingActions::showInfo(const std::string& text, std::function<void()> onOk) {
  e.need("InfoView").setShown(true);
  e.need("InfoText").setText(text);
  View& ok = e.need("InfoOK");
  ok.clearOnClick();
  // The handler owns its copy of onOk because the click comes after showInfo has returned.
  ok.setOnClick([this, onOk = std::move(onOk)] { e.guard("information box", onOk); });
}

void LandingActions::OnInfoOkClick(BoardItem* item, Player& player, bool isPayRent) {
  GameBoardCreator& c = e.c;
  e.need("Deed").setShown(false);
  e.need("InfoView").setShown(false);
  e.need("InfoOK").clearOnClick();
  Game& game = e.game();
  // The worth is tested again at the click. If it still covers payRent, the method returns with
  // the payment open and the board touchable, so that the player can raise the money.
  if (isPayRent && !player.isBankrupt() &&
      player.getPlayerEstatePrice(e.board()) + player.getBudget() >= game.payRent) {
    game.rentItemFlag = false;
    if (item) game.tempItem = item;
    c.move = false;
    c.isTouchable = true;
    c.isWaitForPayment = true;
    // After a double the dice are locked while the payment is open.
    if (c.dice.isDouble()) c.dice.isRollable = false;
    return;
  }
  e.bank.removeBankruptPlayer(item, player);
}

void LandingActions::OnInfoOkClick() {
  e.need("InfoView").setShown(false);
  e.need("InfoOK").clearOnClick();
  e.bank.GoMainMenu();
}

}  // namespace zk
