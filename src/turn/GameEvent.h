#pragma once
#include <cstdint>
#include <string>

#include "turn/MoneyType.h"

namespace zk {

// What an action did, as the presenters, the event log and the tests see it. Seats are list
// positions (player number minus one), squares board orders; -1 for none.
enum class EventKind : std::uint8_t {
  Thrown,  // a, b: the faces
  JailedOnSpot,
  Moved,  // a: from, b: to
  Jailed,
  SentToJail,       // a: why (JailReason); the walk to the jail square follows
  JailThrowFailed,  // a: the failed throws so far
  LeftJail,         // by doubles
  Bought,           // square
  Money,            // seat pays or receives amount on square, shown as `money`; a: 1 when
                    // the turn waits for it
  CardDrawn,        // text: the card's text key, or its kind
  JailCardUsed,
  Bankrupt,
  PlayerRemoved,   // the bankrupt player leaves the board
  ReturnedToBank,  // square
  Winner,
  TurnPassed,     // seat: the new active player
  AuctionEmpty,   // square stays with the bank
  AuctionOpened,  // square; text: the bidders as "P2 P3"
  BidTried,       // seat offers amount (shown in the bid log, whether or not it counts)
  Bid,            // seat bids amount for square
  CannotTop,      // seat cannot top amount
  CannotPay,      // seat cannot pay amount
  Withdrew,
  AuctionSold,    // square to seat for amount
  Traded,         // seat (bidder) gets square from b (receiver) paying amount
  TradeOffered,   // seat (bidder) asks b (receiver) for square, offering amount
  TradeAnswered,  // seat (receiver) answers b (bidder) on square; a: 1 accepted
  Built,          // square (one level up) for amount
  SoldBuilding,   // square, for amount
  Mortgaged,      // square, for amount
  Redeemed,       // square, for amount
  OwnerChanged,   // square now owned by seat (-1: the bank)
};

enum class JailReason : std::uint8_t { Square, ThirdDoubles, Card };

struct GameEvent {
  GameEvent(EventKind what, int who = -1, int where = -1, int sum = 0, int first = 0,
            int second = 0)
      : kind(what), seat(who), square(where), amount(sum), a(first), b(second) {}

  EventKind kind = EventKind::Thrown;
  int seat = -1;
  int square = -1;
  int amount = 0;
  int a = 0;
  int b = 0;
  MoneyType money = MoneyType::None;
  // The seat a payment goes to (a rent's owner); -1 for the bank.
  int other = -1;
  std::string text;
};

}  // namespace zk
