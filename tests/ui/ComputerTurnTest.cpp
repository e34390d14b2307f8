/*
 * Plays turns in which seat 1 is the computer player and checks what the person gets to see and
 * press meanwhile. A build or raise plan first appears in a summary dialog, and closing that
 * dialog carries the plan out and lets the turn go on. Other tests cover its cards, its answer to
 * a trade offer and its bids in an auction. Dice are loaded before the roll button is clicked;
 * settle() then plays the step through, while runUntil() stops at a chosen moment.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../turn/ScenarioFixture.h"
#include "dealing/GameRules.h"
#include "host/Localization.h"
#include "host/View.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "start/GameBoardCreator.h"
#include "ui/ComputerViews.h"
#include "ui/GamePresenter.h"

namespace zk::test {
namespace {

// Seat 0 a person, seat 1 the computer player.
constexpr int kComputer = 1;

// The pointers are borrowed from the content view, so use them only while the summary still holds
// these cards.
std::vector<View*> cards(Scenario& s) {
  std::vector<View*> found;
  for (const auto& child : s.view(ComputerViews::kContent).children()) {
    if (child->tag() == "UIDeed") found.push_back(child.get());
  }
  return found;
}

// The person's throw that hands the turn to the computer player (the person walks from
// the park's corner to the jail's, visiting), with the computer's own throw loaded after it.
void handOver(Scenario& s, int computerFace1, int computerFace2) {
  s.place(0, 6);
  // loadDice counts faces from 0, so this is a 1 and a 3: 6 + 4 = 10. The faces must differ, as
  // doubles would leave the turn with the person. The second load is used by the next throw, the
  // computer's.
  s.rules().turn.loadDice(0, 2);
  s.rules().turn.loadDice(computerFace1 - 1, computerFace2 - 1);
  ASSERT_TRUE(s.click("RollButton"));
  s.settle();
}

TEST(ComputerTurn, ItsBuildingIsShownFirstAndCarriedOutWhenAPersonClosesTheSummary) {
  Scenario s(2, 1, 1);
  Player& computer = s.player(kComputer);
  s.own(kComputer, {6, 8, 9});
  computer.setBudget(400000);
  // A throw of 1 and 2 leads from 17 to 20, the park, where nothing is due, so only the building
  // changes the budget.
  s.place(kComputer, 17);
  handOver(s, 1, 2);
  ASSERT_TRUE(s.shown(ComputerViews::kDialog));
  // A copy: closing the summary hands its plan over, and the plan is read after that.
  const std::optional<GameAction> plan = s.presenter().computer.shownPlan();
  ASSERT_TRUE(plan && plan->kind == ActionKind::BotBuild);
  // Nothing is built before the person has seen it.
  EXPECT_EQ(computer.getBudget(), 400000);
  EXPECT_EQ(s.square(6).getBuildingCount(), 0);
  const std::vector<View*> shown = cards(s);
  ASSERT_EQ(shown.size(), plan->plan.size());
  long long total = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto [square, count] = plan->plan[i];
    // The plan pairs a square with the number of buildings to add; the cards follow the plan's
    // order, and the header names the sum of their costs.
    const long long cost = static_cast<long long>(count) * s.square(square).getBuildingCost();
    total += cost;
    EXPECT_EQ(shown[i]->child("Cost")->text(), std::to_string(cost));
    // Three to a row.
    EXPECT_EQ(shown[i]->rect().y, shown[0]->rect().y);
  }
  EXPECT_EQ(s.view("BotName").text(), computer.getName());
  EXPECT_EQ(s.view("BotHeader").text(),
            Localization::compose(s.text("bot_builds"), {std::to_string(total)}));

  // The budget and the buildings are checked before settle(), so the click itself has to carry out
  // the plan, ahead of the computer's throw.
  ASSERT_TRUE(s.click(ComputerViews::kClose));
  EXPECT_FALSE(s.shown(ComputerViews::kDialog));
  EXPECT_EQ(computer.getBudget(), 400000 - total);
  for (const auto& [square, count] : plan->plan) {
    EXPECT_EQ(s.square(square).getBuildingCount(), count) << "square " << square;
  }
  // Then it throws by itself and the turn comes back to the person.
  s.settle();
  EXPECT_EQ(computer.getBoardLocation(), 20);
  EXPECT_EQ(s.activeSeat(), 0);
  EXPECT_TRUE(s.view("RollButton").isClickable());
}

TEST(ComputerTurn, ATaxItCannotPayIsRaisedByTheSummaryAndPaidWhenItCloses) {
  Scenario s(2, 1, 1);
  Player& computer = s.player(kComputer);
  s.own(kComputer, {1, 3, 6, 8, 9});
  computer.setBudget(1000);
  // 1 + 3 = 4 is a tax square, and the 1000 in hand does not cover the tax.
  s.place(kComputer, 1);
  handOver(s, 1, 2);
  ASSERT_EQ(computer.getBoardLocation(), 4);
  ASSERT_TRUE(s.shown(ComputerViews::kDialog));
  const auto& plan = s.presenter().computer.shownPlan();
  ASSERT_TRUE(plan && plan->kind == ActionKind::BotRaise);
  // Read while the payment is still due, because the final budget is worked out from it after the
  // summary has closed.
  const int tax = s.state().payRent;
  EXPECT_EQ(computer.getBudget(), 1000);
  // A person's instructions for raising money are not shown for a computer player, nor do
  // touches open its deed cards.
  EXPECT_FALSE(s.shown("PendingView"));
  EXPECT_FALSE(s.touch(6));
  EXPECT_FALSE(s.shown("InfoView"));
  int raised = 0;
  for (const View* card : cards(s)) {
    const std::string cost = card->child("Cost")->text();
    EXPECT_EQ(cost.rfind(s.text("mortgage_exp") + ": ", 0), 0u) << cost;
  }
  for (const auto& [square, count] : plan->plan) {
    // A count of 0 stands for a mortgage, not a sale of buildings, so each entry brings in the
    // square's mortgage value.
    EXPECT_EQ(count, 0);
    raised += s.square(square).getMortgage();
  }
  EXPECT_EQ(
      s.view("BotHeader").text(),
      Localization::compose(s.text("bot_raises"), {std::to_string(tax), std::to_string(raised)}));
  ASSERT_TRUE(s.click(ComputerViews::kClose));
  s.settle();
  EXPECT_EQ(computer.getBudget(), 1000 + raised - tax);
  EXPECT_EQ(s.activeSeat(), 0);
}

TEST(ComputerTurn, AfterItsFourthFailedThrowInJailItRaisesThenPaysTheFineAndMoves) {
  Scenario s(2, 1, 1);
  Player& computer = s.player(kComputer);
  s.own(kComputer, {1, 3});
  computer.setBudget(100);
  s.place(kComputer, 10);
  computer.setInJail(true);
  // Three failed throws are already counted; the 1 and 3 loaded below are no doubles and make the
  // fourth. The same throw then moves the pawn after the fine: 10 + 4 = 14.
  computer.setMoveWaitCount(3);
  handOver(s, 1, 3);
  ASSERT_TRUE(s.shown(ComputerViews::kDialog));
  ASSERT_TRUE(s.click(ComputerViews::kClose));
  s.settle();
  EXPECT_FALSE(computer.isInJail());
  EXPECT_EQ(computer.getBoardLocation(), 14);
}

TEST(ComputerTurn, ASummaryShowsOneCardASquareWithTheSaleAndTheMortgage) {
  Scenario s(2, 1, 1);
  s.own(kComputer, {6, 8, 9});
  s.game().activePlayer = kComputer;
  GameAction raise = GameAction::of(ActionKind::BotRaise);
  // Square 9 appears twice, first selling two buildings and then being mortgaged. Its entries
  // share one card, so three entries give two cards.
  raise.plan = {{9, 2}, {9, 0}, {1, 0}};
  s.presenter().computer.showPlan(raise);
  const std::vector<View*> shown = cards(s);
  ASSERT_EQ(shown.size(), 2u);
  const BoardItem& sold = s.square(9);
  // Each building sells for half its cost, halved before multiplying: for an odd cost of 25, two
  // bring 24, not 25.
  EXPECT_EQ(shown[0]->child("Cost")->text(), std::to_string(2 * (sold.getBuildingCost() / 2)) +
                                                 "\n" + s.text("mortgage_exp") + ": " +
                                                 std::to_string(sold.getMortgage()));
  EXPECT_EQ(shown[0]->child("Icon")->sprite().find("Textures/gfx/"), 0u);
  EXPECT_EQ(shown[1]->child("Icon")->sprite(), "Textures/gfx/mortgage");
}

TEST(ComputerTurn, ASummaryWhosePlanIsRefusedStillClosesAndTheTurnGoesOn) {
  Scenario s(2, 1, 1);
  s.game().activePlayer = kComputer;
  // Buildings on an estate it does not own.
  GameAction build = GameAction::of(ActionKind::BotBuild);
  build.plan = {{39, 2}};
  s.presenter().computer.showPlan(build);
  // The refusal must not keep the dialog open, or the computer's turn would never get to its
  // throw.
  ASSERT_TRUE(s.click(ComputerViews::kClose));
  EXPECT_FALSE(s.shown(ComputerViews::kDialog));
  EXPECT_EQ(s.square(39).getBuildingCount(), 0);
  s.settle();
  EXPECT_EQ(s.state().throws, 1u);
  EXPECT_EQ(s.activeSeat(), 0);
}

TEST(ComputerViews, CardsGoThreeToARowAndLongPlansStayInTheArea) {
  const Rect area = {175, 300, 650, 440};
  // Card 3 is the first of the second row: 3 / 3 = 1 and 3 % 3 = 0, so it shares its x with card
  // 0.
  const Rect first = ComputerViews::cardSpot(area, 0, 4),
             fourth = ComputerViews::cardSpot(area, 3, 4);
  EXPECT_EQ(fourth.x, first.x);
  EXPECT_GT(fourth.y, first.y + first.h);
  // The longest plan, 28 cards, needs ten rows of three in the same 440 of height. The 0.01 allows
  // for float rounding.
  for (std::size_t count : {1u, 6u, 9u, 17u, 28u}) {
    for (std::size_t i = 0; i < count; ++i) {
      const Rect r = ComputerViews::cardSpot(area, i, count);
      EXPECT_GE(r.x, area.x);
      EXPECT_LE(r.x + r.w, area.x + area.w + 0.01f) << count << " cards, card " << i;
      EXPECT_LE(r.y + r.h, area.y + area.h + 0.01f) << count << " cards, card " << i;
      if (i > 0) {
        const Rect before = ComputerViews::cardSpot(area, i - 1, count);
        EXPECT_TRUE(r.y > before.y || r.x >= before.x + before.w) << "cards overlap";
      }
    }
  }
}

TEST(ComputerTurn, ItsCardStaysTwoSecondsWithoutAButtonAndClosesByItself) {
  Scenario s(2, 1, 1);
  s.place(kComputer, 4);
  s.place(0, 6);
  s.rules().turn.loadDice(0, 2);
  // Faces 1 and 2 take the computer from 4 to 7. handOver() is not used because its settle() would
  // not stop when the card appears.
  s.rules().turn.loadDice(0, 1);
  ASSERT_TRUE(s.click("RollButton"));
  ASSERT_TRUE(s.runUntil([&] { return s.shown("CardChance"); }));
  EXPECT_FALSE(s.view("CardChance").child(2)->isShown());
  s.advance(1.5);
  EXPECT_TRUE(s.shown("CardChance"));
  ASSERT_TRUE(s.runUntil([&] { return !s.shown("CardChance"); }));
}

TEST(ComputerTurn, APersonsOfferIsAnsweredAtOnceAndShownWithOKOnly) {
  Scenario s(2, 1, 1);
  s.own(kComputer, {39});
  s.player(0).setBudget(900000);
  ASSERT_TRUE(s.touch(39));
  ASSERT_TRUE(s.clickDeed(EstateRules::TRADE));
  ASSERT_TRUE(s.click("BtnSwapTrade"));
  ASSERT_TRUE(s.runUntil([&] { return s.shown("SwapAcceptView"); }));
  EXPECT_FALSE(s.view("SwapAcceptBtnAccept").isShown());
  EXPECT_FALSE(s.view("SwapAcceptBtnReject").isShown());
  const std::string result = s.view("SwapAcceptOfferResultText").text();
  // Either answer passes: the test fixes that there is an answer, not which one.
  EXPECT_TRUE(result == s.text("was_accepted") || result == s.text("was_not_accepted")) << result;
  ASSERT_TRUE(s.click("SwapAcceptBtnOK"));
  EXPECT_FALSE(s.shown("SwapAcceptView"));
  s.settle();
  EXPECT_TRUE(s.view("RollButton").isClickable());
}

TEST(ComputerTurn, ABidderThatIsAComputerBidsByItselfAndThePersonCannotBidForIt) {
  Scenario s(2, 1, 1);
  s.place(0, 36);
  ASSERT_TRUE(s.startRoll(1, 2));
  ASSERT_TRUE(s.runUntil([&] { return s.shown("Deed"); }));
  ASSERT_TRUE(s.clickDeed(EstateRules::AUCTION));
  ASSERT_TRUE(s.shown("AuctionView"));
  bool sawComputerOnTurn = false;
  // This condition also plays the auction: it runs again and again, checks the buttons while the
  // computer is to bid, and folds for the person as soon as that is possible. It ends when the
  // auction view closes.
  ASSERT_TRUE(s.runUntil([&] {
    if (!s.shown("AuctionView")) return true;
    if (s.rules().auction.bidderOnTurn() == kComputer) {
      sawComputerOnTurn = true;
      EXPECT_FALSE(s.view("BtnBid").isClickable());
      EXPECT_FALSE(s.view("BtnFold").isClickable());
    } else if (s.view("BtnFold").isClickable()) {
      s.view("BtnFold").click();
    }
    return false;
  }));
  // Without the flag the test would pass even if the computer never had a turn to bid.
  EXPECT_TRUE(sawComputerOnTurn);
}

}  // namespace
}  // namespace zk::test
