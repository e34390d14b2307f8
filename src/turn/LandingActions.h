#pragma once
#include <functional>
#include <string>

namespace zk {

class BoardItem;
class Player;
class TurnEngine;

// What the square a pawn stopped on does: tax, jail, a card, an offer to buy, or rent.
class LandingActions {
 public:
  explicit LandingActions(TurnEngine& engine) : e(engine) {}

  void applyActionOnItem();
  void setAction();
  void OnBuyItemButtonClick(BoardItem& item, Player& player);
  void drawBuyView(BoardItem& item);
  void OnDrawBuyView_NotBuyButtonClick(BoardItem& item, bool move);
  void OnPayRentButtonClick(BoardItem& item, Player& player);
  // The information box after a payment the budget could not make.
  void OnInfoOkClick(BoardItem* item, Player& player, bool isPayRent);
  // The information box once the game is decided.
  void OnInfoOkClick();

  // Shows the information box with a text and the handler of its button.
  void showInfo(const std::string& text, std::function<void()> onOk);

 private:
  TurnEngine& e;
};

}  // namespace zk
