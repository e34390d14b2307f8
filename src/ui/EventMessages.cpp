/*
 * Turns game events into short lines of text and keeps them in order. add composes through line,
 * which picks a text key by the kind of event and leaves money events to money; keep then stores
 * the result. An empty string means that there is nothing to tell, and keep drops it. Several
 * lines also read the turn state or the player, so an event has to be composed when it happens,
 * before the game moves on.
 */
#include "ui/EventMessages.h"

#include <algorithm>

#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"
#include "start/SquareName.h"
#include "turn/GameEvent.h"
#include "turn/TurnState.h"
#include "ui/GamePresenter.h"

namespace zk {

// Expects an amount of zero or more, since the sign comes from the flag: 5000 with in false gives
// "−5000". A negative amount would show two signs.
std::string EventMessages::signedAmount(int amount, bool in) {
  return (in ? "+" : "\u2212") + std::to_string(amount);
}

// A seat without a player gives an empty name; the line is still composed, with nothing in that
// place.
std::string EventMessages::name(int seat) const {
  const Player* player = e.game().getPlayer(seat);
  return player ? player->getName() : "";
}

// A negative square means that the event has none, so the board is not asked for it.
std::string EventMessages::square(int square) const {
  const BoardItem* item = square >= 0 ? e.board().getItem(square) : nullptr;
  return item ? zk::squareName(*item, e.host.localization) : "";
}

std::string EventMessages::say(const char* key, const std::vector<std::string>& values) const {
  return Localization::compose(e.text(key), values);
}

// The kind of money comes first, then whether another seat or a square is set. Out with other = 2
// is rent paid to seat 2; None with other and square both -1 is the fine; Out with other = -1
// gives no line.
std::string EventMessages::money(const GameEvent& event) const {
  const std::string who = name(event.seat);
  const std::string amount = std::to_string(event.amount);
  switch (event.money) {
    case MoneyType::In:
      // Sales and mortgages bring money on a square and have lines of their own.
      return event.square < 0 ? say("msg_salary", {who, signedAmount(event.amount, true)}) : "";
    case MoneyType::Out:
    case MoneyType::None:
      // Tested before the fine, so a payment that names a receiver is told as rent even when its
      // kind is None.
      if (event.other >= 0) return say("msg_rent", {who, amount, name(event.other)});
      // Paid in jail to leave before the throw.
      if (event.money == MoneyType::None && event.square < 0) {
        return say("msg_fine", {who, amount});
      }
      return "";
    case MoneyType::Out4Tax:
      // A card's payment raised by sales goes out as a tax does; it is still the card's.
      if (e.state().paymentKind == PaymentKind::Card) return say("msg_card_pay", {who, amount});
      return say("msg_tax", {who, amount});
    case MoneyType::CardIn4Buy:
      return say("msg_card_gain", {who, signedAmount(event.amount, true)});
    case MoneyType::CardOut4Buy:
      return say("msg_card_pay", {who, amount});
    case MoneyType::Jail:
      return say("msg_fine_forced", {who, amount});
    case MoneyType::In4Buy:
    case MoneyType::Out4Buy:
      return "";
  }
  // The switch has no default, so a compiler can warn when a new MoneyType lacks a case. This
  // return covers a value outside the enumeration.
  return "";
}

std::string EventMessages::line(const GameEvent& event) const {
  const std::string who = name(event.seat);
  switch (event.kind) {
    case EventKind::Thrown: {
      const std::string faces = std::to_string(event.a) + " + " + std::to_string(event.b);
      // The player is read as it stands now: 4 + 4 with a double count of 1 gives msg_doubles, the
      // same throw with a count of 3 gives the plain msg_throw.
      const Player* player = e.game().getPlayer(event.seat);
      // Third doubles and doubles out of jail have lines of their own that follow.
      const bool again =
          event.a == event.b && player && !player->isInJail() && player->getDoubleDiceCount() < 3;
      return say(again ? "msg_doubles" : "msg_throw", {who, faces});
    }
    case EventKind::SentToJail:
      // For this kind event.a carries the JailReason as a number; a value outside the three
      // reasons gives no line.
      switch (static_cast<JailReason>(event.a)) {
        case JailReason::Square:
          // The square is taken from the turn state, not from the event.
          return say("msg_jail_square", {who, square(e.state().lastItemLocation)});
        case JailReason::ThirdDoubles:
          return say("msg_jail_doubles", {who});
        case JailReason::Card:
          return say("msg_jail_card", {who});
      }
      return "";
    case EventKind::JailedOnSpot:
      return say("msg_jail_doubles", {who});
    case EventKind::JailThrowFailed:
      return say("msg_jail_failed", {who, std::to_string(event.a)});
    case EventKind::LeftJail:
      return say("msg_jail_out_doubles", {who});
    case EventKind::JailCardUsed:
      return say("msg_jail_out_card", {who});
    case EventKind::Money:
      return money(event);
    case EventKind::CardDrawn:
      // The event does not carry the card. It is read from the turn state, so the line has to be
      // composed while the card is still there.
      if (!e.state().card) return "";
      return say("msg_card", {who, e.cards.cardText(*e.state().card)});
    case EventKind::Bought: {
      // The price comes from the square's item rather than from event.amount, and stays blank when
      // there is no item.
      const BoardItem* item = e.board().getItem(event.square);
      return say("msg_bought",
                 {who, square(event.square), item ? std::to_string(item->getPrice()) : ""});
    }
    case EventKind::AuctionSold:
      return say("msg_auction_sold", {who, square(event.square), std::to_string(event.amount)});
    case EventKind::AuctionEmpty:
      return say("msg_auction_empty", {square(event.square)});
    case EventKind::TradeOffered:
      return say("msg_trade_offered", {who, name(event.b), square(event.square)});
    case EventKind::TradeAnswered:
      // For this kind 1 in event.a means accepted; any other value is told as a rejection.
      return say(event.a == 1 ? "msg_trade_accepted" : "msg_trade_rejected",
                 {who, name(event.b), square(event.square)});
    case EventKind::Built:
      return say("msg_built", {who, square(event.square), std::to_string(event.amount)});
    case EventKind::SoldBuilding:
      return say("msg_sold_building", {who, square(event.square), std::to_string(event.amount)});
    case EventKind::Mortgaged:
      return say("msg_mortgaged", {who, square(event.square), std::to_string(event.amount)});
    case EventKind::Redeemed:
      return say("msg_redeemed", {who, square(event.square), std::to_string(event.amount)});
    case EventKind::Bankrupt:
      return say("msg_bankrupt", {who});
    case EventKind::Winner:
      return say("msg_winner", {who});
    // A kind without a case stays silent, so a new EventKind shows up in the log only once it gets
    // one here.
    default:
      return "";
  }
}

bool EventMessages::add(const GameEvent& event) {
  return keep(line(event));
}

// Adds a line only in the PendingPayment step. With 3000 owed and a budget of 1200 it names 3000
// and 1800; a budget that covers the debt gives 0 rather than a negative number.
bool EventMessages::addOwed() {
  const TurnState& s = e.state();
  const Player* player = e.game().getActivePlayer();
  if (s.step != Step::PendingPayment || !player) return false;
  const int missing = std::max(0, s.payRent - player->getBudget());
  return keep(
      say("msg_owed", {player->getName(), std::to_string(s.payRent), std::to_string(missing)}));
}

// Since empty text is turned away here, the log has no blank entries, and after true the new line
// is lines().back().
bool EventMessages::keep(std::string text) {
  if (text.empty()) return false;
  lines_.push_back(std::move(text));
  return true;
}

}  // namespace zk
