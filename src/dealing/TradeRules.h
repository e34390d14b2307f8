#pragma once

#include "turn/Outcome.h"
#include "turn/TurnState.h"

namespace zk {

class EstateRules;
class Swap;
class TurnRules;

// A person asks another player for an estate and offers money, estates and a Rorodad card;
// the owner answers on the same device. An accepted offer moves estates and money at once.
class TradeRules {
 public:
  static constexpr int kRorodadValue = 25000;

  TradeRules(TurnRules& turn, const EstateRules& estates) : t(turn), estates_(estates) {}

  // The active player asks for offer.square; the owner is to answer. The offer names the
  // square, the money and the bidder's estates; who bids and who receives follow from the
  // game.
  Outcome offerTrade(TradeOffer offer);
  Outcome answerTrade(bool accept);

  // The money a person can put into an offer for an estate of that price: whole thousands
  // (rounded up) from 0 to four times the price or the budget, whichever is less.
  static int offerMoney(double value, int price, int budget);

  // Carries out an accepted offer on the model; false (and nothing changed) when the estate
  // or the bidder is no longer there to trade.
  bool acceptSwapOffer(const TradeOffer& offer);
  // The model's record of an offer.
  Swap toSwap(const TradeOffer& offer, const char* result) const;

 private:
  TurnRules& t;
  const EstateRules& estates_;
};

}  // namespace zk
