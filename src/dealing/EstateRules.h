#pragma once
#include <array>

#include "turn/GameEvent.h"
#include "turn/Outcome.h"

namespace zk {

class BoardItem;
class Player;
class TurnRules;

// What a person does with estates through the title deed card: which actions the card
// offers, and building, selling, mortgaging and redeeming. Each sale or mortgage retries a
// pending payment or buy.
class EstateRules {
 public:
  // The deed card's actions, by the index of its icon set.
  enum Icon { BUY = 0, AUCTION, BUILD, PAY_RENT, TRADE, SELL, MORTGAGE, REDEEM, CANCEL, NONE };
  // The deed buttons 0 … 3 with what each offers; NONE is a hidden button.
  using Buttons = std::array<Icon, 4>;

  explicit EstateRules(TurnRules& turn) : t(turn) {}

  struct Eligibility {
    bool build = false, sell = false, mortgage = false, redeem = false;
  };
  Eligibility ownEstateActions(const BoardItem& item, const Player& player) const;
  bool tradeAllowed(const BoardItem& item) const;
  // The buttons of the deed card of a square, opened by landing on it (`move`) or by a
  // touch, for the active player.
  Buttons buttonControl(const BoardItem& item, bool move) const;
  // True when the deed card of the touched square offers that action now: deed cards open
  // on a touch only between throws or while a payment is pending.
  bool offers(int square, Icon icon) const;

  Outcome build(int square);
  Outcome sell(int square);
  Outcome mortgage(int square);
  Outcome redeem(int square);
  // Pays the pending payment or completes the pending buy once the budget allows it.
  void payPendingPayment(Player& player);
  // The bank's side of an estate action of the active player on the square: the ledger, the
  // money shown and the event. Building and redeeming pay `amount` to the bank; a sale and a
  // mortgage receive it.
  void settleWithBank(int square, EventKind kind, int amount);

 private:
  bool paymentPending() const;
  // The square, when a touch may open its deed card with that action now.
  BoardItem* touched(int square, Icon icon) const;
  TurnRules& t;
};

}  // namespace zk
