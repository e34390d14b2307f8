/*
 * Turns an action into short lower-case text. The words for the kind come from one switch, and a
 * second switch adds only the details that kind uses: a square, an amount, an answer or a plan. A
 * field that the kind does not use never shows, even when it is set.
 */
#include "dealing/GameAction.h"

namespace zk {

const char* toString(ActionKind kind) {
  switch (kind) {
    case ActionKind::Roll:
      return "roll";
    case ActionKind::Acknowledge:
      return "acknowledge";
    case ActionKind::Buy:
      return "buy";
    case ActionKind::DeclineBuy:
      return "decline buy";
    case ActionKind::PayRent:
      return "pay rent";
    case ActionKind::CloseDialog:
      return "close dialog";
    case ActionKind::PayFine:
      return "pay fine";
    case ActionKind::UseJailCard:
      return "use jail card";
    case ActionKind::StayInJail:
      return "stay in jail";
    case ActionKind::Build:
      return "build";
    case ActionKind::Sell:
      return "sell";
    case ActionKind::Mortgage:
      return "mortgage";
    case ActionKind::Redeem:
      return "redeem";
    case ActionKind::Bid:
      return "bid";
    case ActionKind::Fold:
      return "withdraw";
    case ActionKind::OfferTrade:
      return "offer trade";
    case ActionKind::AnswerTrade:
      return "answer trade";
    case ActionKind::BotMortgage:
      return "computer mortgages";
    case ActionKind::BotRedeem:
      return "computer redeems";
    case ActionKind::BotBuild:
      return "computer builds";
    case ActionKind::BotRaise:
      return "computer raises money";
  }
  // Reached only when kind holds a value that is no enumerator, for example after a cast. The
  // switch has no default, so a compiler can warn when a new kind lacks its words.
  return "?";
}

std::string GameAction::describe() const {
  std::string text = toString(kind);
  switch (kind) {
    case ActionKind::Build:
    case ActionKind::Sell:
    case ActionKind::Mortgage:
    case ActionKind::Redeem:
    case ActionKind::BotMortgage:
    case ActionKind::BotRedeem:
      return text + " sq" + std::to_string(square);
    case ActionKind::BotBuild:
    case ActionKind::BotRaise:
      // Entries follow the plan's order: BotRaise with {12, 2} and {5, 0} gives "computer raises
      // money 2@sq12 0@sq5", the 0 being a mortgage. An empty plan leaves the words alone.
      for (const auto& [on, count] : plan) {
        text += " " + std::to_string(count) + "@sq" + std::to_string(on);
      }
      return text;
    case ActionKind::Bid:
      return text + " " + std::to_string(amount);
    case ActionKind::OfferTrade:
      return text + " sq" + std::to_string(offer.square) + " for " + std::to_string(offer.money);
    case ActionKind::AnswerTrade:
      return text + (yes ? " yes" : " no");
    // A new kind that carries a field also ends up here, and its field stays out of the text until
    // it gets a case above.
    default:
      return text;
  }
}

}  // namespace zk
