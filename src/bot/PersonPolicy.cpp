/*
 * Picks the next move for an automatic player from the current step of the game and carries
 * nothing out itself. Steps such as jail, auctions and trade answers are settled on the spot,
 * while owed payments and the wait before a throw walk lists of squares cached by seat. Estate
 * moves pass through a shared set of tried bits, so asking again moves on to the next candidate.
 * The caller must therefore report back: offered() after an estate action was carried out and
 * thrown() after a throw, or the tried bits stay set.
 */
#include "bot/PersonPolicy.h"

#include <algorithm>

#include "dealing/GameRules.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"

namespace zk {

long long PersonPolicy::received(const Board& board, const TradeOffer& offer) {
  const Player* owner = nullptr;
  if (const BoardItem* asked = board.getItem(offer.square)) owner = asked->getOwner();
  long long value = offer.money + (offer.rorodad ? TradeRules::kRorodadValue : 0);
  for (int square : offer.offered) {
    const BoardItem* given = board.getItem(square);
    if (!given) continue;
    // A land with no mates counts at its plain price: the loop below would otherwise leave the
    // flag true for an empty list.
    bool completes = given->getType() == ItemType::LAND && given->getRelatedItems() &&
                     !given->getRelatedItems()->empty();
    if (completes) {
      for (const BoardItem* mate : *given->getRelatedItems()) {
        completes = completes && mate->getOwner() == owner;
      }
    }
    // Against an asked estate priced 20000 the bar is 40000: a given estate priced 8000 that
    // completes a group counts 24000, so 16000 in money settles it.
    value += (completes ? 3LL : 1LL) * given->getPrice();
  }
  return value;
}

void PersonPolicy::reset() {
  throws_ = 0;
  tried_.reset();
  // Old stamps must go together with the throw count: 0 minus an old stamp would wrap round to a
  // huge unsigned number and pass the waiting test.
  asked_.fill(kNever);
  for (Holdings& held : holdings_) {
    // A null player makes holdingsOf collect again, even if the new game's board and player have
    // the old addresses and the same ownership version.
    held.player = nullptr;
    held.board = nullptr;
    held.at = 0;
    held.own.clear();
    held.wholeGroup.clear();
    held.wanted.clear();
  }
}

void PersonPolicy::thrown() {
  tried_.reset();
  ++throws_;
}

std::optional<GameAction> PersonPolicy::attempt(ActionKind kind, int square) {
  if (square < 0 || square >= 40) return std::nullopt;
  // Each square has its own block of kIcons bits, with the action's icon as the offset inside it.
  const std::size_t bit = static_cast<std::size_t>(square * kIcons + iconOf(kind));
  if (tried_.test(bit)) return std::nullopt;
  // Marked when handed out, not when it succeeds, so a refused action is not proposed again and
  // the callers' loops move on.
  tried_.set(bit);
  return GameAction::on(kind, square);
}

std::optional<GameAction> PersonPolicy::choose(const GameRules& rules) {
  const TurnState& s = rules.state();
  const Game& game = rules.game();
  const Player* player = game.getActivePlayer();
  if (!player || s.gameOver()) return std::nullopt;
  if (auto only = GameAction::onlyChoice(s)) return only;
  const Board& board = *game.board;
  switch (s.step) {
    case Step::JailChoice:
      if (player->getJailCardAmount() > 0) return GameAction::of(ActionKind::UseJailCard);
      // The reserve is compared with the budget before the fine comes off, unlike in buying, where
      // the price is subtracted first.
      if (player->getBudget() >= TurnRules::kFine && player->getBudget() >= reserve) {
        return GameAction::of(ActionKind::PayFine);
      }
      return GameAction::of(ActionKind::StayInJail);
    case Step::BuyShort:
      return GameAction::of(ActionKind::DeclineBuy);
    case Step::TradeAnswer: {
      const BoardItem* item = board.getItem(s.trade->square);
      GameAction answer = GameAction::of(ActionKind::AnswerTrade);
      answer.yes = item && received(board, *s.trade) >= 2LL * item->getPrice();
      return answer;
    }
    case Step::Auction: {
      const BoardItem* item = board.getItem(s.auction.square);
      const int asking = rules.auction.offer();
      // The bidder on turn may be someone other than the active player, so the budget tested is
      // the bidder's. At a list price of 10000 an asking amount of 12000 is still bid (60000
      // against 60000), and 12001 folds.
      const Player* bidder = game.getPlayer(rules.auction.bidderOnTurn());
      // The asking amount as it stands, up to a fifth above the list price, with the reserve.
      if (item && bidder && 5LL * asking <= 6LL * item->getPrice() &&
          bidder->getBudget() - asking >= reserve) {
        GameAction bid = GameAction::of(ActionKind::Bid);
        bid.amount = asking;
        return bid;
      }
      return GameAction::of(ActionKind::Fold);
    }
    case Step::BuyOffer: {
      const BoardItem* item = board.getItem(player->getBoardLocation());
      if (item && player->getBudget() - item->getPrice() >= reserve) {
        return GameAction::of(ActionKind::Buy);
      }
      return GameAction::of(ActionKind::DeclineBuy);
    }
    case Step::PendingPayment:
    case Step::PendingBuy:
      // None comes back once the candidates have all been tried.
      return raiseMoney(holdingsOf(board, *player, game.activePlayer));
    case Step::AwaitThrow:
      if (auto better = improve(*player, holdingsOf(board, *player, game.activePlayer))) {
        return better;
      }
      return GameAction::of(ActionKind::Roll);
    default:
      return std::nullopt;
  }
}

const PersonPolicy::Holdings& PersonPolicy::holdingsOf(const Board& board, const Player& player,
                                                       int seat) {
  const auto index = static_cast<std::size_t>(std::max(seat, 0));
  // Growing the vector may move its entries, so a returned reference should not be held across a
  // call for another seat.
  if (index >= holdings_.size()) holdings_.resize(index + 1);
  Holdings& held = holdings_[index];
  if (held.player == &player && held.board == &board && held.at == board.ownershipVersion()) {
    return held;
  }
  if (!held.player) {
    // Room for all 40 squares at once: the lists do not grow while a game is played.
    held.own.reserve(Board::kSquares);
    held.wholeGroup.reserve(Board::kSquares);
    held.wanted.reserve(Board::kSquares);
  }
  // Set before collecting, because collect reads the player from the entry.
  held.player = &player;
  held.board = &board;
  held.at = board.ownershipVersion();
  collect(board, held);
  return held;
}

void PersonPolicy::collect(const Board& board, Holdings& holdings) {
  holdings.own.clear();
  holdings.wholeGroup.clear();
  holdings.wanted.clear();
  const Player* player = holdings.player;
  const auto mine = [player](const BoardItem* mate) { return mate->getOwner() == player; };
  for (const auto& item : board.getItems()) {
    const Player* owner = item->getOwner();
    if (item->getType() != ItemType::LAND) {
      // Other kinds can be mortgaged and redeemed through this list but enter neither the building
      // nor the trade list.
      if (owner == player) holdings.own.push_back(item.get());
      continue;
    }
    const auto& related = item->getRelatedItems();
    if (owner == player) {
      holdings.own.push_back(item.get());
      // What isAllOwner() says of the player's own square, read off the owners alone rather
      // than working out all the group's figures: collecting follows every change of owner.
      const bool whole = !related || std::all_of(related->begin(), related->end(),
                                                 [player](const BoardItem* mate) {
                                                   return !mate || mate->getOwner() == player;
                                                 });
      // A land without a list of mates, or with an empty one, counts as whole here.
      if (whole) holdings.wholeGroup.push_back(item.get());
      continue;
    }
    // The empty test matters: all_of is true for an empty list, so another player's land without
    // mates would otherwise be wanted.
    if (!owner || !related || related->empty()) continue;
    if (std::all_of(related->begin(), related->end(), mine)) holdings.wanted.push_back(item.get());
  }
}

std::optional<GameAction> PersonPolicy::raiseMoney(const Holdings& holdings) {
  // Buildings first, from the most built square of a group; then mortgages.
  for (const BoardItem* item : holdings.own) {
    // With three houses on one square and two on its mates, the three-house square is sold from
    // first; once all are level, the first in board order follows.
    if (item->getBuildingType() != BuildingType::NONE &&
        item->getBuildingType() == item->getMaxGroupBuildingType()) {
      if (auto action = attempt(ActionKind::Sell, item->getBoardOrder())) return action;
    }
  }
  for (const BoardItem* item : holdings.own) {
    // A square stays out while any building stands in its group, even if it is bare itself.
    if (!item->getIsMortgaged() && item->getMaxGroupBuildingType() == BuildingType::NONE) {
      if (auto action = attempt(ActionKind::Mortgage, item->getBoardOrder())) return action;
    }
  }
  return std::nullopt;
}

std::optional<GameAction> PersonPolicy::offerTrade(const Player& player, const Holdings& holdings) {
  // The cheap tests first: most estates fail them.
  for (const BoardItem* item : holdings.wanted) {
    if (item->getBuildingCount() != 0) continue;
    const int money = 2 * item->getPrice();
    if (player.getBudget() - money < reserve) continue;
    const int square = item->getBoardOrder();
    if (square < 0 || square >= 40) continue;
    const std::uint64_t last = asked_[static_cast<std::size_t>(square)];
    // kNever is tested before subtracting. An estate asked for at throw 10 is open again at throw
    // 50, as 40 is no longer below the limit.
    if (last != kNever && throws_ - last < kThrowsBetweenOffers) continue;
    bool bareGroup = true;
    for (const BoardItem* mate : *item->getRelatedItems()) {
      bareGroup = bareGroup && mate->getBuildingCount() == 0;
    }
    if (!bareGroup) continue;
    if (auto action = attempt(ActionKind::OfferTrade, square)) {
      // Stamped on the attempt, so the wait applies even if the deed card refuses, and offered()
      // does not lift it.
      asked_[static_cast<std::size_t>(square)] = throws_;
      action->offer.square = square;
      action->offer.money = TradeRules::offerMoney(money, item->getPrice(), player.getBudget());
      return action;
    }
  }
  return std::nullopt;
}

std::optional<GameAction> PersonPolicy::improve(const Player& player, const Holdings& holdings) {
  if (!holdings.wanted.empty()) {
    // Trades come before redeeming and building, which would spend the money an offer needs.
    if (auto trade = offerTrade(player, holdings)) return trade;
  }
  for (const BoardItem* item : holdings.own) {
    if (!item->getIsMortgaged()) continue;
    // Redeeming asks for twice the reserve afterwards: with 15000 in reserve, a cost of 5500 needs
    // a budget of 35500.
    if (player.getBudget() - item->getRedeemCost() >= 2 * reserve) {
      if (auto action = attempt(ActionKind::Redeem, item->getBoardOrder())) return action;
    }
  }
  for (const BoardItem* item : holdings.wholeGroup) {
    const BuildingType level = item->getBuildingType();
    if (level == BuildingType::HOTEL) continue;
    if (player.getBudget() - item->getBuildingCost() < reserve) continue;
    if (item->isRelatedMortgaged()) continue;
    // Only a least built square qualifies, which keeps the group level: with one, two and two
    // houses, the first is built on next.
    if (level != item->getMinGroupBuildingType()) continue;
    if (auto action = attempt(ActionKind::Build, item->getBoardOrder())) return action;
  }
  return std::nullopt;
}

}  // namespace zk
