#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/Card.h"
#include "turn/MoneyType.h"

namespace zk {

// Where the game stands between two steps. Steps marked "shown" wait for their presentation
// (the dice, the walk, a money animation) to be acknowledged; every other step waits for a
// player's action.
enum class Step : std::uint8_t {
  Loading,         // no game yet
  AwaitThrow,      // the active person may throw, manage estates and offer trades
  JailChoice,      // a jailed person chooses before the throw: wait, pay or use a card
  Rolling,         // shown: the dice spin
  Walking,         // shown: the pawn walks
  Salary,          // shown: the salary passes onto the budget; the landing follows
  BuyOffer,        // landed on an unowned estate: buy it or send it to auction
  RentDue,         // landed on another player's estate: pay the rent
  BuyShort,        // buying would need raising money first: raise it, or let it go
  ShowingCard,     // a chance or chest card is on screen until it is closed
  Info,            // a message waits to be confirmed (see InfoKind)
  PendingPayment,  // the active person raises money for a payment
  PendingBuy,      // the active person raises money to buy tempItem
  Auction,         // bidders take turns
  TradeAnswer,     // a trade offer waits for its receiver's answer
  Paying,          // shown: money moves; the turn goes on when it has
  GameOver,
};
const char* toString(Step step);

// What a pending or shown payment is for.
enum class PaymentKind : std::uint8_t { Rent, Tax, Card, JailFine };

enum class InfoKind : std::uint8_t {
  NotEnoughMoney,  // confirming starts a pending payment
  Bankrupt,        // confirming removes the bankrupt player; the game goes on
  BankruptAndWon,  // the bankruptcy decided the game
};

struct AuctionState {
  int square = -1;
  // The bidders still in, by seat, in bidding order; the one on turn.
  std::vector<int> bidders;
  int auctionCounter = 0;
  int offerCounter = 0;
  // The least the bidder on turn may bid; after the sale, the price.
  int auctionLastOffer = 0;
  // True until the first bidder's first turn has passed: the list price is offered unrounded.
  bool opening = true;
  // Bids by amount (the amount recorded is the bid plus 1000) → seat.
  std::map<int, int> bids;
  bool operator==(const AuctionState&) const = default;
};

// A trade offer in squares and seats.
struct TradeOffer {
  int square = -1;
  int receiver = -1;
  int bidder = -1;
  std::vector<int> offered;
  int money = 0;
  bool rorodad = false;
  // What the bidding computer player values the estate at (0 for a person's offer): its
  // record in the game's swaps lets it count its earlier offers for the same estate.
  int valuation = 0;
  bool operator==(const TradeOffer&) const = default;
};

struct TurnState {
  Step step = Step::Loading;
  // Throws made in the game so far.
  std::uint64_t throws = 0;

  // The last throw (each 0 … 5; the face shown is the value + 1).
  int dice1 = 0;
  int dice2 = 0;
  // The signed squares of the move in progress; 0 between moves.
  int moveValue = 0;
  // The square the active player moved to last.
  int lastItemLocation = 0;
  // Square the walk started from (for its presentation).
  int walkFrom = 0;
  // True while the pawn walks to the jail square: no salary, no landing.
  bool goJail = false;

  // The current payment: its amount, the estate whose rent or buy it is (-1 for none) and
  // what it is for.
  int payRent = 0;
  int tempItem = -1;
  PaymentKind paymentKind = PaymentKind::Rent;
  // What the shown money animation is: it decides how the turn goes on once it ends.
  MoneyType moneyType = MoneyType::None;

  std::optional<Card> card;

  InfoKind info = InfoKind::NotEnoughMoney;
  int infoSubject = -1;  // seat of the player the message is about
  int infoRentSquare = -1;

  AuctionState auction;
  // The winner of the last auction, by seat, until the turn passes.
  int auctionPlayer = -1;
  std::optional<TradeOffer> trade;
  // Which step the trade answer returns to.
  Step tradeReturn = Step::AwaitThrow;

  int winner = -1;

  bool operator==(const TurnState&) const = default;

  // The flags of the rules, read from the step.
  bool rentItemFlag() const { return step != Step::PendingPayment; }
  bool buyItemFlag() const { return step != Step::PendingBuy && step != Step::BuyShort; }
  bool isWaitForPayment() const { return step == Step::PendingPayment || step == Step::PendingBuy; }
  bool isRollable() const { return step == Step::AwaitThrow; }
  bool isDouble() const { return dice1 == dice2; }
  // A presentation runs and must be acknowledged before anything else happens.
  bool shown() const {
    return step == Step::Rolling || step == Step::Walking || step == Step::Salary ||
           step == Step::Paying;
  }
  bool gameOver() const { return step == Step::GameOver; }
};

}  // namespace zk
