/*
 * Hands each event to the listeners that asked for its kind and, when the text log is on, keeps it
 * as one line of text. Listeners are served whether or not the text log is on.
 */
#include "turn/EventLog.h"

#include "start/Game.h"

namespace zk {

namespace {

// Seats count from 0 and players from 1, so seat 0 reads "P1".
std::string who(int seat) {
  return "P" + std::to_string(seat + 1);
}

std::string sq(int square) {
  return "sq" + std::to_string(square);
}

}  // namespace

// Listeners run in the order they were added, before the line is composed. A listener must not add
// or remove listeners during its call, since this loop walks the list itself.
void EventLog::add(const GameEvent& event, const Game& game) {
  for (const Entry& entry : listeners_) {
    // One bit per kind: Moved has the value 2, so its bit is 4, and a mask without that bit skips
    // the listener.
    if (entry.kinds & kind(event.kind)) entry.listener(event);
  }
  if (!text_) return;
  std::string text = line(event, game);
  if (!text.empty()) lines_.push_back(std::move(text));
}

std::string EventLog::line(const GameEvent& e, const Game& game) {
  switch (e.kind) {
    case EventKind::Thrown:
      return who(e.seat) + " throws " + std::to_string(e.a) + "+" + std::to_string(e.b);
    case EventKind::JailedOnSpot:
      return who(e.seat) + " jailed on the spot";
    case EventKind::Moved:
      return who(e.seat) + " moves " + std::to_string(e.a) + "->" + std::to_string(e.b);
    case EventKind::Jailed:
      return who(e.seat) + " jailed";
    case EventKind::Bought:
      return who(e.seat) + " buys " + sq(e.square);
    // Budgets are read from the game now, not from the event, so the payment has to be made before
    // the event is added. Seat 0 paying 200 on square 5 could read "P1 pays 200 sq5 | 1300 1700".
    case EventKind::Money: {
      std::string text = who(e.seat) + " " +
                         (e.money == MoneyType::None ? "pays" : toText(e.money)) + " " +
                         std::to_string(e.amount);
      if (e.square >= 0) text += " " + sq(e.square);
      text += " |";
      for (const auto& player : game.players) text += " " + std::to_string(player->getBudget());
      return text;
    }
    case EventKind::CardDrawn:
      return who(e.seat) + " draws " + e.text;
    case EventKind::JailCardUsed:
      return who(e.seat) + " uses a jail card";
    case EventKind::Bankrupt:
      return who(e.seat) + " bankrupt";
    case EventKind::ReturnedToBank:
      return sq(e.square) + " returns to the bank";
    case EventKind::Winner:
      return "winner " + who(e.seat);
    case EventKind::AuctionEmpty:
      return sq(e.square) + " stays with the bank";
    case EventKind::AuctionOpened:
      return sq(e.square) + " auctioned among " + e.text;
    case EventKind::Bid:
      return who(e.seat) + " bids " + std::to_string(e.amount) + " for " + sq(e.square);
    case EventKind::CannotTop:
      return who(e.seat) + " cannot top " + std::to_string(e.amount);
    case EventKind::CannotPay:
      return who(e.seat) + " cannot pay " + std::to_string(e.amount);
    case EventKind::Withdrew:
      return who(e.seat) + " withdraws";
    case EventKind::AuctionSold:
      return sq(e.square) + " auctioned to " + who(e.seat) + " for " + std::to_string(e.amount);
    case EventKind::Traded:
      return who(e.seat) + " trades for " + sq(e.square) + " from " + who(e.b) + " paying " +
             std::to_string(e.amount);
    // The silent kinds are named instead of caught by a default, so a compiler's switch warning
    // can point out a new kind without a case. add drops their empty text.
    case EventKind::TurnPassed:
    case EventKind::PlayerRemoved:
    case EventKind::BidTried:
    case EventKind::TradeAnswered:
    case EventKind::TradeOffered:
    case EventKind::SentToJail:
    case EventKind::JailThrowFailed:
    case EventKind::LeftJail:
    case EventKind::Built:
    case EventKind::SoldBuilding:
    case EventKind::Mortgaged:
    case EventKind::Redeemed:
    case EventKind::OwnerChanged:
      return "";
  }
  return "";
}

}  // namespace zk
