#pragma once
#include <array>
#include <functional>
#include <string>

#include "dealing/EstateRules.h"
#include "ui/AuctionPresenter.h"
#include "ui/DeedCard.h"
#include "ui/TradePresenter.h"
#include "ui/UIDeeds.h"

namespace zk {

class BoardItem;
class GamePresenter;
class Player;

// The title deed card with the buttons the rules offer for the square (buy or auction on
// landing, rent; on a touched estate build, sell, mortgage, redeem or a trade offer), each
// bound to its action; and the estate list behind each player's button.
class DeedPresenter {
 public:
  using Icon = EstateRules::Icon;
  // Icons of the deed buttons, by the index of the deed icon set.
  static constexpr std::array<const char*, 9> DeedSprites = {
      "buy", "auction", "build", "rent", "trade", "sell", "mortgage", "redeem", "cancel"};
  static constexpr std::array<const char*, 9> DeedKeys = {
      "buy_land",   "menu_auction",  "build_home", "pay_rent",   "deed_trade",
      "sell_house", "mortgage_land", "redeem",     "menu_cancel"};

  explicit DeedPresenter(GamePresenter& presenter)
      : deeds(presenter),
        trades(presenter, deeds),
        auction(presenter, deeds),
        deedCard(presenter),
        e(presenter) {}
  // Binds the player buttons to their estate lists and the pending buy's cancel button.
  void start();

  // Opens the deed card of a square landed on (move true) or touched (move false).
  void drawAlertDialog(BoardItem& item, bool move);
  void showDeed(int boardItemNo, bool move);
  void buttonControl(BoardItem& item, bool move);
  void drawPlayerItemsDialog(Player& player);
  void DestroyUIDeeds();

  UIDeeds deeds;
  TradePresenter trades;
  AuctionPresenter auction;
  DeedCard deedCard;

 private:
  // A button's label with the amount it moves: the price, the rent and its owner, the cost
  // of a building, what a sale or a mortgage brings, what redeeming costs.
  std::string buttonText(Icon icon, const BoardItem& item) const;
  void setButton(int index, Icon icon, const BoardItem& item, std::function<void()> onClick);
  GamePresenter& e;
};

}  // namespace zk
