/*
 * Wires the rule objects together and routes each action to the one that carries it out. The turn
 * rules are shared by the estate, auction, trade and bot rules, so they all work on the same state
 * and event log.
 */
#include "dealing/GameRules.h"

#include "start/Game.h"

namespace zk {

// Members are built in the order the class declares them, so events_ and turn must stay declared
// ahead of the rules that receive them. The auction itself needs turn first, so turn gets its
// pointer to it only here in the body.
GameRules::GameRules(Game& game, Random& random)
    : turn(game, random, events_),
      estates(turn),
      auction(turn),
      trades(turn, estates),
      bots(turn, estates) {
  turn.dealing = &auction;
}

Outcome GameRules::performOther(const GameAction& action) {
  switch (action.kind) {
    case ActionKind::Roll:
      return roll();
    case ActionKind::Acknowledge:
      return acknowledge();
    case ActionKind::Buy:
      return buy();
    case ActionKind::DeclineBuy:
      return declineBuy();
    case ActionKind::PayRent:
      return payRent();
    case ActionKind::CloseDialog:
      return closeDialog();
    case ActionKind::PayFine:
      return payFine();
    case ActionKind::UseJailCard:
      return useJailCard();
    case ActionKind::StayInJail:
      return stayInJail();
    case ActionKind::Build:
      return build(action.square);
    case ActionKind::Sell:
      return sell(action.square);
    case ActionKind::Mortgage:
      return mortgage(action.square);
    case ActionKind::Redeem:
      return redeem(action.square);
    case ActionKind::Bid:
      return bid(action.amount);
    case ActionKind::Fold:
      return fold();
    case ActionKind::OfferTrade:
      return offerTrade(action.offer);
    case ActionKind::AnswerTrade:
      return answerTrade(action.yes);
    case ActionKind::BotMortgage:
      return bots.mortgage(action.square);
    case ActionKind::BotRedeem:
      return bots.redeem(action.square);
    case ActionKind::BotBuild:
      return bots.build(action.plan);
    case ActionKind::BotRaise:
      return bots.raise(action.plan);
  }
  // A kind outside the enumerators is refused and changes nothing.
  return Outcome::refuse("unknown action");
}

}  // namespace zk
