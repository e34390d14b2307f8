/*
 * Turns the state of the rules into the next single action of a computer seat. Most steps are
 * answered afresh from the state at each call. The time before a throw is different: it runs
 * through the phases trade, prepare, build, redeem and throw, and the phase, the queue and the
 * budgets are kept between calls. A call returns as soon as one action is found, and the next call
 * resumes from there with the board as it then stands.
 */
#include "bot/BotPolicy.h"

#include <utility>

#include "dealing/GameRules.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Swap.h"
#include "start/Game.h"

namespace zk {

namespace {

GameAction on(ActionKind kind, const BoardItem& item, int amount = 0) {
  GameAction action = GameAction::on(kind, item.getBoardOrder());
  action.amount = amount;
  return action;
}

// An action made in place in the optional that carries it out of the policy: returned as it
// is through choose, it is never moved (a move of so large a value is much code).
std::optional<GameAction> made(ActionKind kind, int square = -1) {
  std::optional<GameAction> action(std::in_place);
  action->kind = kind;
  action->square = square;
  return action;
}

// Square -1 marks an offer without a requested square; the action repeats the offer's square as
// its own.
std::optional<GameAction> offerAction(const Swap& swap) {
  std::optional<GameAction> action = made(ActionKind::OfferTrade);
  TradeOffer& offer = action->offer;
  offer.square = swap.getSwapItem() ? swap.getSwapItem()->getBoardOrder() : -1;
  offer.money = swap.getSwapMoney();
  offer.rorodad = swap.getIsUsedRorodadCard();
  offer.valuation = swap.getItemSwapPrice();
  for (const BoardItem* item : swap.getOfferItems()) offer.offered.push_back(item->getBoardOrder());
  action->square = offer.square;
  return action;
}

// Whether the building plan's entry is carried out: a group left mortgaged (its redemption not
// covered) carries no building.
bool carried(const BoardItem& item, int count) {
  return count >= 1 && item.isAllOwner() && !item.isRelatedMortgaged();
}

}  // namespace

void BotPolicy::reset() {
  logic_.reset();
  phase_ = Phase::Trade;
  // No seat is -1, so the next beforeThrow starts a new round whatever the throw count is.
  phaseThrow_ = ~std::uint64_t{0};
  phaseSeat_ = -1;
  usedMortgage_ = built_ = budgetsCurrent_ = false;
  prep_.budgets.clear();
  prep_.mortgages.clear();
  prep_.redeems.clear();
  prep_.maxRent.reset();
  plan_.clear();
  queue_.clear();
  next_ = 0;
}

void BotPolicy::enqueue(ActionKind kind, const std::vector<BoardItem*>& squares) {
  for (const BoardItem* item : squares) queue_.emplace_back(kind, item->getBoardOrder());
}

// Call only while queued() holds: the index is not checked here, and each call uses up one entry.
std::optional<GameAction> BotPolicy::planned() {
  const auto [kind, square] = queue_[next_++];
  return made(kind, square);
}

// Filters the plan entry by entry, since the caller has only established that at least one entry
// can be carried out.
std::optional<GameAction> BotPolicy::buildAction() const {
  std::optional<GameAction> build = made(ActionKind::BotBuild);
  build->plan.reserve(plan_.size());
  for (const auto& [item, count] : plan_) {
    if (carried(*item, count)) build->plan.emplace_back(item->getBoardOrder(), count);
  }
  return build;
}

// Gives no action for an empty seat, a finished game or a step that has no case below. A step with
// a single possible answer is settled before the bot's logic is asked.
std::optional<GameAction> BotPolicy::choose(const GameRules& rules, int seat) {
  const TurnState& s = rules.state();
  const Game& game = rules.game();
  Player* player = game.getPlayer(seat);
  if (!player || s.gameOver()) return std::nullopt;
  if (auto only = GameAction::onlyChoice(s)) return only;
  const Board& board = *game.board;
  switch (s.step) {
    case Step::JailChoice:
      // The advice counts only if the player can follow it: 1 needs cash for the fine, 2 needs a
      // card. Otherwise the player stays.
      switch (logic_.payment.jailDesicion(*player)) {
        case 1:
          if (player->getBudget() >= TurnRules::kFine) return GameAction::of(ActionKind::PayFine);
          break;
        case 2:
          if (player->getJailCardAmount() > 0) return GameAction::of(ActionKind::UseJailCard);
          break;
        default:
          break;
      }
      return GameAction::of(ActionKind::StayInJail);
    case Step::BuyOffer: {
      const BoardItem& item = *board.getItem(s.lastItemLocation);
      const BotLogic::BuyDecision decision = logic_.getBuyDecision(*player, item);
      if (!decision.buy) return GameAction::of(ActionKind::DeclineBuy);
      // Mortgages first, one at a time, until the budget covers the price.
      if (player->getBudget() < item.getPrice()) {
        // One mortgage is returned per call and the whole decision is made again on the next, so
        // squares already mortgaged are passed over. If none is left and the cash is still short,
        // the offer is declined.
        for (const BoardItem* mortgage : decision.mortgages) {
          if (!mortgage->getIsMortgaged()) return on(ActionKind::BotMortgage, *mortgage);
        }
        return GameAction::of(ActionKind::DeclineBuy);
      }
      return GameAction::of(ActionKind::Buy);
    }
    case Step::BuyShort:
    case Step::PendingBuy:
      // Buy is chosen above only once the cash covers the price, so a purchase that is still short
      // here is given up.
      return GameAction::of(ActionKind::DeclineBuy);
    case Step::PendingPayment:
      return raise(rules, *player);
    case Step::Auction: {
      const AuctionState& a = s.auction;
      const BoardItem& item = *board.getItem(a.square);
      const Player* last = a.bids.empty() ? player : game.getPlayer(a.bids.rbegin()->second);
      // The keys of the bids lie 1000 above the amounts: key 1350 reads as a bid of 350. With no
      // bids yet, the player itself stands in as last bidder, with 0.
      const int lastBid = a.bids.empty() ? 0 : a.bids.rbegin()->first - 1000;
      const std::optional<int> bid =
          logic_.bids.decideAuctionBid(*player, item, rules.auction.offer(), *last, lastBid);
      if (!bid) return GameAction::of(ActionKind::Fold);
      GameAction action = GameAction::of(ActionKind::Bid);
      action.amount = *bid;
      return action;
    }
    case Step::TradeAnswer: {
      GameAction answer = GameAction::of(ActionKind::AnswerTrade);
      answer.yes = logic_.trade.getResponseSwapOffer(rules.trades.toSwap(*s.trade, ""));
      return answer;
    }
    case Step::AwaitThrow:
      return beforeThrow(rules, *player);
    default:
      return std::nullopt;
  }
}

// Returns no action when there is no plan for the debt or when no entry of it survives the filter
// below.
std::optional<GameAction> BotPolicy::raise(const GameRules& rules, const Player& player) {
  const std::optional<PayPlan> plan = logic_.payment.getDebtPlan(player, rules.state().payRent);
  if (!plan) return std::nullopt;
  GameAction action = GameAction::of(ActionKind::BotRaise);
  for (const auto& [key, count] : *plan) {
    const BoardItem* item = logic_.payment.planSquare(key);
    // Keys that lead to no square are dropped, and so are entries with count 0 whose square is
    // already mortgaged.
    if (item && (count > 0 || !item->getIsMortgaged())) {
      action.plan.emplace_back(item->getBoardOrder(), count);
    }
  }
  if (action.plan.empty()) return std::nullopt;
  return action;
}

// Each phase sets its successor before it does its work, so a return in the middle resumes at the
// next phase. That keeps it to one trade offer per round: the call after an offer starts at
// Prepare.
std::optional<GameAction> BotPolicy::beforeThrow(const GameRules& rules, Player& player) {
  const int seat = player.getPlayerNo() - 1;
  // A round belongs to one throw count and one seat; when either changes, leftover queue entries
  // and flags are dropped. budgetsCurrent_ needs no reset here, as Prepare sets it before Build
  // reads it.
  if (rules.state().throws != phaseThrow_ || seat != phaseSeat_) {
    phaseThrow_ = rules.state().throws;
    phaseSeat_ = seat;
    phase_ = Phase::Trade;
    usedMortgage_ = built_ = false;
    queue_.clear();
    next_ = 0;
  }
  // The queue empties before the phase moves on: with two mortgages and one redemption, three
  // calls return those and the fourth enters Build.
  if (queued()) return planned();
  switch (phase_) {
    case Phase::Trade: {
      phase_ = Phase::Prepare;
      if (std::optional<Swap> swap = logic_.trade.offerSwapItem(player)) return offerAction(*swap);
      [[fallthrough]];
    }
    case Phase::Prepare: {
      phase_ = Phase::Build;
      logic_.getBuildPreparation(player, prep_);
      usedMortgage_ = prep_.usedMortgage();
      // Budgets asked on a board nothing has changed since serve the plan as asked anew.
      budgetsCurrent_ = prep_.mortgages.empty() && prep_.redeems.empty();
      // Mortgages go first because the redemptions were chosen against the cash that includes the
      // money they raise.
      enqueue(ActionKind::BotMortgage, prep_.mortgages);
      enqueue(ActionKind::BotRedeem, prep_.redeems);
      if (queued()) return planned();
      [[fallthrough]];
    }
    case Phase::Build: {
      phase_ = Phase::Redeem;
      // Queued mortgages or redemptions have changed cash and board since Prepare, so the budgets
      // are worked out again before planning.
      if (!budgetsCurrent_)
        logic_.building.calculateBudget4BuildHouse(player, prep_.budgets, &prep_.maxRent);
      budgetsCurrent_ = false;
      logic_.building.planFor(player, prep_.budgets, plan_);
      // The whole plan at once, as its dialog carries it out. Mostly nothing is to be built,
      // and the action is made only when something is.
      for (const auto& [item, count] : plan_) {
        if (carried(*item, count)) {
          built_ = true;
          return buildAction();
        }
      }
      [[fallthrough]];
    }
    case Phase::Redeem:
      phase_ = Phase::Throw;
      // After a build or a mortgage in this round no further redemption is sought, so money just
      // raised is not spent on lifting mortgages here.
      if (!built_ && !usedMortgage_) {
        // Nothing was carried out since the budgets were asked: their rent still holds.
        enqueue(ActionKind::BotRedeem, logic_.payment.RemoveMortgage(player, prep_.maxRent));
      }
      if (queued()) return planned();
      [[fallthrough]];
    case Phase::Throw:
      break;
  }
  // Reached with the queue empty; further calls in the same round also end here, as the phase
  // stays at Throw.
  return made(ActionKind::Roll);
}

}  // namespace zk
