#include "turn/Invariants.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Card.h"
#include "start/Game.h"
#include "turn/TurnState.h"

namespace zk {

namespace {

// The broken rules are told out of line, so that the checks' common path stays small.
[[gnu::cold, gnu::noinline]] std::string seatBroken(const Player& player, long long expected) {
  if (player.getBudget() != expected) {
    return player.getName() + " has " + std::to_string(player.getBudget()) +
           " but the payments of the game leave " + std::to_string(expected);
  }
  if (!player.isBankrupt() && player.getBudget() < 0) {
    return player.getName() + " has a negative budget while in the game";
  }
  return player.getName() + " stands outside the board";
}

[[gnu::cold, gnu::noinline]] std::string cardsBroken(int jail, int jailBefore, int all,
                                                     int allBefore) {
  if (jail != jailBefore) {
    return std::to_string(jail) + " jail cards where there were " + std::to_string(jailBefore);
  }
  return std::to_string(all) + " cards in the decks and hands where there were " +
         std::to_string(allBefore);
}

[[gnu::cold, gnu::noinline]] std::string squareBroken(const BoardItem& item, const char* rule) {
  return "square " + std::to_string(item.getBoardOrder()) + rule;
}

[[gnu::cold, gnu::noinline]] std::string stuckBroken(const Player& payer, int owed,
                                                     long long worth) {
  return payer.getName() + " owes " + std::to_string(owed) + " and is worth " +
         std::to_string(worth) + " but can sell and mortgage nothing";
}

bool isJail(const Card& card) {
  return card.getCardAction().getCardActionType() == ActionType::JAIL;
}

}  // namespace

Invariants::Invariants(const Game& game, const TurnState& state) {
  rebase(game, state);
}

void Invariants::rebase(const Game& game, const TurnState& state) {
  for (std::size_t seat = 0; seat < game.players.size() && seat < 4; ++seat) {
    base_[seat] = game.players[seat]->getBudget() - game.ledger.net(static_cast<int>(seat));
  }
  cards_ = count(game, &state);
  squaresHeld_ = {};
}

Invariants::Cards Invariants::count(const Game& game, const TurnState* state) {
  Cards cards;
  for (const auto* deck : {&game.board->getChances(), &game.board->getChests()}) {
    cards.all += static_cast<int>(deck->size());
    // Added, not branched on: the jail cards' places change with every shuffle.
    for (const auto& card : *deck) cards.jail += isJail(*card) ? 1 : 0;
  }
  for (const auto& player : game.players) {
    cards.jail += player->getJailCardAmount();
    cards.all += player->getJailCardAmount() + player->getRorodadCardAmount();
  }
  // A kept card drawn has left its deck and is not yet in a hand while it is on screen.
  if (state && state->card) {
    const ActionType kind = state->card->getCardAction().getCardActionType();
    if (kind == ActionType::JAIL || kind == ActionType::RORODAD) {
      ++cards.all;
      if (kind == ActionType::JAIL) ++cards.jail;
    }
  }
  return cards;
}

std::string Invariants::check(const Game& game, const TurnState& state) const {
  if (!game.board) return "";
  for (std::size_t seat = 0; seat < game.players.size() && seat < 4; ++seat) {
    const Player& player = *game.players[seat];
    const long long expected = base_[seat] + game.ledger.net(static_cast<int>(seat));
    if (player.getBudget() != expected || (!player.isBankrupt() && player.getBudget() < 0) ||
        player.getBoardLocation() < 0 || player.getBoardLocation() > 39) [[unlikely]] {
      return seatBroken(player, expected);
    }
  }
  const Cards cards = count(game, &state);
  if (cards.jail != cards_.jail || cards.all != cards_.all) [[unlikely]] {
    return cardsBroken(cards.jail, cards_.jail, cards.all, cards_.all);
  }
  if (state.step == Step::PendingPayment) [[unlikely]] {
    if (const long long worth = unraisable(game, state); worth >= 0) {
      return stuckBroken(*game.getActivePlayer(), state.payRent, worth);
    }
  }
  // The squares' rules read only the squares, the seats and the split groups (which only
  // grow in a game): on the same seats and split groups, a square none of whose figures
  // changed since the rules last held still keeps them.
  Board& board = *game.board;
  Squares now{game.board,          board.stateVersion(),    {},
              game.players.size(), game.splitGroups.size(), board.regroupedAt()};
  for (std::size_t seat = 0; seat < game.players.size() && seat < now.seats.size(); ++seat) {
    now.seats[seat] = game.players[seat].get();
  }
  const bool sameGround = now.sameGround(squaresHeld_);
  if (sameGround && now.version == squaresHeld_.version) return "";
  if (const Broken broken = sameGround ? squares(game, &squaresHeld_.version, placesToLook(board))
                                       : squares(game, nullptr, Board::kEveryPlace);
      broken.rule) [[unlikely]] {
    return squareBroken(*broken.item, broken.rule);
  }
  // Groups change only by a regrouping, so whether they relate both ways is asked once each.
  now.bothWays = sameGround && squaresHeld_.regroupedAt == now.regroupedAt ? squaresHeld_.bothWays
                                                                           : relatesBothWays(board);
  squaresHeld_ = now;
  // Every square changed so far was looked at: the board marks the next changes afresh.
  board.restartChanges();
  return "";
}

namespace {

// A square's rules read its own figures and, once built, its group's.
bool changedSince(const BoardItem& item, std::uint64_t version) {
  if (item.changedAt() > version) return true;
  if (item.getBuildingType() == BuildingType::NONE || !item.getRelatedItems()) return false;
  for (const BoardItem* other : *item.getRelatedItems()) {
    if (other && (other->getBoard() != item.getBoard() || other->changedAt() > version)) {
      return true;
    }
  }
  return false;
}

// nullptr when the square keeps its rules, else the rule it breaks.
const char* rulesOf(const Game& game, const BoardItem& item) {
  const Player* owner = item.getOwner();
  if (owner) {
    if (!item.isEstate()) return " is owned but is no estate";
    const bool seated = std::any_of(game.players.begin(), game.players.end(),
                                    [owner](const auto& player) { return player.get() == owner; });
    if (!seated) return " is owned by nobody in the game";
  }
  if (item.getBuildingType() == BuildingType::NONE) return nullptr;
  if (item.getType() != ItemType::LAND) return " has buildings but is no land";
  // A trade may hand over a built estate alone, so a group with buildings need not be whole.
  if (!owner) return " has buildings but no owner";
  // A group a trade split while built may be uneven, and a mortgaged square may stand beside
  // a built one: its parts change by bankruptcy, by buying, by each owner's sales and
  // mortgages of its own part, and by trades that join parts again. Every other group is
  // built evenly and mortgaged only bare.
  if (!game.splitGroups.empty() && game.splitGroups.count(item.getGroupCode())) return nullptr;
  if (item.isRelatedMortgaged()) return " has buildings in a mortgaged group";
  const int spread = static_cast<int>(item.getMaxGroupBuildingType()) -
                     static_cast<int>(item.getMinGroupBuildingType());
  if (spread > 1) return " breaks even building (levels differ by more than one)";
  return nullptr;
}

}  // namespace

bool Invariants::relatesBothWays(const Board& board) {
  for (const auto& item : board.getItems()) {
    if (!item->getRelatedItems()) continue;
    for (const BoardItem* other : *item->getRelatedItems()) {
      if (!other) continue;
      if (other->getBoard() != &board || !board.placeOf(*other) || !other->getRelatedItems()) {
        return false;
      }
      const auto& back = *other->getRelatedItems();
      if (std::find(back.begin(), back.end(), item.get()) == back.end()) return false;
    }
  }
  return true;
}

std::uint64_t Invariants::placesToLook(const Board& board) const {
  // Marks older than the last look may have been dropped by another reader of the board.
  const std::uint64_t marked = board.changedPlaces();
  if (!squaresHeld_.bothWays || squaresHeld_.regroupedAt != board.regroupedAt() ||
      board.changesFrom() > squaresHeld_.version || marked == Board::kEveryPlace) {
    return Board::kEveryPlace;
  }
  // A built square reads its group: in groups related both ways, its readers are the built
  // squares among the changed square's related squares.
  std::uint64_t places = marked;
  const auto& items = board.getItems();
  for (std::uint64_t left = marked; left != 0; left &= left - 1) {
    const auto at = static_cast<std::size_t>(std::countr_zero(left));
    if (at >= items.size()) return Board::kEveryPlace;
    const BoardItem& item = *items[at];
    if (!item.getRelatedItems()) continue;
    for (const BoardItem* other : *item.getRelatedItems()) {
      if (!other || other->getBuildingType() == BuildingType::NONE) continue;
      const std::optional<std::size_t> place = board.placeOf(*other);
      if (!place || *place >= 64) return Board::kEveryPlace;
      places |= std::uint64_t{1} << *place;
    }
  }
  return places;
}

Invariants::Broken Invariants::squares(const Game& game, const std::uint64_t* since,
                                       std::uint64_t places) {
  const auto& items = game.board->getItems();
  if (places == Board::kEveryPlace) {
    for (const auto& item : items) {
      if (since && !changedSince(*item, *since)) continue;
      if (const char* rule = rulesOf(game, *item)) return {item.get(), rule};
    }
    return {};
  }
  // In board order, as the whole walk: the first broken rule told is the same. The places
  // given are those that changed or read a change, so they are looked at without asking.
  for (std::uint64_t left = places; left != 0; left &= left - 1) {
    const BoardItem* item = items[static_cast<std::size_t>(std::countr_zero(left))].get();
    if (const char* rule = rulesOf(game, *item)) return {item, rule};
  }
  return {};
}

long long Invariants::unraisable(const Game& game, const TurnState& state) {
  const Player* payer = game.getActivePlayer();
  if (!payer || payer->getBudget() >= state.payRent) return -1;
  const long long worth =
      static_cast<long long>(payer->getBudget()) + payer->getPlayerEstatePrice(*game.board);
  if (worth < state.payRent) return -1;
  // Whoever owes what its estates cover has a sale or a mortgage left to make.
  for (const auto& item : game.board->getItems()) {
    if (item->getOwner() == payer && (item->canSellBuilding() || item->canMortgage())) return -1;
  }
  return worth;
}

}  // namespace zk
