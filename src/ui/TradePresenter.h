#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "turn/TurnState.h"

namespace zk {

class BoardItem;
class GamePresenter;
class UIDeeds;

// The trade views: the offer view where the active person composes an offer for another
// player's estate (money by the slider, own estates by their tick boxes, a Rorodad card), and
// the answer view where the owner accepts or rejects it on the same device.
class TradePresenter {
 public:
  TradePresenter(GamePresenter& presenter, UIDeeds& deeds) : e(presenter), deeds_(deeds) {}

  void OnOfferButtonClick(BoardItem& item);
  void drawSwapAlertDialog(BoardItem& item);
  // Makes the offer composed in the offer view.
  void OnSwapOfferClick();
  // The answer view of the offer the game waits on.
  void drawSwapResultDialog();
  // An offer a computer player has answered, with OK only; `closed` runs when OK closes it.
  void showAnswered(const TradeOffer& offer, bool accepted, std::function<void()> closed);
  void closeAnswerView();

  // The offer being composed, and the bidder's estates ticked in it (board orders as text).
  std::optional<TradeOffer> draft;
  std::vector<std::string> arItemCheck;

 private:
  // The offer's estates, players and money in the answer view.
  void fillAnswerView(const TradeOffer& swap);
  GamePresenter& e;
  UIDeeds& deeds_;
};

}  // namespace zk
