#pragma once

#include "dealing/AuctionRules.h"
#include "dealing/BotActions.h"
#include "dealing/EstateRules.h"
#include "dealing/GameAction.h"
#include "dealing/TradeRules.h"
#include "turn/EventLog.h"
#include "turn/TurnRules.h"

namespace zk {

class Game;
class Random;

// The one way the game changes: every action of every player, checked against the step the
// game is at. The window's presenters, the simulator and the computer player all drive it.
class GameRules {
 public:
  GameRules(Game& game, Random& random);
  GameRules(const GameRules&) = delete;
  GameRules& operator=(const GameRules&) = delete;

  const TurnState& state() const { return turn.state; }
  Game& game() const { return turn.game; }
  EventLog& events() { return events_; }

  Outcome roll() { return turn.roll(); }
  Outcome acknowledge() { return turn.acknowledge(); }
  Outcome buy() { return turn.buy(); }
  Outcome declineBuy() { return turn.declineBuy(); }
  Outcome payRent() { return turn.payRent(); }
  Outcome closeDialog() { return turn.closeDialog(); }
  Outcome payFine() { return turn.payFine(); }
  Outcome useJailCard() { return turn.useJailCard(); }
  Outcome stayInJail() { return turn.stayInJail(); }
  Outcome build(int square) { return estates.build(square); }
  Outcome sell(int square) { return estates.sell(square); }
  Outcome mortgage(int square) { return estates.mortgage(square); }
  Outcome redeem(int square) { return estates.redeem(square); }
  Outcome bid(int amount) { return auction.bid(amount); }
  Outcome fold() { return auction.fold(); }
  Outcome offerTrade(TradeOffer offer) { return trades.offerTrade(std::move(offer)); }
  Outcome answerTrade(bool accept) { return trades.answerTrade(accept); }

  // Inline for the two kinds most steps of a game are: plain branches guess them far better
  // than the jump table the switch over all kinds becomes.
  Outcome perform(const GameAction& action) {
    if (action.kind == ActionKind::Acknowledge) return acknowledge();
    if (action.kind == ActionKind::Roll) return roll();
    return performOther(action);
  }

  // The seat whose decision the game waits for: the bidder on turn in an auction, the
  // receiver of a trade offer, otherwise the active player. Inline: asked before every step.
  int actor() const {
    const TurnState& s = state();
    if (s.step == Step::Auction) return auction.bidderOnTurn();
    if (s.step == Step::TradeAnswer && s.trade) return s.trade->receiver;
    return turn.activeSeat();
  }

  // Puts the game back at a step it was at (a resumed game): the model must already hold the
  // players, squares and decks of that moment.
  void resume(const TurnState& state) { turn.state = state; }

 private:
  Outcome performOther(const GameAction& action);

  EventLog events_;

 public:
  TurnRules turn;
  EstateRules estates;
  AuctionRules auction;
  TradeRules trades;
  BotActions bots;
};

}  // namespace zk
