#include <gtest/gtest.h>

#include <functional>

#include "BotBoard.h"
#include "bot/PersonPolicy.h"
#include "dealing/GameRules.h"

namespace zk {
namespace {

// A game on the shipped board at seat 0's throw, with everyone rich enough to build and trade.
struct PersonTable {
  PersonTable() {
    t.game.activePlayer = 0;
    rules.turn.begin();
  }
  test::BotBoard t{2, 200000};
  GameRules rules{t.game, t.random};
};

// Kind and square of a choice, for comparing choices in one line.
std::pair<ActionKind, int> what(const std::optional<GameAction>& action) {
  if (!action) return {ActionKind::Roll, -2};
  return {action->kind, action->kind == ActionKind::Roll ? -1 : action->square};
}

// The policy keeps each player's squares while ownership stays: after every kind of change
// that could leave them stale, it chooses what a policy that never saw the board before
// chooses, and what the change calls for.
TEST(PersonHoldings, ChoicesFollowEveryChangeOfTheBoardAfterTheyWereKept) {
  struct Case {
    const char* name;
    std::function<void(PersonTable&)> before;
    std::function<void(PersonTable&)> change;
    ActionKind kind;
    int square;
  };
  const Case cases[] = {
      {"a bought mate completes the group", [](PersonTable& g) { g.t.own({1}, 0); },
       [](PersonTable& g) { g.t.sq(3).setOwner(&g.t.p(0)); }, ActionKind::Build, 1},
      {"the last estate of a group goes to another",
       [](PersonTable& g) {
         g.t.own({11, 13}, 0);
       },
       [](PersonTable& g) { g.t.sq(14).setOwner(&g.t.p(1)); }, ActionKind::OfferTrade, 14},
      {"the estate asked for is traded over",
       [](PersonTable& g) {
         g.t.own({11, 13}, 0).own({14}, 1);
       },
       [](PersonTable& g) { g.t.sq(14).setOwner(&g.t.p(0)); }, ActionKind::Build, 11},
      {"a square of a complete group is lost",
       [](PersonTable& g) {
         g.t.own({1, 3}, 0);
       },
       [](PersonTable& g) { g.t.sq(1).setOwner(&g.t.p(1)); }, ActionKind::OfferTrade, 1},
      {"a square is mortgaged",
       [](PersonTable& g) {
         g.t.own({1, 3}, 0);
       },
       [](PersonTable& g) { g.t.sq(3).setIsMortgaged(true); }, ActionKind::Redeem, 3},
      {"a group mate of the estate asked for is built on",
       [](PersonTable& g) {
         g.t.own({6, 8}, 0).own({9}, 1).own({11, 13}, 0).own({14}, 1);
       },
       [](PersonTable& g) { g.t.sq(6).setBuildingType(BuildingType::ONEHOUSE); },
       ActionKind::OfferTrade, 14},
      {"the other player is on turn",
       [](PersonTable& g) {
         g.t.own({1, 3}, 0).own({6, 8, 9}, 1);
       },
       [](PersonTable& g) { g.t.game.activePlayer = 1; }, ActionKind::Build, 6},
  };
  for (const Case& c : cases) {
    PersonTable g;
    ASSERT_TRUE(g.t.loaded);
    c.before(g);
    PersonPolicy kept;
    ASSERT_TRUE(kept.choose(g.rules)) << c.name;
    c.change(g);
    // Whatever the first choice was, it is not held against the next.
    kept.offered();
    const std::optional<GameAction> next = kept.choose(g.rules);
    EXPECT_EQ(what(next), what(PersonPolicy{}.choose(g.rules))) << c.name;
    EXPECT_EQ(what(next), std::make_pair(c.kind, c.square)) << c.name;
  }
}

// A policy carried on to another game (a saved game resumed on a board of its own) reads the
// squares of that game, not the ones it kept from the first.
TEST(PersonHoldings, APolicyCarriedToAnotherGameReadsItsSquares) {
  PersonTable first;
  PersonTable second;
  ASSERT_TRUE(first.t.loaded && second.t.loaded);
  first.t.own({1, 3}, 0);
  second.t.own({6, 8, 9}, 0);
  PersonPolicy person;
  EXPECT_EQ(what(person.choose(first.rules)), std::make_pair(ActionKind::Build, 1));
  person.offered();
  EXPECT_EQ(what(person.choose(second.rules)), std::make_pair(ActionKind::Build, 6));
}

}  // namespace
}  // namespace zk
