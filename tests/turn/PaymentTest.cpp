#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ScenarioFixture.h"
#include "dealing/GameRules.h"
#include "host/View.h"
#include "model/BoardItem.h"
#include "start/GameBoardCreator.h"
#include "ui/GamePresenter.h"

namespace zk::test {
namespace {

using Icon = Scenario::Icon;

struct RentCase {
  const char* name;
  std::vector<int> owned;  // by seat 1 unless ownerSeat says otherwise
  int from;
  int face1, face2;
  int rent;
  int ownerSeat = 1;
  std::function<void(Scenario&)> arrange = nullptr;
};

const RentCase kRents[] = {
    {"land alone", {6}, 0, 2, 4, 900},
    {"complete unbuilt group doubles", {6, 8, 9}, 0, 2, 4, 1800},
    {"one house",
     {6, 8, 9},
     0,
     2,
     4,
     4250,
     1,
     [](Scenario& s) { s.square(6).setBuildingType(BuildingType::ONEHOUSE); }},
    {"two malls", {5, 15}, 0, 1, 4, 7000},
    {"bridge alone times the dice", {12}, 5, 3, 4, 2800},
    {"both bridges times the dice", {12, 28}, 5, 1, 6, 7000},
    {"mortgaged estate", {6}, 0, 2, 4, 0, 1, [](Scenario& s) { s.square(6).setIsMortgaged(true); }},
    {"own estate", {6}, 0, 2, 4, 0, 0},
};

class Rents : public ::testing::TestWithParam<RentCase> {};

TEST_P(Rents, RentOfEachKindMovesFromPayerToOwner) {
  const RentCase& k = GetParam();
  Scenario s;
  for (int n : k.owned) s.own(k.ownerSeat, {n});
  if (k.arrange) k.arrange(s);
  s.place(0, k.from);
  const int ownerBefore = s.player(k.ownerSeat).getBudget();
  ASSERT_TRUE(s.roll(k.face1, k.face2));
  if (k.rent > 0) {
    ASSERT_TRUE(s.deedOffers(Icon::PAY_RENT));
    EXPECT_FALSE(s.deedOffers(Icon::BUY));
    ASSERT_TRUE(s.clickDeed(Icon::PAY_RENT));
    // The payer's expense label and the owner's income label run together.
    ASSERT_NE(s.animatedLabel("p1BudgetOut"), nullptr);
    ASSERT_NE(s.animatedLabel("p2BudgetIn"), nullptr);
    EXPECT_EQ(s.animatedLabel("p1BudgetOut")->text(), std::to_string(k.rent));
    EXPECT_EQ(s.animatedLabel("p2BudgetIn")->text(), std::to_string(k.rent));
    EXPECT_EQ(s.animatedLabelCount(), 2);
    s.settle();
    EXPECT_EQ(s.view("PlayerButton2").child(1)->text(), std::to_string(ownerBefore + k.rent));
  }
  EXPECT_FALSE(s.shown("Deed"));
  EXPECT_EQ(s.player(0).getBudget(), 200000 - (k.ownerSeat == 1 ? k.rent : 0));
  if (k.ownerSeat == 1) {
    EXPECT_EQ(s.player(1).getBudget(), ownerBefore + k.rent);
  }
  EXPECT_EQ(s.activeSeat(), 1);
}

INSTANTIATE_TEST_SUITE_P(Payments, Rents, ::testing::ValuesIn(kRents), CaseName());

TEST(Payments, TaxIsTakenUpToTheLastUnit) {
  const struct {
    int from, square, budget, after;
  } taxes[] = {{0, 4, 200000, 185000}, {34, 38, 10000, 0}};
  for (const auto& t : taxes) {
    SCOPED_TRACE(t.square);
    Scenario s;
    s.place(0, t.from);
    s.player(0).setBudget(t.budget);
    ASSERT_TRUE(s.startRoll(1, 3));
    ASSERT_TRUE(s.runUntil([&s] { return s.animatedLabelCount() > 0; }));
    ASSERT_NE(s.animatedLabel("p1BudgetOut"), nullptr);
    EXPECT_EQ(s.animatedLabelCount(), 1);
    s.settle();
    EXPECT_EQ(s.player(0).getBoardLocation(), t.square);
    EXPECT_EQ(s.player(0).getBudget(), t.after);
    EXPECT_EQ(s.activeSeat(), 1);
  }
}

// A payment beyond the cash but within the estates: the person confirms the notice, raises
// the money by mortgaging on the deed card, and the payment goes through at once. Seat 0
// owns squares 1 and 3 (mortgages 3750 and 4500).
struct PendingCase {
  const char* name;
  int from;
  int face1, face2;
  int budget;
  int due;
  bool toOwner;  // rent: seat 1 owns squares 6, 8 and 9
  bool card;     // a money card of -due on the chance square
  int nextSeat;
};

const PendingCase kPending[] = {
    {"rent", 0, 2, 4, 1000, 1800, true, false, 1},
    {"rent after doubles withholds the extra throw", 2, 2, 2, 1000, 1800, true, false, 0},
    {"tax", 34, 1, 3, 9999, 10000, false, false, 1},
    {"card payment", 3, 1, 3, 2000, 5000, false, true, 1},
};

class Pending : public ::testing::TestWithParam<PendingCase> {};

TEST_P(Pending, PaymentSettledByAMortgageOnTheDeedCard) {
  const PendingCase& k = GetParam();
  Scenario s;
  Player& p = s.player(0);
  s.own(0, {1, 3});
  s.own(1, {6, 8, 9});
  p.setBudget(k.budget);
  s.place(0, k.from);
  if (k.card) s.stackCard(CardType::CHANCE, ActionType::MONEY, ActionOperator::MINUS, k.due);
  ASSERT_TRUE(s.roll(k.face1, k.face2));
  if (k.card) {
    ASSERT_TRUE(s.closeCard());
  }
  if (k.toOwner) {
    ASSERT_TRUE(s.clickDeed(Icon::PAY_RENT));
  }
  s.settle();
  ASSERT_TRUE(s.shown("InfoView"));
  EXPECT_EQ(s.view("InfoText").text(), s.text("not_enough_money_to_pay_rent"));
  ASSERT_TRUE(s.click("InfoOK"));
  s.settle();
  EXPECT_TRUE(s.state().isWaitForPayment());
  EXPECT_FALSE(s.state().rentItemFlag());
  EXPECT_EQ(s.state().payRent, k.due);
  EXPECT_TRUE(s.shown("PendingView"));
  EXPECT_FALSE(s.view("BtnCancelBuy").isShown());
  EXPECT_FALSE(s.click("RollButton"));

  ASSERT_TRUE(s.touch(1));
  EXPECT_FALSE(s.deedOffers(Icon::BUILD));
  ASSERT_TRUE(s.clickDeed(Icon::MORTGAGE));
  // The mortgage's label and the payment's labels each keep their own text, and the turn
  // goes on only when the payment's animation is over.
  ASSERT_NE(s.animatedLabel("p1BudgetIn"), nullptr);
  EXPECT_EQ(s.animatedLabel("p1BudgetIn")->text(), "3750");
  ASSERT_NE(s.animatedLabel("p1BudgetOut"), nullptr);
  EXPECT_EQ(s.animatedLabel("p1BudgetOut")->text(), std::to_string(k.due));
  if (k.toOwner) {
    ASSERT_NE(s.animatedLabel("p2BudgetIn"), nullptr);
    EXPECT_EQ(s.animatedLabel("p2BudgetIn")->text(), std::to_string(k.due));
  }
  EXPECT_EQ(s.animatedLabelCount(), k.toOwner ? 3 : 2);
  EXPECT_FALSE(s.state().isWaitForPayment());
  s.advance(1.0);
  EXPECT_EQ(s.animatedLabelCount(), k.toOwner ? 3 : 2);
  EXPECT_EQ(s.activeSeat(), 0);
  EXPECT_FALSE(s.click("RollButton"));
  s.settle();

  EXPECT_EQ(s.animatedLabelCount(), 0);
  EXPECT_EQ(p.getBudget(), k.budget + 3750 - k.due);
  EXPECT_EQ(s.player(1).getBudget(), 200000 + (k.toOwner ? k.due : 0));
  EXPECT_TRUE(s.square(1).getIsMortgaged());
  EXPECT_TRUE(s.state().rentItemFlag());
  EXPECT_FALSE(s.shown("PendingView"));
  EXPECT_EQ(s.activeSeat(), k.nextSeat);
  EXPECT_TRUE(s.click("RollButton"));
}

INSTANTIATE_TEST_SUITE_P(Payments, Pending, ::testing::ValuesIn(kPending), CaseName());

// Seat 0 has 5000 in cash and owns the complete group 1 and 3 (building cost 5000) and
// square 8; it lands on square 6 (price 12000), by doubles or not, and chooses to buy with
// money still to raise.
void pendingBuy(Scenario& s, bool doubles) {
  s.own(0, {1, 3, 8});
  s.player(0).setBudget(5000);
  ASSERT_TRUE(doubles ? s.roll(3, 3) : s.roll(2, 4));
  ASSERT_TRUE(s.clickDeed(Icon::BUY));
  ASSERT_TRUE(s.shown("BuyView"));
  ASSERT_TRUE(s.click("BtnBuy"));
  s.settle();
  EXPECT_FALSE(s.state().buyItemFlag());
  EXPECT_TRUE(s.state().isWaitForPayment());
  EXPECT_TRUE(s.shown("PendingView"));
  EXPECT_TRUE(s.view("BtnCancelBuy").isShown());
  EXPECT_FALSE(s.click("RollButton"));
}

// After doubles the extra throw waits until the buy is completed.
TEST(Payments, PendingBuyIsCompletedByMortgages) {
  for (bool doubles : {false, true}) {
    SCOPED_TRACE(doubles);
    Scenario s;
    pendingBuy(s, doubles);
    Player& p = s.player(0);
    // Pending, the deed card offers no building (nor trading, nor redeeming).
    ASSERT_TRUE(s.touch(1));
    EXPECT_FALSE(s.deedOffers(Icon::BUILD));
    ASSERT_TRUE(s.clickDeed(Icon::MORTGAGE));
    s.settle();
    EXPECT_EQ(s.square(6).getOwner(), nullptr);  // 8750 of 12000
    ASSERT_TRUE(s.touch(1));
    EXPECT_FALSE(s.deedOffers(Icon::REDEEM));
    ASSERT_TRUE(s.clickDeed(Icon::CANCEL));
    ASSERT_TRUE(s.touch(3));
    ASSERT_TRUE(s.clickDeed(Icon::MORTGAGE));
    EXPECT_EQ(s.square(6).getOwner(), &p);
    ASSERT_NE(s.animatedLabel("p1BudgetOut"), nullptr);
    EXPECT_EQ(s.animatedLabel("p1BudgetOut")->text(), "12000");
    // The mortgage's income shows beside the price, not under it.
    ASSERT_NE(s.animatedLabel("p1BudgetIn"), nullptr);
    EXPECT_EQ(s.animatedLabel("p1BudgetIn")->text(), "4500");
    const Rect in = s.animatedLabel("p1BudgetIn")->rect();
    const Rect out = s.animatedLabel("p1BudgetOut")->rect();
    EXPECT_TRUE(in.y + in.h <= out.y || out.y + out.h <= in.y) << in.y << " " << out.y;
    s.settle();
    EXPECT_EQ(p.getBudget(), 5000 + 3750 + 4500 - 12000);
    EXPECT_TRUE(s.view("OwnerColors").child("6")->isShown());
    EXPECT_TRUE(s.state().buyItemFlag());
    EXPECT_FALSE(s.state().isWaitForPayment());
    EXPECT_FALSE(s.shown("PendingView"));
    EXPECT_EQ(s.activeSeat(), doubles ? 0 : 1);
    EXPECT_TRUE(s.click("RollButton"));
  }
}

TEST(Payments, PendingBuyCancelledGoesTheWayOfADeclinedBuy) {
  Scenario s;
  pendingBuy(s, false);
  ASSERT_TRUE(s.click("BtnCancelBuy"));
  // The estate goes to auction, where only seat 1 can pay its price; seat 1 withdraws.
  ASSERT_TRUE(s.shown("AuctionView"));
  ASSERT_TRUE(s.click("BtnFold"));
  s.settle();
  EXPECT_EQ(s.square(6).getOwner(), nullptr);
  EXPECT_EQ(s.player(0).getBudget(), 5000);
  EXPECT_TRUE(s.state().buyItemFlag());
  EXPECT_FALSE(s.state().isWaitForPayment());
  EXPECT_FALSE(s.shown("PendingView"));
  EXPECT_EQ(s.events("sq6 stays with the bank"), 1);
  EXPECT_EQ(s.activeSeat(), 1);
  EXPECT_TRUE(s.click("RollButton"));
}

}  // namespace
}  // namespace zk::test
