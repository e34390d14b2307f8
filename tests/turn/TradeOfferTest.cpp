/*
 * Checks trades between two persons, and square numbers that come from outside a turn, largely by
 * clicking the scene and reading back model and views. A trade runs from a touch on another
 * player's square through the deed card to the offer view, where a draft collects ticked estates,
 * money and a rorodad card, and on to the answer view. Accepting moves the goods, and either
 * answer leaves a swap record; cancelling before that leaves none. expectTurnStillOpen counts the
 * throws made by throwRound, so a test that ends with it must begin with that helper.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "dealing/GameRules.h"
#include "host/Localization.h"
#include "host/View.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Card.h"
#include "model/ModelEnums.h"
#include "model/Swap.h"
#include "start/BoardView.h"
#include "start/GameBoardCreator.h"
#include "ui/GamePresenter.h"
#include "ui/GameScene.h"

namespace zk::test {
namespace {

using Icon = Scenario::Icon;

// Seat 0, the active person, touches another player's estate and chooses to trade.
void openOffer(Scenario& s, int square) {
  // The square must belong to the other seat, with no house in its group and no payment or buy
  // waiting; otherwise the deed card has no trade button and the second step fails.
  ASSERT_TRUE(s.touch(square));
  ASSERT_TRUE(s.clickDeed(Icon::TRADE));
  ASSERT_FALSE(s.shown("Deed"));
  ASSERT_TRUE(s.shown("SwapView"));
}

// The tick box of the bidder's small card for that square in the offer view.
View& tickBox(Scenario& s, int square) {
  View* card = s.view("SwapDeedContent").child("Card" + std::to_string(square));
  // ASSERT macros return without a value, so they cannot be used in a function that returns a
  // reference; the exception fails the test instead.
  if (!card) throw std::runtime_error("no offer card for square " + std::to_string(square));
  return *card->child(3);
}

// The renderer moves the slider as the person drags it.
void slide(Scenario& s, float value) {
  // The rounding test reads the corrected amount right after this call, so the offer has to react
  // to the change at once, without frames being run.
  s.view("BtnSwapSlider").setValue(value, true);
}

// Walks the whole view tree and counts deed cards by their tag, whether shown or hidden. A count
// of 0 therefore means the cards are gone from the tree, not merely out of sight.
int cardsOnScreen(const View& view) {
  int count = view.tag() == UIDeeds::kTag ? 1 : 0;
  for (const auto& child : view.children()) count += cardsOnScreen(*child);
  return count;
}

// Looks through both decks, since a returned card may lie in either one.
int rorodadCardsInDecks(Scenario& s) {
  int count = 0;
  for (const Board::Deck* deck : {&s.board().getChances(), &s.board().getChests()}) {
    for (const auto& card : *deck) {
      if (card->getCardAction().getCardActionType() == ActionType::RORODAD) ++count;
    }
  }
  return count;
}

// The sum of both decks, so a test need not know which deck a card went back to.
std::size_t deckSizes(Scenario& s) {
  return s.board().getChances().size() + s.board().getChests().size();
}

// Both seats walk to the jail square as visitors: seat 0's next trade then follows a throw
// that was no double, as any later turn does (the first turn starts with equal dice).
void throwRound(Scenario& s) {
  // 4 and 6 add up to 10 without being a double, so the turn passes to seat 1 and then back to
  // seat 0.
  ASSERT_TRUE(s.roll(4, 6));
  ASSERT_TRUE(s.roll(4, 6));
  ASSERT_EQ(s.activeSeat(), 0);
  ASSERT_EQ(s.player(0).getBoardLocation(), 10);
}

// After throwRound and a trade: the turn was neither passed nor spent, seat 0 still throws.
void expectTurnStillOpen(Scenario& s) {
  s.settle();
  EXPECT_EQ(s.activeSeat(), 0);
  // Both throws are those of throwRound; a third line here would mean that the trade had used up a
  // throw.
  EXPECT_EQ(s.events(" throws "), 2);
  EXPECT_TRUE(s.view("RollButton").isClickable());
  ASSERT_TRUE(s.roll(1, 2));
  // Seat 0 has now thrown once in throwRound and once here, moving from square 10 by 1 + 2 to 13.
  EXPECT_EQ(s.events("P1 throws"), 2);
  EXPECT_EQ(s.player(0).getBoardLocation(), 13);
}

// The marker carries the owner twice, as a tint from the player's colour and as a sprite numbered
// from 1, so seat 0 has "Textures/Owner/1".
void expectMarker(Scenario& s, int square, int seat) {
  const View& mark = *s.view("OwnerColors").child(std::to_string(square));
  EXPECT_TRUE(mark.isShown()) << "square " << square;
  EXPECT_EQ(mark.tint(), BoardView::colorTint(s.player(seat).getColor())) << "square " << square;
  EXPECT_EQ(mark.sprite(), "Textures/Owner/" + std::to_string(seat + 1)) << "square " << square;
}

// Seat 0 owes seat 1 the rent of square 6 (1800) with 1000 in cash; the payment waits.
void pendingRent(Scenario& s) {
  // Seat 1 gets the whole group 6, 8 and 9. Seat 0 holds estates of its own but is 800 short of
  // the rent.
  s.own(0, {1, 3});
  s.own(1, {6, 8, 9});
  s.player(0).setBudget(1000);
  // From the start square, 2 + 4 leads to square 6.
  ASSERT_TRUE(s.roll(2, 4));
  ASSERT_TRUE(s.clickDeed(Icon::PAY_RENT));
  s.settle();
  ASSERT_TRUE(s.click("InfoOK"));
  s.settle();
  ASSERT_TRUE(s.state().isWaitForPayment());
}

// Seat 0 lands on square 6 (price 12000) with 5000 and chooses to buy: the buy waits.
void pendingBuy(Scenario& s) {
  s.own(0, {1, 3, 8});
  // 5000 does not cover the price of 12000, so confirming the purchase cannot complete it.
  s.player(0).setBudget(5000);
  ASSERT_TRUE(s.roll(2, 4));
  ASSERT_TRUE(s.clickDeed(Icon::BUY));
  ASSERT_TRUE(s.click("BtnBuy"));
  s.settle();
  // The flag reads false while the buy is still waiting.
  ASSERT_FALSE(s.state().buyItemFlag());
}

// One row of the trade button table: arrange prepares a fresh scenario, touched is the square then
// clicked, and offered tells whether the deed card must show the trade button.
struct TradeButtonCase {
  // CaseName turns the spaces into underscores, because test names allow only letters, digits and
  // underscores; names must stay unique within the table.
  const char* name;
  std::function<void(Scenario&)> arrange;
  int touched;
  bool offered;
};

// The refusals differ from the offers in one condition each: who owns the square, a house
// somewhere in its group, or something still waiting. The two rows with a house on square 6 show
// that it also blocks its group mate 8, while square 11 in another group stays open to trade.
const TradeButtonCase kTradeButtons[] = {
    {"another players land", [](Scenario& s) { s.own(1, {11}); }, 11, true},
    {"another players mall", [](Scenario& s) { s.own(1, {5}); }, 5, true},
    {"another players bridge", [](Scenario& s) { s.own(1, {12}); }, 12, true},
    {"own estate", [](Scenario& s) { s.own(0, {11}); }, 11, false},
    {"unowned estate", [](Scenario&) {}, 11, false},
    {"house on the estate",
     [](Scenario& s) {
       s.own(1, {6, 8, 9});
       s.square(6).setBuildingType(BuildingType::ONEHOUSE);
     },
     6, false},
    {"house on a group mate",
     [](Scenario& s) {
       s.own(1, {6, 8, 9});
       s.square(6).setBuildingType(BuildingType::ONEHOUSE);
     },
     8, false},
    {"house in another group",
     [](Scenario& s) {
       s.own(1, {6, 8, 9, 11});
       s.square(6).setBuildingType(BuildingType::ONEHOUSE);
     },
     11, true},
    {"pending payment",
     [](Scenario& s) {
       // Square 11 is given to seat 1 only after the payment waits. By itself it could be traded,
       // as the first row shows, so the waiting payment alone must hide the button.
       pendingRent(s);
       s.own(1, {11});
     },
     11, false},
    {"pending buy",
     [](Scenario& s) {
       // As with the payment, square 11 would be open to trade if no buy were waiting.
       pendingBuy(s);
       s.own(1, {11});
     },
     11, false},
};

class TradeButton : public ::testing::TestWithParam<TradeButtonCase> {};

TEST_P(TradeButton, OfferedOnlyForAnotherPlayersUnbuiltGroupWithNothingPending) {
  const TradeButtonCase& k = GetParam();
  Scenario s;
  k.arrange(s);
  ASSERT_TRUE(s.touch(k.touched));
  EXPECT_EQ(s.deedOffers(Icon::TRADE), k.offered);
  // The cancel button is there in each case, so a missing trade button cannot be explained by a
  // deed card that failed to fill.
  EXPECT_TRUE(s.deedOffers(Icon::CANCEL));
  if (k.offered) {
    ASSERT_TRUE(s.clickDeed(Icon::TRADE));
    EXPECT_FALSE(s.shown("Deed"));
    EXPECT_TRUE(s.shown("SwapView"));
    // The draft must exist before the next line reads through it.
    ASSERT_TRUE(s.presenter().properties.trades.draft.has_value());
    EXPECT_EQ(s.presenter().properties.trades.draft->square, k.touched);
  }
}

INSTANTIATE_TEST_SUITE_P(Trade, TradeButton, ::testing::ValuesIn(kTradeButtons), CaseName());

TEST(Trade, SliderReachesFourTimesThePriceOrTheBudget) {
  // With the price set to 10000 the upper limit is 40000. A budget of 30000 lies below it and sets
  // the maximum itself; a budget of 50000 lies above it and is cut to 40000.
  const struct { int budget, most; } cases[] = {{30000, 30000}, {50000, 40000}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.budget);
    Scenario s;
    s.square(11).setPrice(10000);
    s.own(1, {11});
    s.player(0).setBudget(k.budget);
    openOffer(s, 11);
    const View& slider = s.view("BtnSwapSlider");
    EXPECT_EQ(slider.minValue(), 0.f);
    EXPECT_EQ(slider.maxValue(), static_cast<float>(k.most));
    EXPECT_EQ(slider.value(), 0.f);
    EXPECT_EQ(s.view("SwapInput").text(), "0");
  }
}

TEST(Trade, SliderAmountIsRoundedUpToAThousandWithinTheBudget) {
  // An amount already on a full thousand stays, and 0.4 counts as nothing instead of becoming
  // 1000. In the last row 29200 would round up to 30000, so the budget of 29500 takes over.
  const struct {
    int budget;
    float set;
    int shown;
  } cases[] = {{200000, 12345.f, 13000},
               {200000, 12000.f, 12000},
               {200000, 999.9f, 1000},
               {200000, 0.4f, 0},
               // Rounding up never offers more than the bidder has.
               {29500, 29200.f, 29500}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.set);
    Scenario s;
    s.own(1, {11});
    s.player(0).setBudget(k.budget);
    openOffer(s, 11);
    slide(s, k.set);
    EXPECT_EQ(s.view("SwapInput").text(), std::to_string(k.shown));
    // The corrected amount goes back into the slider too, so text and slider cannot disagree.
    EXPECT_EQ(s.view("BtnSwapSlider").value(), static_cast<float>(k.shown));
  }
}

TEST(Trade, RorodadToggleOnlyForABidderHoldingACard) {
  for (int held : {0, 1}) {
    SCOPED_TRACE(held);
    Scenario s;
    s.own(1, {11});
    s.player(0).setRorodadCardAmount(held);
    openOffer(s, 11);
    EXPECT_EQ(s.shown("SwapShoppingCard"), held > 0);
    // A click reports false on a view that is not shown, so the bidder without a card cannot
    // switch the toggle on either.
    EXPECT_EQ(s.click("SwapShoppingCard"), held > 0);
  }
}

TEST(Trade, CancelLeavesNoTrace) {
  Scenario s;
  throwRound(s);
  s.own(0, {1, 3});
  s.own(1, {11});
  s.player(0).setRorodadCardAmount(1);
  // Taken before the offer, to show that ticking the card toggle alone puts no card back into a
  // deck.
  const std::size_t decks = deckSizes(s);
  openOffer(s, 11);
  // Every part of the offer is filled in first, so that cancelling has an estate, a card and money
  // to forget.
  ASSERT_TRUE(s.click(tickBox(s, 1)));
  ASSERT_TRUE(s.click("SwapShoppingCard"));
  slide(s, 20000);
  ASSERT_TRUE(s.click("BtnSwapCancel"));

  GameBoardCreator& c = s.creator();
  EXPECT_FALSE(s.shown("SwapView"));
  EXPECT_FALSE(s.shown("SwapAcceptView"));
  EXPECT_FALSE(s.presenter().properties.trades.draft.has_value());
  EXPECT_TRUE(s.presenter().properties.trades.arItemCheck.empty());
  // Unlike a rejected offer, a cancelled one never reached the other player and is not recorded.
  EXPECT_TRUE(s.game().swaps.empty());
  EXPECT_EQ(cardsOnScreen(c.scene), 0);
  // The toggle is both hidden and switched off; were it only hidden, the next offer would open
  // with the card already chosen.
  EXPECT_FALSE(s.shown("SwapShoppingCard"));
  EXPECT_FALSE(s.view("SwapShoppingCard").isOn());
  EXPECT_EQ(s.square(1).getOwner(), &s.player(0));
  EXPECT_EQ(s.square(3).getOwner(), &s.player(0));
  EXPECT_EQ(s.square(11).getOwner(), &s.player(1));
  EXPECT_EQ(s.player(0).getBudget(), 200000);
  EXPECT_EQ(s.player(1).getBudget(), 200000);
  EXPECT_EQ(s.player(0).getRorodadCardAmount(), 1);
  EXPECT_EQ(deckSizes(s), decks);

  // A new offer starts from nothing.
  openOffer(s, 11);
  // The same bidder and square are used again, so anything kept from the cancelled draft would
  // show here.
  EXPECT_FALSE(tickBox(s, 1).isOn());
  EXPECT_FALSE(s.view("SwapShoppingCard").isOn());
  EXPECT_EQ(s.view("SwapInput").text(), "0");
  EXPECT_TRUE(s.presenter().properties.trades.arItemCheck.empty());
  ASSERT_TRUE(s.click("BtnSwapCancel"));
  expectTurnStillOpen(s);
}

// Seat 0 builds a house on square 1 of its complete group 1 and 3, then asks seat 1 for
// square 11 and offers both group squares and 20000.
TEST(Trade, AcceptedOfferMovesEstatesHousesAndMoney) {
  Scenario s;
  throwRound(s);
  s.own(0, {1, 3});
  s.own(1, {11});
  ASSERT_TRUE(s.touch(1));
  ASSERT_TRUE(s.clickDeed(Icon::BUILD));
  s.settle();
  ASSERT_EQ(s.square(1).getBuildingType(), BuildingType::ONEHOUSE);
  Player& bidder = s.player(0);
  Player& receiver = s.player(1);
  // Read after building, because the house has already been paid for; later only the 20000 may be
  // missing.
  const int bidderBefore = bidder.getBudget();

  openOffer(s, 11);
  // The strip holds the bidder's own estates to give away; the wanted square is not among them.
  EXPECT_EQ(s.view("SwapDeedContent").child("Card11"), nullptr);
  // Square 3 is ticked before 1 on purpose: the swap record must list the estates in the order
  // they were ticked.
  ASSERT_TRUE(s.click(tickBox(s, 3)));
  ASSERT_TRUE(s.click(tickBox(s, 1)));
  slide(s, 20000);
  // The offer view holds the board.
  EXPECT_FALSE(s.click("RollButton"));
  EXPECT_FALSE(s.touch(5));
  ASSERT_TRUE(s.click("BtnSwapTrade"));

  EXPECT_FALSE(s.shown("SwapView"));
  ASSERT_TRUE(s.shown("SwapAcceptView"));
  EXPECT_EQ(s.view("SwapAcceptOfferResultText").text(), s.text("is_accept_offer"));
  EXPECT_TRUE(s.shown("SwapAcceptBtnAccept"));
  EXPECT_TRUE(s.shown("SwapAcceptBtnReject"));
  EXPECT_FALSE(s.shown("SwapAcceptBtnOK"));
  EXPECT_TRUE(s.shown("SwapAcceptBidderOfferText"));
  EXPECT_EQ(s.view("SwapAcceptBidderOfferText").text(), "+20000");
  // Only the bidder adds money in this offer, so the receiver's amount stays hidden.
  EXPECT_FALSE(s.shown("SwapAcceptReceiverOfferText"));
  EXPECT_FALSE(s.shown("SwapAcceptShoppingText"));
  EXPECT_FALSE(s.click("RollButton"));
  EXPECT_FALSE(s.touch(5));
  ASSERT_TRUE(s.click("SwapAcceptBtnAccept"));

  EXPECT_FALSE(s.shown("SwapAcceptView"));
  // Two states must end with the answer: the trade held by the rules and the draft held by the
  // presenter.
  EXPECT_FALSE(s.state().trade.has_value());
  EXPECT_FALSE(s.presenter().properties.trades.draft.has_value());
  EXPECT_EQ(cardsOnScreen(s.creator().scene), 0);
  EXPECT_EQ(s.square(11).getOwner(), &bidder);
  EXPECT_EQ(s.square(1).getOwner(), &receiver);
  EXPECT_EQ(s.square(3).getOwner(), &receiver);
  // The house travels with its square; square 3 was unbuilt and stays so.
  EXPECT_EQ(s.square(1).getBuildingType(), BuildingType::ONEHOUSE);
  EXPECT_EQ(s.square(3).getBuildingType(), BuildingType::NONE);
  EXPECT_EQ(bidder.getBudget(), bidderBefore - 20000);
  EXPECT_EQ(receiver.getBudget(), 220000);
  // The player buttons count from 1, so PlayerButton1 shows seat 0.
  EXPECT_EQ(s.view("PlayerButton1").child(1)->text(), std::to_string(bidderBefore - 20000));
  EXPECT_EQ(s.view("PlayerButton2").child(1)->text(), "220000");
  expectMarker(s, 11, 0);
  expectMarker(s, 1, 1);
  expectMarker(s, 3, 1);
  // The house stays on the board, now in the new owner's colour.
  const View& house = *s.view("HomeSprites").child("1");
  EXPECT_TRUE(house.isShown());
  std::string colour = toString(receiver.getColor());
  // The cast to unsigned char is needed because tolower is undefined for negative values. The
  // sprite name ends in the colour's name in small letters.
  for (char& ch : colour) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_TRUE(house.sprite().ends_with("_" + colour)) << house.sprite();

  ASSERT_EQ(s.game().swaps.size(), 1u);
  const Swap& record = s.game().swaps[0];
  EXPECT_EQ(record.getSwapResult(), "ACCEPT");
  // The record refers to the live squares and players, so pointers are compared.
  EXPECT_EQ(record.getSwapItem(), &s.square(11));
  EXPECT_EQ(record.getSwapPlayer(), &bidder);
  EXPECT_EQ(record.getSwapItemOwner(), &receiver);
  EXPECT_EQ(record.getSwapMoney(), 20000);
  // Estates appear in the order of the ticks, 3 and then 1.
  EXPECT_EQ(record.getOfferItems(), (std::vector<BoardItem*>{&s.square(3), &s.square(1)}));
  expectTurnStillOpen(s);
}

TEST(Trade, AnswerViewShowsMoneyOnlyWhenOffered) {
  for (int money : {0, 20000}) {
    SCOPED_TRACE(money);
    Scenario s;
    s.own(1, {11});
    openOffer(s, 11);
    slide(s, static_cast<float>(money));
    ASSERT_TRUE(s.click("BtnSwapTrade"));
    ASSERT_TRUE(s.shown("SwapAcceptView"));
    EXPECT_EQ(s.shown("SwapAcceptBidderOfferText"), money > 0);
    EXPECT_FALSE(s.shown("SwapAcceptReceiverOfferText"));
    // The rules hold the trade while the answer is awaited, even when its money is 0.
    EXPECT_EQ(s.state().trade->money, money);
  }
}

TEST(Trade, RorodadCardPaysTheReceiverFromTheBankAndGoesBackIntoADeck) {
  Scenario s;
  throwRound(s);
  s.own(1, {11});
  Player& bidder = s.player(0);
  // This sets only the player's count and takes no card out of a deck, so the decks end one card
  // larger than they started.
  bidder.setRorodadCardAmount(1);
  const int inDecks = rorodadCardsInDecks(s);
  const std::size_t decks = deckSizes(s);
  openOffer(s, 11);
  ASSERT_TRUE(s.click("SwapShoppingCard"));
  EXPECT_TRUE(s.view("SwapShoppingCard").isOn());
  ASSERT_TRUE(s.click("BtnSwapTrade"));
  // Once the offer is sent, the toggle is already reset for the next one; the choice now lives in
  // the pending trade and shows as a text in the answer view.
  EXPECT_FALSE(s.shown("SwapShoppingCard"));
  EXPECT_FALSE(s.view("SwapShoppingCard").isOn());
  EXPECT_TRUE(s.shown("SwapAcceptShoppingText"));
  EXPECT_FALSE(s.shown("SwapAcceptBidderOfferText"));
  ASSERT_TRUE(s.click("SwapAcceptBtnAccept"));

  EXPECT_EQ(s.square(11).getOwner(), &bidder);
  // The receiver gains 25000 while the bidder's budget stays at 200000, so the money does not come
  // from the bidder.
  EXPECT_EQ(bidder.getBudget(), 200000);
  EXPECT_EQ(s.player(1).getBudget(), 225000);
  EXPECT_EQ(bidder.getRorodadCardAmount(), 0);
  EXPECT_EQ(rorodadCardsInDecks(s), inDecks + 1);
  EXPECT_EQ(deckSizes(s), decks + 1);
  ASSERT_EQ(s.game().swaps.size(), 1u);
  EXPECT_TRUE(s.game().swaps[0].getIsUsedRorodadCard());
  expectTurnStillOpen(s);
}

TEST(Trade, RejectedOfferChangesNothingButIsRecorded) {
  Scenario s;
  throwRound(s);
  s.own(0, {1});
  s.own(1, {11});
  // The offer includes an estate, a card and money, so each of them could wrongly change hands on
  // a rejection.
  s.player(0).setRorodadCardAmount(1);
  const std::size_t decks = deckSizes(s);
  openOffer(s, 11);
  ASSERT_TRUE(s.click(tickBox(s, 1)));
  ASSERT_TRUE(s.click("SwapShoppingCard"));
  slide(s, 10000);
  ASSERT_TRUE(s.click("BtnSwapTrade"));
  ASSERT_TRUE(s.click("SwapAcceptBtnReject"));

  EXPECT_FALSE(s.shown("SwapAcceptView"));
  EXPECT_FALSE(s.state().trade.has_value());
  EXPECT_FALSE(s.presenter().properties.trades.draft.has_value());
  EXPECT_EQ(cardsOnScreen(s.creator().scene), 0);
  EXPECT_EQ(s.square(1).getOwner(), &s.player(0));
  EXPECT_EQ(s.square(11).getOwner(), &s.player(1));
  expectMarker(s, 1, 0);
  expectMarker(s, 11, 1);
  EXPECT_EQ(s.player(0).getBudget(), 200000);
  EXPECT_EQ(s.player(1).getBudget(), 200000);
  EXPECT_EQ(s.player(0).getRorodadCardAmount(), 1);
  EXPECT_EQ(deckSizes(s), decks);
  // A rejection keeps the offered amount in the record although no money moved.
  ASSERT_EQ(s.game().swaps.size(), 1u);
  EXPECT_EQ(s.game().swaps[0].getSwapResult(), "REJECT");
  EXPECT_EQ(s.game().swaps[0].getSwapMoney(), 10000);
  expectTurnStillOpen(s);
}

// Indices that come from outside a turn step: a card's "#n", the board, a touch.
TEST(OutsideIndex, CardReferenceToNoSquareLeavesTheNameEmptyAndTheCardActs) {
  // Besides one valid number, the references cover a square off the board, a negative one, no
  // number at all and one too large for an int.
  const struct {
    const char* reference;
    const char* nameKey;  // the square's name expected in the text, none when empty
  } cases[] = {
      {"#24", "board_world_24"}, {"#99", ""}, {"#-1", ""}, {"#abc", ""}, {"#99999999999", ""}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.reference);
    Scenario s;
    // From square 3, 1 + 3 leads to square 7, where the stacked chance card is drawn.
    s.place(0, 3);
    // The card's text joins a text key and its reference with a percent sign.
    s.stackCard(CardType::CHANCE, ActionType::MONEY, ActionOperator::PLUS, 15000)
        .setText(std::string("chance_world_2%") + k.reference);
    ASSERT_TRUE(s.roll(1, 3));
    ASSERT_TRUE(s.shown("CardChance"));
    // A bad reference is replaced by an empty name, and the rest of the sentence must still
    // appear.
    const std::string name = *k.nameKey ? s.text(k.nameKey) : "";
    EXPECT_EQ(s.view("CardChance").child(1)->text(),
              Localization::compose(s.text("chance_world_2"), {name}));
    ASSERT_TRUE(s.closeCard());
    s.settle();
    // The card pays its 15000 on top of 200000 whatever its reference says, and the turn then
    // passes on, since the throw was no double.
    EXPECT_EQ(s.player(0).getBudget(), 215000);
    EXPECT_EQ(s.activeSeat(), 1);
  }
}

TEST(OutsideIndex, BoardHasNoSquareOutsideItsLocations) {
  Scenario s;
  // -1 and 80 are the first numbers outside on either side; the extreme values catch arithmetic
  // that would overflow before the range is checked.
  for (int n : {-1, 80, INT_MIN, INT_MAX}) EXPECT_EQ(s.board().getItem(n), nullptr) << n;
  // Location 79 is the last valid one and gives square 39, so the range is wider than the square
  // numbers.
  EXPECT_EQ(s.board().getItem(79), &s.square(39));
}

TEST(OutsideIndex, TouchOutsideTheSquaresOpensNothing) {
  Scenario s;
  throwRound(s);
  // Squares 1 and 11 get an owner because 41 and 51 are exactly 40 above them: a number wrapped
  // round the board would land on an owned estate and open its deed.
  s.own(1, {1, 11});
  View& squares = s.view("Squares");
  for (const char* name : {"-1", "40", "41"}) EXPECT_EQ(squares.child(name), nullptr) << name;
  // The handler itself, reached by no view, ignores such numbers too.
  for (int n : {-1, 40, 41, 51, 99, INT_MIN, INT_MAX}) {
    // The handler is called directly because the views offer no way to send such numbers.
    s.presenter().flow.onSquareTouch(n);
    EXPECT_FALSE(s.shown("Deed")) << n;
  }
  expectTurnStillOpen(s);
}

}  // namespace
}  // namespace zk::test
