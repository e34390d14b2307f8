/*
 * Drives the deed card for a person, from opening it to settling what it started. Landing or a
 * touch opens the card, buttonControl picks its buttons, and a click changes the estate, then
 * shows the money and redraws the board. Two flags, rentItemFlag in the game and buyItemFlag in
 * the board creator, tell whether a debt or a buy is waiting for money; selling and mortgaging end
 * by trying to settle it. The deed cards drawn for the estate list, the trades and the auction
 * share one UIDeeds object.
 */
#include "dealing/PropertyManager.h"

#include <set>

#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/GameBoardCreator.h"
#include "start/GamePrefs.h"
#include "turn/TurnEngine.h"

namespace zk {

// The players must exist before this runs, since one handler is bound for each. It captures the
// plain pointer p, as the loop's own variable is gone by the time of a click, so the player must
// outlive the button's handler.
void PropertyManager::start() {
  for (const auto& player : e.game().players) {
    Player* p = player.get();
    if (View* button = e.find(p->getPlayerButton())) {
      button->setOnClick(
          [this, p] { e.guard("estate list", [this, p] { drawPlayerItemsDialog(*p); }); });
    }
  }
  if (View* cancel = e.find("BtnCancelBuy")) {
    cancel->setOnClick([this] { e.guard("cancel buy", [this] { cancelPendingBuy(); }); });
  }
}

// The way the card was opened is stored first, because showDeed reads it from there to choose the
// buttons. A direct call of showDeed therefore uses whatever was stored last.
void PropertyManager::drawAlertDialog(BoardItem& item, bool move) {
  e.c.move = move;
  showDeed(item.getBoardOrder());
}

void PropertyManager::showDeed(int boardItemNo) {
  BoardItem* item = e.board().getItem(boardItemNo);
  if (!item || boardItemNo < 0 || boardItemNo > 39) return;
  deedCard.fill(*item);
  e.c.isBuy = item->getOwner() == nullptr;
  e.need("Deed").setShown(true);
  buttonControl(*item, e.active(), e.c.move);
}

void PropertyManager::prepare4Auction(BoardItem& item) {
  auction.prepare4Auction(item);
}

// Both flags are stored the other way round: false means that a payment or a buy is still open,
// true that nothing is owed.
bool PropertyManager::paymentPending() const {
  return !e.game().rentItemFlag || !e.c.buyItemFlag;
}

// Buildings stay even across the group. With levels 1, 2 and 2, only the estate at 1 may build and
// only those at 2 may sell. Ownership of the square by this player is not tested for selling,
// mortgaging or redeeming, so the caller must do that first, as buttonControl does.
PropertyManager::Eligibility PropertyManager::ownEstateActions(const BoardItem& item,
                                                               const Player& player) const {
  Eligibility can;
  BuildingType bt = item.getBuildingType();
  BuildingType min = item.getMinGroupBuildingType();
  BuildingType max = item.getMaxGroupBuildingType();
  // A pending buy restricts the deed card just as a pending payment does.
  can.build = !paymentPending() && item.isAllOwner() && item.getType() == ItemType::LAND &&
              player.getBudget() >= item.getBuildingCost() && !item.isRelatedMortgaged() &&
              (bt == BuildingType::NONE || (bt != BuildingType::HOTEL && bt == min));
  can.sell = bt != BuildingType::NONE && bt == max;
  // Tests the highest level in the group, not just this estate, so one house on a neighbour blocks
  // the mortgage.
  can.mortgage = !item.getIsMortgaged() && max == BuildingType::NONE;
  // Redeeming costs the mortgage plus a tenth: for 1000 the budget must hold at least 1100.
  double redemption = item.getMortgage() * 0.1 + item.getMortgage();
  can.redeem = item.getIsMortgaged() && redemption <= static_cast<double>(player.getBudget()) &&
               (!paymentPending() || max != BuildingType::NONE);
  return can;
}

// One building on the square or on a related square blocks the trade. Without a list of related
// squares, the square is judged alone.
bool PropertyManager::tradeAllowed(const BoardItem& item) const {
  if (paymentPending() || item.getBuildingCount() != 0) return false;
  if (const auto& related = item.getRelatedItems()) {
    for (const BoardItem* other : *related) {
      if (other->getBuildingCount() != 0) return false;
    }
  }
  return true;
}

// The icon is used as an index into DeedSprites, so the enum and that array must keep the same
// order. The handler holds its own copy of key, which keeps the name passed to guard valid after
// this call returns.
void PropertyManager::setButton(int index, const std::string& key, Icon icon,
                                std::function<void()> onClick) {
  View& button = e.need("DeedButton" + std::to_string(index));
  button.setShown(true);
  button.child(0)->setText(e.text(key));
  button.child(1)->setSprite(std::string("Textures/Deed/") + DeedSprites[icon]);
  button.setOnClick([this, key, onClick = std::move(onClick)] { e.guard(key.c_str(), onClick); });
}

void PropertyManager::buttonControl(BoardItem& item, Player& player, bool move) {
  View& deed = e.need("Deed");
  // All four buttons are emptied first, because the branches below set only those they need;
  // otherwise a button of the previous card would stay with its old action.
  for (int i = 0; i < 4; ++i) {
    View& button = e.need("DeedButton" + std::to_string(i));
    button.clearOnClick();
    button.setShown(false);
  }
  auto close = [&deed] { deed.setShown(false); };
  BoardItem* target = &item;
  Player* actor = &player;
  Player* owner = item.getOwner();
  // After landing there is no cancel button: a free square offers buy or auction, another player's
  // square only rent, and one's own square nothing.
  if (move) {
    if (!owner) {
      setButton(0, "buy_land", BUY,
                [this, target, actor] { e.landing.OnBuyItemButtonClick(*target, *actor); });
      setButton(1, "menu_auction", AUCTION, [this, target] { prepare4Auction(*target); });
    } else if (owner != &player) {
      setButton(0, "pay_rent", PAY_RENT,
                [this, target, actor] { e.landing.OnPayRentButtonClick(*target, *actor); });
    }
    return;
  }
  if (owner && owner != &player && tradeAllowed(item)) {
    setButton(0, "auction_bid", TRADE, [this, target] { trades.OnOfferButtonClick(*target); });
    setButton(1, "menu_cancel", CANCEL, close);
    return;
  }
  // Left here are squares without an owner and those of others that cannot be traded now, so the
  // card can only be closed.
  if (owner != &player) {
    setButton(0, "menu_cancel", CANCEL, close);
    return;
  }
  Eligibility can = ownEstateActions(item, player);
  auto build = [this, target] { OnBuildButtonClick(*target); };
  auto sell = [this, target] { OnSellButtonClick(*target); };
  auto mortgage = [this, target, actor] { OnMortgageItemButtonClick(*target, *actor); };
  auto redeem = [this, target, actor] { OnRedeemItemButtonClick(*target, *actor); };
  // Sell and mortgage never hold together, as one needs a building in the group and the other
  // needs none. The pairs with build are tested before the single actions, or the second action
  // would get no button.
  if (can.build && can.sell) {
    setButton(0, "build_home", BUILD, build);
    setButton(1, "sell_house", SELL, sell);
    setButton(2, "menu_cancel", CANCEL, close);
  } else if (can.build && can.mortgage) {
    setButton(0, "build_home", BUILD, build);
    setButton(1, "mortgage_land", MORTGAGE, mortgage);
    setButton(2, "menu_cancel", CANCEL, close);
  } else if (can.build) {
    setButton(0, "build_home", BUILD, build);
    setButton(1, "menu_cancel", CANCEL, close);
  } else if (can.sell) {
    setButton(0, "sell_house", SELL, sell);
    setButton(1, "menu_cancel", CANCEL, close);
  } else if (can.mortgage) {
    setButton(0, "mortgage_land", MORTGAGE, mortgage);
    setButton(1, "menu_cancel", CANCEL, close);
  } else if (can.redeem) {
    setButton(0, "redeem", REDEEM, redeem);
    setButton(1, "menu_cancel", CANCEL, close);
  } else {
    setButton(0, "menu_cancel", CANCEL, close);
  }
}

void PropertyManager::OnBuildButtonClick(BoardItem& item) {
  e.need("Deed").setShown(false);
  // Nothing is shown or drawn unless the building was really added. No pending payment is retried
  // afterwards, since building brings in no money.
  if (!item.improveItemBuilding(e.game().SOUND_BUILD_HOUSE)) return;
  if (item.getType() != ItemType::LAND) return;
  e.money.PlayTextAnim(&item, item.getBuildingCost(), "out");
  e.c.boardView.drawBuildingImage(std::string(GamePrefs::homeType[e.game().HOME_TYPE]), item);
  e.audio.PlayBuildHouse(e.game());
}

void PropertyManager::OnSellButtonClick(BoardItem& item) {
  e.need("Deed").setShown(false);
  if (item.destroyItemBuilding(e.game().SOUND_SELL_HOUSE) && item.getType() == ItemType::LAND) {
    // The text shows half the building cost in whole numbers, so 1500 gives 750.
    e.money.PlayTextAnim(&item, item.getBuildingCost() / 2, "in");
    e.c.boardView.drawBuildingImage(std::string(GamePrefs::homeType[e.game().HOME_TYPE]), item);
    e.audio.PlayDestroyHouse(e.game());
  }
  // Runs even when no building was sold; it does nothing unless something is pending and the
  // budget covers it.
  payPendingPayment(e.active());
}

void PropertyManager::OnMortgageItemButtonClick(BoardItem& item, Player& player) {
  e.need("Deed").setShown(false);
  if (!item.mortgageItem(player)) return;
  e.money.PlayTextAnim(&item, item.getMortgage(), "in");
  e.c.boardView.drawMortgageImage(item);
  payPendingPayment(player);
}

void PropertyManager::OnRedeemItemButtonClick(BoardItem& item, Player& player) {
  e.need("Deed").setShown(false);
  if (!item.removeMortgageItem(player)) return;
  // Multiplying before dividing keeps the tenth in whole numbers: 1500 gives 16500 / 10 = 1650,
  // whereas 11 / 10 on its own would be 1.
  e.money.PlayTextAnim(&item, item.getMortgage() * 11 / 10, "out");
  e.c.boardView.DetachItemMortgageOrHomeSprite(item);
}

// Settles one thing per call. While a buy is open only the buy is tried, and rent, fine or tax
// must wait for a later call. If the budget is too small it returns before any flag changes, so
// the next sale or mortgage can try again.
void PropertyManager::payPendingPayment(Player& player) {
  GameBoardCreator& c = e.c;
  Game& game = e.game();
  Player& active = e.active();
  BoardItem* item = game.tempItem;
  const bool buying = !c.buyItemFlag;
  if (buying) {
    if (!item || player.getBudget() < item->getPrice()) return;
    // The price is stored in payRent because the money animation below reads it from there.
    game.payRent = item->getPrice();
    c.buyItemFlag = true;
  } else {
    if (game.rentItemFlag || player.getBudget() < game.payRent) return;
    game.rentItemFlag = true;
  }
  // Settled: touches close again and the withheld extra throw of doubles comes back.
  if (c.dice.isDouble()) c.dice.isRollable = true;
  c.isWaitForPayment = false;
  c.isTouchable = false;
  e.need("Deed").setShown(false);
  if (buying) {
    item->buyItem(active);
    c.boardView.setItemOwnerRectangle(*item, &active);
    e.event("P" + std::to_string(active.getPlayerNo()) + " buys sq" +
            std::to_string(item->getBoardOrder()));
    // Without a buy, tempItem tells the debts apart: if set, rent on that square is due; if null,
    // the debt is a fine when the player is in jail and a tax otherwise.
    e.money.moveMoneyText(item, game.payRent, "out4Buy");
  } else if (item) {
    int rent = 0;
    item->rentItem(active, c.dice.dice1, c.dice.dice2, rent);
    e.money.moveMoneyText(item, rent, "out");
  } else if (active.isInJail()) {
    // Paying the fine also frees the player: the wait count and the jail flag are cleared before
    // the amount is booked.
    active.setMoveWaitCount(0);
    active.setInJail(false);
    active.setExpense(game.payRent);
    e.money.moveMoneyText(e.board().getItem(c.lastItemLocation), game.payRent, "jail");
  } else {
    active.setExpense(game.payRent);
    e.money.moveMoneyText(e.board().getItem(c.lastItemLocation), game.payRent, "out4Tax");
  }
}

void PropertyManager::cancelPendingBuy() {
  GameBoardCreator& c = e.c;
  BoardItem* item = e.game().tempItem;
  // Here buyItemFlag being true means that no buy is open, so a late click on the cancel button
  // changes nothing.
  if (c.buyItemFlag || !item) return;
  e.need("Deed").setShown(false);
  c.isWaitForPayment = false;
  e.landing.OnDrawBuyView_NotBuyButtonClick(*item, true);
}

void PropertyManager::DestroyUIDeeds() {
  deeds.DestroyUIDeeds();
}

void PropertyManager::drawPlayerItemsDialog(Player& player) {
  View& dialog = e.need("PlayerItemsView");
  dialog.setShown(true);
  e.need("PlayerImage")
      .setSprite(e.c.buttonSpriteFolder + "cl_home_" + toString(player.getColor()));
  e.need("PlayerText").setText(player.getName());
  View& content = e.need("UIDeedContent");
  const float w = e.need("UIDeed").rect().w, h = e.need("UIDeed").rect().h, gap = 10.f;
  // Cards left from an earlier list or a trade view are removed first, as they come from the same
  // UIDeeds object.
  DestroyUIDeeds();
  // Cards in board order, a colour group together; a group that does not fit moves on.
  float x = 0, y = 0;
  std::string group;
  for (const auto& item : e.board().getItems()) {
    if (!item->isEstate() || item->getOwner() != &player) continue;
    if (!group.empty() && item->getGroupCode() != group) x += gap * 2;
    // With cards 100 wide, a gap of 10 and content 330 wide, cards stand at 0, 110 and 220; the
    // next would end at 430 and starts a new row. The test is made for each card, so a group can
    // continue on the next row.
    if (x + w > content.rect().w) {
      x = 0;
      y += h + gap;
    }
    group = item->getGroupCode();
    deeds.MakeUIDeed(*item, x, y, content, true, false, false);
    x += w + gap;
  }
  View& close = e.need("PlayerViewClose");
  close.clearOnClick();
  // Clearing the handler comes last, because that may destroy the very function that is running,
  // after which nothing it captured may be used.
  close.setOnClick([this, &dialog, &close] {
    DestroyUIDeeds();
    dialog.setShown(false);
    close.clearOnClick();
  });
}

}  // namespace zk
