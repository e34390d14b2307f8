#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RulesTable.h"
#include "ScenarioFixture.h"
#include "bot/PersonPolicy.h"
#include "dealing/GameRules.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"
#include "turn/Invariants.h"

namespace zk::test {
namespace {

// A game of persons on the world board driven through the rules alone: no scene, no view.
class Core {
 public:
  explicit Core(int players = 2, std::uint64_t seed = 7) : t_(players, 0, true, seed) {
    t_.rules->events().setEnabled(true);
    t_.rules->turn.begin();
  }

  GameRules& rules() { return *t_.rules; }
  const TurnState& state() { return t_.rules->state(); }
  Game& game() { return t_.game; }
  Board& board() { return t_.board; }
  Player& player(int seat) { return *t_.game.getPlayer(seat); }
  const std::string& error() const { return t_.error; }

  // The first square of that kind from square 5 on, so that a throw of 5 onto it passes no
  // start square.
  int first(ItemType type) {
    for (const auto& item : t_.board.getItems()) {
      if (item->getType() == type && item->getBoardOrder() >= 5) return item->getBoardOrder();
    }
    return -1;
  }
  // The active player throws 2 and 3 onto the square and the game runs on to its landing.
  void landOn(int square) {
    player(t_.game.activePlayer).setBoardLocation(square - 5);
    t_.rules->turn.loadDice(1, 2);
    ASSERT_TRUE(t_.rules->roll());
    while (state().shown() && state().step != Step::Paying) ASSERT_TRUE(t_.rules->acknowledge());
  }

 private:
  RulesTable t_;
};

// What an action may change: where the turn stands and everyone's money and estates.
struct Snapshot {
  TurnState state;
  std::vector<int> budgets;
  std::vector<const Player*> owners;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(Core& c) {
  Snapshot shot{c.state(), {}, {}};
  for (const auto& player : c.game().players) shot.budgets.push_back(player->getBudget());
  for (const auto& item : c.board().getItems()) shot.owners.push_back(item->getOwner());
  return shot;
}

std::vector<GameAction> everyAction(int square) {
  std::vector<GameAction> actions;
  for (int kind = 0; kind <= static_cast<int>(ActionKind::BotRaise); ++kind) {
    GameAction action = GameAction::on(static_cast<ActionKind>(kind), square);
    action.amount = 1000;
    action.offer.square = square;
    actions.push_back(action);
  }
  return actions;
}

struct StepCase {
  const char* name;
  // Brings the game to the step.
  void (*reach)(Core&);
  Step step;
  std::set<ActionKind> allowed;
};

const StepCase kSteps[] = {
    {"before the throw", [](Core&) {}, Step::AwaitThrow, {ActionKind::Roll}},
    {"dice spinning",
     [](Core& c) { ASSERT_TRUE(c.rules().roll()); },
     Step::Rolling,
     {ActionKind::Acknowledge}},
    {"landed on an unowned estate",
     [](Core& c) { c.landOn(c.first(ItemType::LAND)); },
     Step::BuyOffer,
     {ActionKind::Buy, ActionKind::DeclineBuy}},
    {"landed on another players estate",
     [](Core& c) {
       c.board().getItem(c.first(ItemType::LAND))->setOwner(&c.player(1));
       c.landOn(c.first(ItemType::LAND));
     },
     Step::RentDue,
     {ActionKind::PayRent}},
    {"a card on screen",
     [](Core& c) { c.landOn(c.first(ItemType::CHANCE)); },
     Step::ShowingCard,
     {ActionKind::CloseDialog}},
    {"an auction",
     [](Core& c) {
       c.landOn(c.first(ItemType::LAND));
       ASSERT_TRUE(c.rules().declineBuy());
     },
     Step::Auction,
     {ActionKind::Bid, ActionKind::Fold}},
    {"the tax short of money",
     [](Core& c) {
       c.player(0).setBudget(10);
       c.board().getItem(c.first(ItemType::LAND))->setOwner(&c.player(0));
       c.landOn(c.first(ItemType::TAX));
     },
     Step::Info,
     {ActionKind::CloseDialog}},
};

class RefusedActions : public ::testing::TestWithParam<StepCase> {};

// Every action the step does not allow is refused with a reason and changes nothing.
TEST_P(RefusedActions, ChangeNothingAndSayWhy) {
  const StepCase& k = GetParam();
  Core c;
  ASSERT_EQ(c.error(), "");
  k.reach(c);
  ASSERT_EQ(c.state().step, k.step) << toString(c.state().step);
  // A square of the other player, so that no estate action is offered by accident.
  const int square = c.first(ItemType::AVM);
  for (const GameAction& action : everyAction(square)) {
    if (k.allowed.count(action.kind)) continue;
    const Snapshot before = snapshot(c);
    const Outcome outcome = c.rules().perform(action);
    EXPECT_FALSE(outcome) << action.describe();
    if (!outcome) {
      EXPECT_STRNE(outcome.refused, "") << action.describe();
    }
    EXPECT_TRUE(snapshot(c) == before) << action.describe() << " changed the game";
  }
}

INSTANTIATE_TEST_SUITE_P(Core, RefusedActions, ::testing::ValuesIn(kSteps), CaseName());

TEST(RulesCore, EstateActionsNeedTheirOwnSquareAndAnOpenBoard) {
  Core c;
  const int land = c.first(ItemType::LAND);
  BoardItem& item = *c.board().getItem(land);
  // Not the player's: no mortgage, no building.
  EXPECT_FALSE(c.rules().mortgage(land));
  EXPECT_FALSE(c.rules().build(land));
  item.setOwner(&c.player(0));
  EXPECT_FALSE(c.rules().build(land)) << "the group is not whole";
  ASSERT_TRUE(c.rules().mortgage(land));
  EXPECT_TRUE(item.getIsMortgaged());
  EXPECT_FALSE(c.rules().mortgage(land)) << "already mortgaged";
  // While the dice spin nothing on the board may be touched.
  ASSERT_TRUE(c.rules().roll());
  EXPECT_FALSE(c.rules().redeem(land));
  EXPECT_TRUE(item.getIsMortgaged());
  for (int outside : {-1, 40, 1000}) EXPECT_FALSE(c.rules().sell(outside)) << outside;
}

TEST(RulesCore, ABidBelowTheAskingAmountIsRefused) {
  Core c;
  c.landOn(c.first(ItemType::LAND));
  ASSERT_TRUE(c.rules().declineBuy());
  ASSERT_EQ(c.state().step, Step::Auction);
  const int asking = c.state().auction.auctionLastOffer;
  const Snapshot before = snapshot(c);
  EXPECT_FALSE(c.rules().bid(asking - 1));
  EXPECT_TRUE(snapshot(c) == before);
  ASSERT_TRUE(c.rules().bid(asking));
  EXPECT_EQ(c.state().auction.bids.size(), 1u);
}

// The state between steps is a plain value: a copy taken at any step equals the original,
// stays as it was while the game goes on, and the game's flags read the same from it.
TEST(RulesCore, TheStateRoundTripsThroughAPlainCopy) {
  Core c(4, 11);
  PersonPolicy policy;
  std::vector<TurnState> copies;
  for (int steps = 0; steps < 4000 && !c.state().gameOver(); ++steps) {
    const TurnState copy = c.state();
    ASSERT_TRUE(copy == c.state());
    EXPECT_EQ(copy.isWaitForPayment(), c.state().isWaitForPayment());
    EXPECT_EQ(copy.rentItemFlag(), c.state().rentItemFlag());
    EXPECT_EQ(copy.buyItemFlag(), c.state().buyItemFlag());
    if (steps % 97 == 0) copies.push_back(copy);
    std::optional<GameAction> action = policy.choose(c.rules());
    ASSERT_TRUE(action.has_value())
        << "no action at " << toString(c.state().step) << ", step " << steps;
    const EstateRules::Icon icon = PersonPolicy::iconOf(action->kind);
    if (icon == EstateRules::NONE) {
      ASSERT_TRUE(c.rules().perform(*action)) << action->describe();
    } else if (c.rules().estates.offers(action->square, icon)) {
      ASSERT_TRUE(c.rules().perform(*action)) << action->describe();
      policy.offered();
    }
    if (action->kind == ActionKind::Roll) policy.thrown();
  }
  ASSERT_GT(copies.size(), 3u);
  std::set<Step> steps;
  for (const TurnState& copy : copies) {
    steps.insert(copy.step);
    TurnState again = copy;
    EXPECT_TRUE(again == copy);
    again.step = again.step == Step::GameOver ? Step::AwaitThrow : Step::GameOver;
    EXPECT_FALSE(again == copy);
  }
  EXPECT_GT(steps.size(), 1u) << "the copies were taken at different steps";
}

TEST(RulesCore, EveryEventOfTheTextLogReachesTheListenerToo) {
  Core c;
  std::vector<EventKind> seen;
  c.rules().events().addListener([&seen](const GameEvent& event) { seen.push_back(event.kind); });
  c.landOn(c.first(ItemType::LAND));
  ASSERT_TRUE(c.rules().buy());
  ASSERT_EQ(c.state().step, Step::Paying);
  const std::vector<EventKind> expected = {EventKind::Thrown, EventKind::Moved,
                                           EventKind::OwnerChanged, EventKind::Bought,
                                           EventKind::Money};
  EXPECT_EQ(seen, expected);
  const auto& lines = c.rules().events().lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "P1 buys sq" + std::to_string(c.first(ItemType::LAND)));
}

struct BrokenCase {
  const char* name;
  void (*breakIt)(Core&);
  const char* said;
};

const BrokenCase kBroken[] = {
    {"money made from nothing", [](Core& c) { c.player(1).setIncome(1000); }, "payments"},
    {"money lost", [](Core& c) { c.player(0).setExpense(1); }, "payments"},
    {"a payment with no payer", [](Core& c) { c.game().ledger.pay(Ledger::kBank, 0, 500); },
     "payments"},
    {"a jail card copied", [](Core& c) { c.player(0).setJailCardAmount(1); }, "jail cards"},
    {"a deck card lost", [](Core& c) { c.board().getChances().pop_back(); }, "cards"},
    {"an owner from outside the game",
     [](Core& c) {
       static Player stranger;
       c.board().getItem(c.first(ItemType::LAND))->setOwner(&stranger);
     },
     "nobody in the game"},
    {"two houses beside none",
     [](Core& c) {
       BoardItem& land = *c.board().getItem(c.first(ItemType::LAND));
       land.setOwner(&c.player(0));
       land.setBuildingType(BuildingType::TWOHOUSES);
     },
     "even building"},
    {"a house beside a mortgage",
     [](Core& c) {
       BoardItem& land = *c.board().getItem(c.first(ItemType::LAND));
       land.setOwner(&c.player(0));
       land.setBuildingType(BuildingType::ONEHOUSE);
       for (BoardItem* other : *land.getRelatedItems()) {
         other->setOwner(&c.player(0));
         other->setBuildingType(BuildingType::ONEHOUSE);
       }
       land.getRelatedItems()->back()->setBuildingType(BuildingType::NONE);
       land.getRelatedItems()->back()->setIsMortgaged(true);
     },
     "mortgaged group"},
    {"a pawn off the board", [](Core& c) { c.player(1).setBoardLocation(40); }, "outside"},
    {"a debt paid past the budget",
     [](Core& c) {
       const int paid = c.player(1).getBudget() + 1;
       c.player(1).setExpense(paid);
       c.game().ledger.pay(1, Ledger::kBank, paid);
     },
     "negative budget"},
    // A bankrupt player's negative budget is no fault: the pawn is what is told.
    {"a bankrupt pawn off the board",
     [](Core& c) {
       const int paid = c.player(1).getBudget() + 1;
       c.player(1).setExpense(paid);
       c.game().ledger.pay(1, Ledger::kBank, paid);
       c.player(1).setBankrupt(true);
       c.player(1).setBoardLocation(-1);
     },
     "outside"},
};

class BrokenGames : public ::testing::TestWithParam<BrokenCase> {};

// The checks see what a slip in the rules would do; a sound game passes them.
TEST_P(BrokenGames, AreSeenByTheInvariants) {
  Core c;
  const Invariants invariants(c.game(), c.state());
  // Money moved by the rules, written in the ledger, keeps every check quiet.
  c.landOn(c.first(ItemType::LAND));
  ASSERT_TRUE(c.rules().buy());
  EXPECT_EQ(invariants.check(c.game(), c.state()), "");
  GetParam().breakIt(c);
  const std::string said = invariants.check(c.game(), c.state());
  EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
  EXPECT_EQ(invariants.check(c.game(), c.state()), said) << "a fault is told at every check";
}

INSTANTIATE_TEST_SUITE_P(Invariants, BrokenGames, ::testing::ValuesIn(kBroken), CaseName());

// A check looks again only at squares that changed since the last one held, and a built
// square reads its group: a neighbour's change that breaks it is seen though it stayed as it was.
TEST(RulesCore, AFaultMadeByANeighbourOfAnUnchangedBuiltSquareIsSeen) {
  Core c;
  const Invariants invariants(c.game(), c.state());
  BoardItem& land = *c.board().getItem(c.first(ItemType::LAND));
  land.setOwner(&c.player(0));
  land.setBuildingType(BuildingType::ONEHOUSE);
  for (BoardItem* other : *land.getRelatedItems()) other->setOwner(&c.player(0));
  BoardItem& bare = *land.getRelatedItems()->back();
  ASSERT_EQ(invariants.check(c.game(), c.state()), "");
  bare.setIsMortgaged(true);
  const std::string said = invariants.check(c.game(), c.state());
  EXPECT_NE(said.find("square " + std::to_string(land.getBoardOrder()) +
                      " has buildings in a mortgaged group"),
            std::string::npos)
      << said;
  bare.setIsMortgaged(false);
  EXPECT_EQ(invariants.check(c.game(), c.state()), "") << "mended, the group holds again";
}

}  // namespace
}  // namespace zk::test
