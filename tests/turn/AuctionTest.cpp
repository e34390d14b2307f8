#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "dealing/GameRules.h"
#include "host/View.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "start/BoardView.h"
#include "start/GameBoardCreator.h"
#include "ui/AuctionPresenter.h"
#include "ui/GamePresenter.h"

namespace zk::test {
namespace {

using Icon = Scenario::Icon;

// Square 6 (price 12000), where seat 0 lands with a throw of 2 and 4 from the start.
constexpr int kSquare = 6;

// The lander sends the estate it stands on to auction from the deed card.
void declineToAuction(Scenario& s) {
  ASSERT_TRUE(s.clickDeed(Icon::AUCTION));
  ASSERT_FALSE(s.shown("Deed"));
  ASSERT_TRUE(s.shown("AuctionView"));
}

// Seat 0 lands on square 6 and declines it.
void openAuction(Scenario& s) {
  ASSERT_TRUE(s.roll(2, 4));
  declineToAuction(s);
}

// Player numbers whose icon the auction view shows, and the one marked as on turn.
std::vector<int> iconsShown(Scenario& s) {
  std::vector<int> numbers;
  for (int no = 1; no <= 4; ++no) {
    if (s.view(AuctionPresenter::kIcons[no - 1]).isShown()) numbers.push_back(no);
  }
  return numbers;
}

int onTurn(Scenario& s) {
  int found = 0;
  for (int no = 1; no <= 4; ++no) {
    const View& icon = s.view(AuctionPresenter::kIcons[no - 1]);
    const std::string& sprite = icon.sprite();
    if (icon.isShown() && sprite.size() > 7 &&
        sprite.compare(sprite.size() - 7, 7, "_active") == 0) {
      EXPECT_EQ(found, 0) << "two icons are marked as on turn";
      found = no;
    }
  }
  return found;
}

std::string offered(Scenario& s) {
  return s.view("InputOffer").text();
}

std::string newestLogLine(Scenario& s) {
  const std::string& log = s.view("OfferListText").text();
  return log.substr(0, log.find('\n'));
}

// The person on turn moves the slider as the renderer does while it is dragged.
void slide(Scenario& s, float value) {
  s.view("SliderOffer").setValue(value, true);
}

bool bid(Scenario& s) {
  return s.click("BtnBid");
}

bool withdraw(Scenario& s) {
  return s.click("BtnFold");
}

// The estate went to the seat for the price: owner, marker, money label, budget, log line.
void expectSold(Scenario& s, int seat, int price, int budgetBefore) {
  EXPECT_FALSE(s.shown("AuctionView"));
  EXPECT_EQ(s.square(kSquare).getOwner(), &s.player(seat));
  const std::string label = "p" + std::to_string(seat + 1) + "BudgetOut";
  ASSERT_NE(s.animatedLabel(label), nullptr);
  EXPECT_EQ(s.animatedLabel(label)->text(), std::to_string(price));
  s.settle();
  EXPECT_EQ(s.player(seat).getBudget(), budgetBefore - price);
  const View& mark = *s.view("OwnerColors").child(std::to_string(kSquare));
  EXPECT_TRUE(mark.isShown());
  EXPECT_EQ(mark.tint(), BoardView::colorTint(s.player(seat).getColor()));
  EXPECT_EQ(
      s.events("sq6 auctioned to P" + std::to_string(seat + 1) + " for " + std::to_string(price)),
      1);
  EXPECT_EQ(s.state().auctionPlayer, -1) << "cleared when the turn passed";
  EXPECT_EQ(s.view("OfferListText").text(), "");
  EXPECT_EQ(s.view("AuctionDeedContent").childCount(), 0u);
}

void expectNoSale(Scenario& s) {
  EXPECT_FALSE(s.shown("AuctionView"));
  s.settle();
  EXPECT_EQ(s.square(kSquare).getOwner(), nullptr);
  EXPECT_EQ(s.events("sq6 stays with the bank"), 1);
  EXPECT_EQ(s.activeSeat(), 1);
  EXPECT_TRUE(s.view("RollButton").isClickable());
}

TEST(Auction, BiddingStartsWithSeatOneWhoeverLanded) {
  for (int lander : {0, 2}) {
    SCOPED_TRACE(lander);
    Scenario s(4);
    // Seats before the lander visit the jail square.
    for (int seat = 0; seat < lander; ++seat) ASSERT_TRUE(s.roll(4, 6));
    ASSERT_EQ(s.activeSeat(), lander);
    ASSERT_TRUE(s.roll(2, 4));
    declineToAuction(s);
    EXPECT_EQ(iconsShown(s), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(s.view("HeaderText").text(), s.text("auction_header"));
    EXPECT_EQ(s.view("OfferText").text(), s.text("last_offer"));
    EXPECT_EQ(s.view("BtnBid").child(0)->text(), s.text("auction_bid"));
    EXPECT_EQ(s.view("BtnFold").child(0)->text(), s.text("auction_fold"));
    // The estate's big card and its group's two cards.
    EXPECT_EQ(s.view("AuctionDeedContent").childCount(), 3u);
    EXPECT_FALSE(s.view("RollButton").isClickable());
    for (int expected : {2, 3, 4, 1, 2}) {
      EXPECT_EQ(onTurn(s), expected);
      ASSERT_TRUE(bid(s));
    }
    EXPECT_EQ(offered(s), "17000");  // five bids of the asking amount from 12000
    for (int expected : {3, 4, 1}) {
      EXPECT_EQ(onTurn(s), expected);
      ASSERT_TRUE(withdraw(s));
    }
    expectSold(s, 1, 16000, 200000);
    EXPECT_EQ(s.activeSeat(), lander + 1);
  }
}

struct LoneBidderCase {
  const char* name;
  bool bids;
};

class LoneBidder : public ::testing::TestWithParam<LoneBidderCase> {};

TEST_P(LoneBidder, OpensTheAuctionAlone) {
  Scenario s(4);
  for (int seat : {0, 1, 3}) s.player(seat).setBudget(11999);
  openAuction(s);
  EXPECT_EQ(iconsShown(s), std::vector<int>{3});
  EXPECT_EQ(onTurn(s), 3);
  if (GetParam().bids) {
    ASSERT_TRUE(bid(s));
    expectSold(s, 2, 12000, 200000);
    EXPECT_EQ(s.activeSeat(), 1);
  } else {
    ASSERT_TRUE(withdraw(s));
    expectNoSale(s);
  }
}

INSTANTIATE_TEST_SUITE_P(Auction, LoneBidder,
                         ::testing::Values(LoneBidderCase{"first bid buys", true},
                                           LoneBidderCase{"withdrawal ends it unsold", false}),
                         CaseName());

bool starred(const View& view) {
  const std::string& sprite = view.sprite();
  return sprite.size() > 7 && sprite.compare(sprite.size() - 7, 7, "_active") == 0;
}

// One star on the whole screen while bidding: the bidder on turn's, none on the seat
// buttons; the bidders' icons sit side by side in the middle of their row, whoever is out.
void expectOneStarAndNoGap(Scenario& s) {
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_FALSE(starred(s.view(s.player(seat).getPlayerButton()))) << "seat " << seat;
  }
  std::vector<Rect> row;
  for (int no : iconsShown(s)) row.push_back(s.view(AuctionPresenter::kIcons[no - 1]).rect());
  ASSERT_FALSE(row.empty());
  for (std::size_t i = 1; i < row.size(); ++i) {
    EXPECT_FLOAT_EQ(row[i].x, row[i - 1].x + row[i - 1].w + AuctionPresenter::kIconGap);
  }
  const Rect view = s.view("AuctionView").rect();
  EXPECT_NEAR(row.front().x - view.x, view.x + view.w - row.back().x - row.back().w, 0.5f);
}

TEST(Auction, OneStarMarksTheBidderOnTurnAndTheRowCloses) {
  Scenario s(4);
  s.player(2).setBudget(11999);
  openAuction(s);
  EXPECT_EQ(iconsShown(s), (std::vector<int>{1, 2, 4}));
  expectOneStarAndNoGap(s);
  ASSERT_TRUE(bid(s));
  ASSERT_TRUE(withdraw(s));  // P4 leaves: P2 and P1 close up
  EXPECT_EQ(iconsShown(s), (std::vector<int>{1, 2}));
  expectOneStarAndNoGap(s);
  ASSERT_TRUE(withdraw(s));
  EXPECT_FALSE(s.shown("AuctionView"));
  s.settle();
  // The seat on turn has its star back.
  EXPECT_TRUE(starred(s.view(s.player(s.activeSeat()).getPlayerButton())));
}

TEST(Auction, NobodyWhoCanPayLeavesTheEstateWithTheBank) {
  Scenario s(2);
  s.player(1).setBudget(11999);
  ASSERT_TRUE(s.roll(2, 4));
  s.player(0).setBudget(11999);
  ASSERT_TRUE(s.clickDeed(Icon::AUCTION));
  EXPECT_FALSE(s.shown("AuctionView"));
  expectNoSale(s);
}

TEST(Auction, ListPriceOffIsBidUnroundedThenTheOfferRoundsUp) {
  Scenario s(4);
  s.square(kSquare).setPrice(1500);
  openAuction(s);
  EXPECT_EQ(offered(s), "1500");
  EXPECT_EQ(s.view("SliderOffer").minValue(), 1500.f);
  EXPECT_EQ(s.view("SliderOffer").maxValue(), 21500.f);
  ASSERT_TRUE(bid(s));
  EXPECT_EQ(newestLogLine(s), s.player(1).getName() + ":1500");
  // The asking amount is 2500; passed to a person, the offer rounds up to a thousand.
  EXPECT_EQ(onTurn(s), 3);
  EXPECT_EQ(offered(s), "3000");
  EXPECT_EQ(s.view("SliderOffer").minValue(), 2500.f);
  EXPECT_EQ(s.view("SliderOffer").maxValue(), 22500.f);
  slide(s, 3200.5f);
  EXPECT_EQ(offered(s), "4000");
  slide(s, 3000.f);
  EXPECT_EQ(offered(s), "3000");
  ASSERT_TRUE(bid(s));
  EXPECT_EQ(offered(s), "4000");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(withdraw(s));
  // The price is the last bid, not the asking amount.
  expectSold(s, 2, 3000, 200000);
}

TEST(Auction, BidAboveTheBudgetIsCappedToItsThousands) {
  Scenario s(4);
  s.player(1).setBudget(21500);
  openAuction(s);
  slide(s, 30000);
  EXPECT_EQ(offered(s), "30000");
  ASSERT_TRUE(bid(s));
  EXPECT_EQ(newestLogLine(s), s.player(1).getName() + ":21000");
  EXPECT_EQ(s.events("P2 bids 21000 for sq6"), 1);
  EXPECT_EQ(offered(s), "22000");
  EXPECT_EQ(onTurn(s), 3);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(withdraw(s));
  expectSold(s, 1, 21000, 21500);
}

TEST(Auction, CappedBidThatDoesNotTopTheLastOneChangesNothing) {
  Scenario s(3);
  s.player(0).setBudget(20500);
  openAuction(s);  // bidders: P2, P3, P1
  slide(s, 20000);
  ASSERT_TRUE(bid(s));
  ASSERT_TRUE(withdraw(s));  // P3
  ASSERT_EQ(onTurn(s), 1);
  ASSERT_EQ(offered(s), "21000");
  ASSERT_TRUE(bid(s));
  EXPECT_EQ(newestLogLine(s), s.player(0).getName() + ":20000");
  EXPECT_EQ(onTurn(s), 1);
  EXPECT_EQ(offered(s), "21000");
  EXPECT_EQ(s.state().auction.offerCounter, 1);
  EXPECT_EQ(s.events(" bids "), 1);
  ASSERT_TRUE(withdraw(s));
  expectSold(s, 1, 20000, 200000);
}

TEST(Auction, BidOfEightThousandRemovesWhoCannotPayIt) {
  Scenario s(4);
  s.square(kSquare).setPrice(7000);
  s.player(2).setBudget(8500);  // P3, next after the bid: cannot top it with 9000
  s.player(3).setBudget(7500);  // P4: cannot pay the bid itself
  openAuction(s);
  slide(s, 8000);
  ASSERT_TRUE(bid(s));
  EXPECT_EQ(iconsShown(s), (std::vector<int>{1, 2}));
  EXPECT_EQ(onTurn(s), 1);
  EXPECT_EQ(offered(s), "9000");
  EXPECT_EQ(s.events("P3 cannot top 8000"), 1);
  EXPECT_EQ(s.events("P4 cannot pay 8000"), 1);
  ASSERT_TRUE(withdraw(s));
  expectSold(s, 1, 8000, 200000);
}

TEST(Auction, TurnGoesOnInOrderWhenABidderAheadDropsOut) {
  Scenario s(4);
  s.square(kSquare).setPrice(7000);
  s.player(1).setBudget(9500);  // P2
  openAuction(s);
  ASSERT_TRUE(bid(s));  // P2: 7000
  ASSERT_EQ(onTurn(s), 3);
  slide(s, 10000);
  ASSERT_TRUE(bid(s));  // P3: 10000, which P2 cannot pay
  EXPECT_EQ(iconsShown(s), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(onTurn(s), 4);
  ASSERT_TRUE(withdraw(s));
  EXPECT_EQ(onTurn(s), 1);
  ASSERT_TRUE(withdraw(s));
  expectSold(s, 2, 10000, 200000);
}

TEST(Auction, TwoBiddersSecondWithdrawsAfterTheFirstBid) {
  Scenario s(2);
  openAuction(s);
  EXPECT_EQ(iconsShown(s), (std::vector<int>{1, 2}));
  EXPECT_EQ(onTurn(s), 2);
  ASSERT_TRUE(bid(s));
  ASSERT_EQ(onTurn(s), 1);
  ASSERT_TRUE(withdraw(s));
  expectSold(s, 1, 12000, 200000);
}

TEST(Auction, TwoBiddersFirstWithdrawsBeforeAnyBid) {
  for (bool lastBids : {true, false}) {
    SCOPED_TRACE(lastBids);
    Scenario s(2);
    openAuction(s);
    ASSERT_TRUE(withdraw(s));
    EXPECT_EQ(newestLogLine(s), s.player(1).getName() + ": " + s.text("was_withdrawn"));
    // Alone without a bid, seat 0 still has to bid to buy.
    EXPECT_TRUE(s.shown("AuctionView"));
    EXPECT_EQ(iconsShown(s), std::vector<int>{1});
    EXPECT_EQ(onTurn(s), 1);
    EXPECT_EQ(s.square(kSquare).getOwner(), nullptr);
    EXPECT_EQ(offered(s), "12000");
    if (lastBids) {
      ASSERT_TRUE(bid(s));
      expectSold(s, 0, 12000, 200000);
    } else {
      ASSERT_TRUE(withdraw(s));
      expectNoSale(s);
    }
  }
}

}  // namespace
}  // namespace zk::test
