#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "dealing/EstateRules.h"
#include "dealing/GameAction.h"

namespace zk {

class Board;
class BoardItem;
class GameRules;
class Player;

// How the simulator plays a person: buy while a reserve stays in hand, bid in auctions up to
// a fifth above the list price while the reserve stays, offer twice the price for the last
// estate of a group, sell an estate for twice its price, build on complete groups from spare
// money, raise money only when a payment is owed, and always take the jail card or (with the
// reserve) the fine. What an offer brings counts money, a Rorodad card and each estate at its
// price, or three times that for one that completes a group of the owner's. The same choices
// drive the game directly or through its views.
//
// Actions on an estate (build, sell, mortgage, redeem, a trade offer) are attempts, as a
// person's touch on a square is: the deed card may not offer them. Each square and action is
// tried once between throws, or again after an attempt that was offered.
class PersonPolicy {
 public:
  // The reserve kept in hand when buying and building.
  int reserve = 15000;

  // The next action; none when the state allows nothing the policy would do.
  std::optional<GameAction> choose(const GameRules& rules);
  // An estate action the deed card offered was carried out.
  void offered() { tried_.reset(); }
  // The throw chosen was made.
  void thrown();
  std::uint64_t throws() const { return throws_; }
  // As a fresh policy for a new game (the reserve as set), the lists' room kept.
  void reset();

  // The estate icon an estate action needs on the deed card; NONE for other actions.
  // (Inline: the simulator asks it at every step.)
  static constexpr EstateRules::Icon iconOf(ActionKind kind) {
    switch (kind) {
      case ActionKind::Build:
        return EstateRules::BUILD;
      case ActionKind::Sell:
        return EstateRules::SELL;
      case ActionKind::Mortgage:
        return EstateRules::MORTGAGE;
      case ActionKind::Redeem:
        return EstateRules::REDEEM;
      case ActionKind::OfferTrade:
        return EstateRules::TRADE;
      default:
        return EstateRules::NONE;
    }
  }

 private:
  // The squares a player's choices can touch, in board order: what the player owns, those of
  // them whose whole group is the player's, and the estates of others that would complete a
  // group of the player's. The choices are asked after every action between throws, far more
  // often than ownership changes, so the lists are kept while ownershipVersion() stays.
  struct Holdings {
    const Player* player = nullptr;
    const Board* board = nullptr;
    std::uint64_t at = 0;
    std::vector<const BoardItem*> own;
    std::vector<const BoardItem*> wholeGroup;
    std::vector<const BoardItem*> wanted;
  };
  // The lists of the player in that seat.
  const Holdings& holdingsOf(const Board& board, const Player& player, int seat);
  static void collect(const Board& board, Holdings& holdings);

  std::optional<GameAction> attempt(ActionKind kind, int square);
  std::optional<GameAction> raiseMoney(const Holdings& holdings);
  std::optional<GameAction> improve(const Player& player, const Holdings& holdings);
  std::optional<GameAction> offerTrade(const Player& player, const Holdings& holdings);
  // What the owner of the estate asked for would receive by the offer.
  static long long received(const Board& board, const TradeOffer& offer);

  static constexpr std::uint64_t kThrowsBetweenOffers = 40;
  std::uint64_t throws_ = 0;
  static constexpr int kIcons = EstateRules::NONE + 1;
  std::bitset<40 * kIcons> tried_;
  // When each estate was last asked for.
  static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();
  std::array<std::uint64_t, 40> asked_ = filled(kNever);
  // By seat.
  std::vector<Holdings> holdings_;

  static std::array<std::uint64_t, 40> filled(std::uint64_t value) {
    std::array<std::uint64_t, 40> all;
    all.fill(value);
    return all;
  }
};

}  // namespace zk
