#include "ui/PersonDriver.h"

#include "dealing/PropertyManager.h"
#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/ExtensionMethods.h"
#include "ui/GameScene.h"

namespace zk {

namespace {

using Icon = PropertyManager::Icon;

bool clickable(const View* view) {
  return view && view->isClickable();
}

}  // namespace

PersonDriver::PersonDriver(Host& host, GameScene& scene)
    : host_(host),
      scene_(scene),
      press_([](View& view) { view.click(); }),
      slide_([](View& slider, float value) { slider.setValue(value, true); }) {}

View* PersonDriver::find(const std::string& name) const {
  return scene_.creator().view(name);
}

bool PersonDriver::click(View* view, const std::string& what) {
  if (!clickable(view)) return false;
  lastAction_ = what;
  press_(*view);
  return true;
}

View* PersonDriver::deedButton(int icon) const {
  const std::string sprite = std::string("Textures/Deed/") + PropertyManager::DeedSprites[icon];
  for (int i = 0; i < 4; ++i) {
    View* button = find("DeedButton" + std::to_string(i));
    if (clickable(button) && button->child(1)->sprite() == sprite) return button;
  }
  return nullptr;
}

bool PersonDriver::touch(int square, int icon, const std::string& why) {
  if (!tried_.insert({square, icon}).second) return false;
  View* squares = find("Squares");
  View* view = squares ? squares->child(std::to_string(square)) : nullptr;
  if (!clickable(view)) return false;
  wantedIcon_ = icon;
  lastAction_ = why + " sq" + std::to_string(square);
  press_(*view);
  return true;
}

bool PersonDriver::answerDeed(Player& player) {
  View* deed = find("Deed");
  if (!deed || !deed->isShown()) return false;
  GameBoardCreator& c = scene_.creator();
  if (View* buy = deedButton(Icon::BUY)) {
    const BoardItem* item = c.myBoard->getItem(player.getBoardLocation());
    if (item && player.getBudget() - item->getPrice() >= reserve) return click(buy, "buy");
    return click(deedButton(Icon::AUCTION), "decline");
  }
  if (click(deedButton(Icon::PAY_RENT), "pay rent")) return true;
  if (wantedIcon_ >= 0 && click(deedButton(wantedIcon_), "deed action")) {
    // Something changed hands: every touch is worth trying again.
    wantedIcon_ = -1;
    tried_.clear();
    return true;
  }
  wantedIcon_ = -1;
  return click(deedButton(Icon::CANCEL), "close deed");
}

bool PersonDriver::answerDialogs(Player& player) {
  if (View* info = find("InfoView"); info && info->isShown()) return click(find("InfoOK"), "ok");
  if (View* card = find("CardChance"); card && card->isShown()) {
    return click(card->child(2), "close card");
  }
  if (View* jail = find("JailView"); jail && jail->isShown()) {
    View* pay = find("TogglePay");
    View* useCard = find("ToggleUseCard");
    if (clickable(useCard)) {
      press_(*useCard);
    } else if (clickable(pay) && player.getBudget() >= reserve) {
      press_(*pay);
    }
    return click(find("JailOK"), "jail choice");
  }
  if (View* buy = find("BuyView"); buy && buy->isShown()) {
    return click(find("BtnNotBuy"), "decline buy");
  }
  if (View* offer = find("SwapView"); offer && offer->isShown()) {
    View* slider = find("BtnSwapSlider");
    if (wantedOffer_ > 0 && slider) {
      slide_(*slider, static_cast<float>(wantedOffer_));
      wantedOffer_ = 0;
      return click(find("BtnSwapTrade"), "offer trade");
    }
    return click(find("BtnSwapCancel"), "cancel trade");
  }
  if (View* answer = find("SwapAcceptView"); answer && answer->isShown()) {
    return answerTrade();
  }
  if (View* auction = find("AuctionView"); auction && auction->isShown()) return answerAuction();
  if (View* items = find("PlayerItemsView"); items && items->isShown()) {
    return click(find("PlayerViewClose"), "close estates");
  }
  return answerDeed(player);
}

bool PersonDriver::raiseMoney(Player& player) {
  GameBoardCreator& c = scene_.creator();
  if (!c.isWaitForPayment) return false;
  const auto& items = c.myBoard->getItems();
  // Buildings first, from the most built square of a group; then mortgages.
  for (const auto& item : items) {
    if (item->getOwner() == &player && item->getBuildingType() != BuildingType::NONE &&
        item->getBuildingType() == item->getMaxGroupBuildingType() &&
        touch(item->getBoardOrder(), Icon::SELL, "sell")) {
      return true;
    }
  }
  for (const auto& item : items) {
    if (item->getOwner() == &player && !item->getIsMortgaged() &&
        item->getMaxGroupBuildingType() == BuildingType::NONE &&
        touch(item->getBoardOrder(), Icon::MORTGAGE, "mortgage")) {
      return true;
    }
  }
  return false;
}

bool PersonDriver::answerTrade() {
  GameBoardCreator& c = scene_.creator();
  View* accept = find("SwapAcceptBtnAccept");
  if (!clickable(accept) || !c.swap) return click(find("SwapAcceptBtnOK"), "close trade");
  // The owner sells for at least twice the price.
  const Swap& swap = *c.swap;
  bool good = swap.getSwapItem() &&
              static_cast<long long>(swap.getSwapMoney()) >= 2LL * swap.getSwapItem()->getPrice();
  return good ? click(accept, "accept trade") : click(find("SwapAcceptBtnReject"), "reject trade");
}

bool PersonDriver::offerTrade(Player& player) {
  GameBoardCreator& c = scene_.creator();
  for (const auto& item : c.myBoard->getItems()) {
    Player* owner = item->getOwner();
    if (item->getType() != ItemType::LAND || !owner || owner == &player) continue;
    const auto& related = item->getRelatedItems();
    if (!related || related->empty()) continue;
    bool missingOnlyThis = true;
    for (const BoardItem* mate : *related) {
      missingOnlyThis =
          missingOnlyThis && mate->getOwner() == &player && mate->getBuildingCount() == 0;
    }
    if (!missingOnlyThis || item->getBuildingCount() != 0) continue;
    int offer = 2 * item->getPrice();
    if (player.getBudget() - offer < reserve) continue;
    auto last = offered_.find(item->getBoardOrder());
    if (last != offered_.end() && throws_ - last->second < kThrowsBetweenOffers) continue;
    if (touch(item->getBoardOrder(), Icon::TRADE, "ask to buy")) {
      offered_[item->getBoardOrder()] = throws_;
      wantedOffer_ = offer;
      return true;
    }
  }
  return false;
}

bool PersonDriver::improve(Player& player) {
  GameBoardCreator& c = scene_.creator();
  if (offerTrade(player)) return true;
  for (const auto& item : c.myBoard->getItems()) {
    if (item->getOwner() != &player || !item->getIsMortgaged()) continue;
    if (player.getBudget() - item->getMortgage() * 11 / 10 >= 2 * reserve &&
        touch(item->getBoardOrder(), Icon::REDEEM, "redeem")) {
      return true;
    }
  }
  for (const auto& item : c.myBoard->getItems()) {
    if (item->getOwner() != &player || item->getType() != ItemType::LAND) continue;
    if (!item->isAllOwner() || item->isRelatedMortgaged()) continue;
    BuildingType level = item->getBuildingType();
    if (level == BuildingType::HOTEL || level != item->getMinGroupBuildingType()) continue;
    if (player.getBudget() - item->getBuildingCost() < reserve) continue;
    if (touch(item->getBoardOrder(), Icon::BUILD, "build")) return true;
  }
  return false;
}

bool PersonDriver::answerAuction() {
  GameBoardCreator& c = scene_.creator();
  const auto& bidders = c.arAuctionPlayer;
  // The list price as the estate's big card shows it, the first card of the auction.
  const View* cards = find("AuctionDeedContent");
  const View* card = cards && cards->childCount() > 0 ? cards->child(std::size_t{0}) : nullptr;
  const int price =
      card && card->child(2) ? ExtensionMethods::ToInt(card->child(2)->text(), host_.culture) : 0;
  const int asking = scene_.properties().auction.askingAmount();
  const bool onTurn = c.auctionCounter >= 0 && c.auctionCounter < static_cast<int>(bidders.size());
  // The asking amount as it stands, up to a fifth above the list price, with the reserve kept.
  if (onTurn && 5LL * asking <= 6LL * price &&
      bidders[c.auctionCounter]->getBudget() - asking >= reserve) {
    return click(find("BtnBid"), "bid");
  }
  return click(find("BtnFold"), "withdraw");
}

PersonDriver::Step PersonDriver::step() {
  GameBoardCreator& c = scene_.creator();
  if (c.gameOver) return Step::GameOver;
  Player* player = c.myGame ? c.myGame->getActivePlayer() : nullptr;
  if (player && !c.isGameLoading) {
    if (answerDialogs(*player) || raiseMoney(*player)) {
      idleFrames_ = 0;
      return Step::Clicked;
    }
    View* roll = find("RollButton");
    if (clickable(roll)) {
      if (improve(*player)) return Step::Clicked;
      click(roll, "roll");
      // Only a press that started a throw counts: the lock may have closed since the last
      // frame, and then the press does nothing and time has to run on.
      if (c.moveInProgress) {
        tried_.clear();
        idleFrames_ = 0;
        ++throws_;
        return Step::Clicked;
      }
    }
  }
  std::optional<double> wake = host_.scheduler.nextWakeIn();
  // With nothing waiting, a frame or two still lets the input lock catch up; past that the
  // game has nowhere to go.
  if (!wake && ++idleFrames_ > kIdleFramesBeforeStall) return Step::Stalled;
  if (wake) idleFrames_ = 0;
  host_.scheduler.frame(wake && *wake > 0 ? *wake : walkFrame);
  return Step::Advanced;
}

PersonDriver::Step PersonDriver::playUntil(std::uint64_t throws) {
  for (;;) {
    Step result = step();
    if (result == Step::GameOver || result == Step::Stalled) return result;
    if (throws && throws_ >= throws) return result;
  }
}

}  // namespace zk
