/*
 * Checks that the amounts and names written on a deed match the model: rent, price, mortgage and
 * redemption. Each test brings up the deed by a throw or a touch, finds a button by its icon and
 * compares its label with text built from the same square.
 */
#include <gtest/gtest.h>

#include <string>

#include "../turn/ScenarioFixture.h"
#include "host/Localization.h"
#include "host/View.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "ui/DeedPresenter.h"

namespace zk::test {
namespace {

// The label of the deed button showing that icon; "" when none does.
std::string buttonLabel(Scenario& s, Scenario::Icon icon) {
  const std::string sprite = std::string("Textures/Deed/") + DeedPresenter::DeedSprites[icon];
  for (int i = 0; i < 4; ++i) {
    View& button = s.view("DeedButton" + std::to_string(i));
    // Child 1 is the icon and child 0 the label. Hidden buttons are passed over, so a leftover
    // icon cannot match.
    if (button.isShown() && button.child(1)->sprite() == sprite) return button.child(0)->text();
  }
  return "";
}

TEST(DeedNumbers, TheRentButtonNamesTheAmountAndTheOwner) {
  Scenario s;
  s.own(1, {1});
  // 38 + 3 = 41 wraps round the 40 squares to 1, the estate of seat 1.
  s.place(0, 38);
  ASSERT_TRUE(s.roll(1, 2));
  ASSERT_TRUE(s.shown("Deed"));
  EXPECT_EQ(buttonLabel(s, Scenario::Icon::PAY_RENT),
            Localization::compose(s.text("pay_rent_to"), {std::to_string(s.square(1).getLandRent()),
                                                          s.player(1).getName()}));
  const std::string facts = s.view("Deed").child(0)->child("Facts")->text();
  EXPECT_NE(facts.find(std::to_string(s.square(1).getPrice())), std::string::npos) << facts;
  EXPECT_NE(facts.find(s.player(1).getName()), std::string::npos) << facts;
  // The bare land's rent row is the one that counts.
  EXPECT_TRUE(s.view("Deed").child("RentTable")->child(2)->style().bold);
  EXPECT_FALSE(s.view("Deed").child("RentTable")->child(5)->style().bold);
}

TEST(DeedNumbers, TheBuyButtonGivesThePrice) {
  Scenario s;
  s.place(0, 36);
  ASSERT_TRUE(s.roll(1, 2));
  EXPECT_EQ(buttonLabel(s, Scenario::Icon::BUY),
            s.text("buy_land") + " " + std::to_string(s.square(39).getPrice()));
}

TEST(DeedNumbers, MortgageAndRedeemGiveTheirAmounts) {
  Scenario s;
  s.own(0, {39});
  const BoardItem& item = s.square(39);
  ASSERT_TRUE(s.touch(39));
  EXPECT_EQ(buttonLabel(s, Scenario::Icon::MORTGAGE),
            s.text("mortgage_land") + " +" + std::to_string(item.getMortgage()));
  ASSERT_TRUE(s.clickDeed(Scenario::Icon::MORTGAGE));
  s.settle();
  // The deed is opened afresh, since the mortgaged estate now offers redeeming instead.
  ASSERT_TRUE(s.touch(39));
  EXPECT_EQ(buttonLabel(s, Scenario::Icon::REDEEM),
            s.text("redeem") + " \u2212" + std::to_string(item.getMortgage() * 11 / 10));
}

}  // namespace
}  // namespace zk::test
