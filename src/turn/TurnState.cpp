/*
 * Turns a Step into its enumerator's name as a string literal, which lives as long as the program,
 * so the caller may keep the pointer and must not free it.
 */
#include "turn/TurnState.h"

namespace zk {

const char* toString(Step step) {
  switch (step) {
    case Step::Loading:
      return "Loading";
    case Step::AwaitThrow:
      return "AwaitThrow";
    case Step::JailChoice:
      return "JailChoice";
    case Step::Rolling:
      return "Rolling";
    case Step::Walking:
      return "Walking";
    case Step::Salary:
      return "Salary";
    case Step::BuyOffer:
      return "BuyOffer";
    case Step::RentDue:
      return "RentDue";
    case Step::BuyShort:
      return "BuyShort";
    case Step::ShowingCard:
      return "ShowingCard";
    case Step::Info:
      return "Info";
    case Step::PendingPayment:
      return "PendingPayment";
    case Step::PendingBuy:
      return "PendingBuy";
    case Step::Auction:
      return "Auction";
    case Step::TradeAnswer:
      return "TradeAnswer";
    case Step::Paying:
      return "Paying";
    case Step::GameOver:
      return "GameOver";
  }
  // Reached only by a value outside the enumerators, such as a number cast to Step. Without a
  // default label, compilers that check enum switches can warn when a new Step has no case.
  return "?";
}

}  // namespace zk
