#pragma once

namespace zk {

class BoardItem;
class Swap;
class TurnEngine;
class UIDeeds;

// A person asks another player for an estate and offers money, estates and a Rorodad card;
// the owner answers on the same device. An accepted offer moves estates and money at once.
class TradeOffers {
 public:
  static constexpr int kRorodadValue = 25000;
  TradeOffers(TurnEngine& engine, UIDeeds& deeds) : e(engine), deeds_(deeds) {}

  void OnOfferButtonClick(BoardItem& item);
  void drawSwapAlertDialog(BoardItem& item);
  void OnSwapOfferClick();
  void drawSwapResultDialog();
  void acceptSwapOffer(Swap& swap);
  void rejectSwapOffer(Swap& swap);
  void OnSwapAcceptViewAcceptClick();
  void OnSwapAcceptViewRejectClick();
  // The slider's amount, without its fraction, rounded up to a whole thousand.
  static int roundUpToThousand(double value);

 private:
  void closeAnswerView();
  TurnEngine& e;
  UIDeeds& deeds_;
};

}  // namespace zk
