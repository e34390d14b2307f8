#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "turn/TurnState.h"

namespace zk {

// Everything a player can do, as a value: what a policy (the simulator's driver, the
// computer player, a monkey) chooses and the rules carry out.
enum class ActionKind : std::uint8_t {
  Roll,
  Acknowledge,
  Buy,
  DeclineBuy,
  PayRent,
  CloseDialog,
  PayFine,
  UseJailCard,
  StayInJail,
  Build,
  Sell,
  Mortgage,
  Redeem,
  Bid,
  Fold,
  OfferTrade,
  AnswerTrade,
  // The computer player's own estate actions: one mortgage or redemption, or a whole plan of
  // buildings to add, or of sales and mortgages to raise money.
  BotMortgage,
  BotRedeem,
  BotBuild,
  BotRaise,
};
const char* toString(ActionKind kind);

struct GameAction {
  ActionKind kind = ActionKind::Acknowledge;
  int square = -1;
  int amount = 0;
  bool yes = false;
  TradeOffer offer;
  // A computer player's plan: square and count (buildings; for raising, 0 mortgages).
  std::vector<std::pair<int, int>> plan;

  static GameAction of(ActionKind kind) {
    GameAction action;
    action.kind = kind;
    return action;
  }
  static GameAction on(ActionKind kind, int square) {
    GameAction action = of(kind);
    action.square = square;
    return action;
  }
  // The action a step leaves no choice about, whoever plays: a shown step is acknowledged, a
  // card or message closed, rent due paid. None for any other step. (Inline: it is asked
  // before every decision.)
  static std::optional<GameAction> onlyChoice(const TurnState& state) {
    if (const std::optional<ActionKind> kind = onlyChoiceKind(state)) return of(*kind);
    return std::nullopt;
  }
  // The kind of that action alone: a caller that keeps an action to reuse builds none.
  static std::optional<ActionKind> onlyChoiceKind(const TurnState& state) {
    if (state.shown()) return ActionKind::Acknowledge;
    switch (state.step) {
      case Step::Info:
      case Step::ShowingCard:
        return ActionKind::CloseDialog;
      case Step::RentDue:
        return ActionKind::PayRent;
      default:
        return std::nullopt;
    }
  }
  // "build sq12", "bid 14000", "answer yes", …
  std::string describe() const;
};

}  // namespace zk
