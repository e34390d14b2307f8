#pragma once
#include <array>
#include <functional>
#include <string>

#include "dealing/Auction.h"
#include "dealing/DeedCard.h"
#include "dealing/TradeOffers.h"
#include "dealing/UIDeeds.h"
#include "turn/DealingHooks.h"

namespace zk {

class BoardItem;
class Player;
class TurnEngine;
class View;

// The deed card's actions for a person: buy or auction on landing, rent, and on a touched
// estate build, sell, mortgage and redeem; each sale or mortgage retries a pending payment
// or buy. Also the estate list behind each player's button.
class PropertyManager : public DealingHooks {
 public:
  // Icons of the deed buttons, by the index of the deed icon set.
  enum Icon { BUY = 0, AUCTION, BUILD, PAY_RENT, TRADE, SELL, MORTGAGE, REDEEM, CANCEL };
  static constexpr std::array<const char*, 9> DeedSprites = {
      "buy", "auction", "build", "rent", "trade", "sell", "mortgage", "redeem", "cancel"};

  explicit PropertyManager(TurnEngine& engine)
      : deeds(engine), trades(engine, deeds), auction(engine, deeds), deedCard(engine), e(engine) {}
  // Binds the player buttons to their estate lists and the pending buy's cancel button.
  void start();

  void drawAlertDialog(BoardItem& item, bool move) override;
  void showDeed(int boardItemNo) override;
  // An estate nobody buys goes to auction.
  void prepare4Auction(BoardItem& item) override;

  void buttonControl(BoardItem& item, Player& player, bool move);
  void OnBuildButtonClick(BoardItem& item);
  void OnSellButtonClick(BoardItem& item);
  void OnMortgageItemButtonClick(BoardItem& item, Player& player);
  void OnRedeemItemButtonClick(BoardItem& item, Player& player);
  // Pays the pending payment or completes the pending buy once the budget allows it.
  void payPendingPayment(Player& player);
  // Gives up a pending buy; the estate goes to auction as a declined buy does.
  void cancelPendingBuy();
  void drawPlayerItemsDialog(Player& player);
  void DestroyUIDeeds();

  struct Eligibility {
    bool build = false, sell = false, mortgage = false, redeem = false;
  };
  Eligibility ownEstateActions(const BoardItem& item, const Player& player) const;
  bool tradeAllowed(const BoardItem& item) const;

  UIDeeds deeds;
  TradeOffers trades;
  Auction auction;
  DeedCard deedCard;

 private:
  void setButton(int index, const std::string& key, Icon icon, std::function<void()> onClick);
  bool paymentPending() const;
  TurnEngine& e;
};

}  // namespace zk
