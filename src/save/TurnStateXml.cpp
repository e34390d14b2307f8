/*
 * Writes the state of a running turn as one Turn element and reads it back under checks. Card and
 * trade are nested only when present, while the auction is written in every case. Enum values
 * travel as texts, and reading searches the same tables and text functions that writing used. A
 * missing, malformed or out-of-range value throws a SaveError, and at the end the reader checks
 * that the saved step has the data it depends on. Seats count from 0 here, and -1 stands for none
 * where it is allowed.
 */
#include "save/TurnStateXml.h"

#include <algorithm>

#include "model/ModelEnums.h"
#include "save/SaveRecord.h"
#include "save/XmlText.h"

namespace zk {

namespace {

// stepOf tries the values from 0 up to this one. A step added behind it in the enum would be
// written but refused on reading until this constant is moved.
constexpr Step kLastStep = Step::GameOver;
constexpr int kLastSquare = 39;
// The position in the table is the numeric value of the PaymentKind: writing indexes by it and
// reading casts the index back. A reordered enum needs the same reordering here.
constexpr const char* kPaymentKinds[] = {"Rent", "Tax", "Card", "JailFine"};
// Tied to the numeric values of InfoKind in the same way.
constexpr const char* kInfoKinds[] = {"NotEnoughMoney", "Bankrupt", "BankruptAndWon"};
// The upper end of the search in moneyTypeOf, so it has to stay the last MoneyType.
constexpr MoneyType kLastMoneyType = MoneyType::Jail;

// An empty list gives "", which Fields::numbers reads back as an empty list.
std::string joined(const std::vector<int>& numbers) {
  std::string out;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(numbers[i]);
  }
  return out;
}

// Returns the position of the value in the table, whose length is deduced from the argument, so a
// longer table needs no change here. The comparison is exact, including letter case. No return
// follows the loop because fail always throws.
template <std::size_t N>
int indexOf(const Fields& fields, const char* name, const char* const (&names)[N]) {
  const std::string& text = fields.text(name);
  for (std::size_t i = 0; i < N; ++i) {
    if (text == names[i]) return static_cast<int>(i);
  }
  fields.fail(std::string("unknown ") + name + " \"" + text.substr(0, 24) + "\"");
}

// Finds the step whose toString text equals the value, so a renamed step text makes older saves
// with the former text unreadable.
Step stepOf(const Fields& fields, const char* name) {
  const std::string& text = fields.text(name);
  for (int i = 0; i <= static_cast<int>(kLastStep); ++i) {
    if (text == toString(static_cast<Step>(i))) return static_cast<Step>(i);
  }
  fields.fail(std::string("unknown ") + name + " \"" + text.substr(0, 24) + "\"");
}

MoneyType moneyTypeOf(const Fields& fields) {
  const std::string& text = fields.text("TurnMoneyType");
  for (int i = 0; i <= static_cast<int>(kLastMoneyType); ++i) {
    if (text == toText(static_cast<MoneyType>(i))) return static_cast<MoneyType>(i);
  }
  fields.fail("unknown TurnMoneyType \"" + text.substr(0, 24) + "\"");
}

// Saves the card's full content and not just its number, so readCard can rebuild it without
// looking into a deck.
void appendCard(std::string& out, const Card& card) {
  out += "<TurnCard>";
  appendElement(out, "TurnCardDeck",
                std::string(card.getCardType() == CardType::CHANCE ? "Chance" : "Chest"));
  appendElement(out, "TurnCardID", card.getChangeNo());
  appendElement(out, "TurnCardValue", card.getText());
  appendElement(out, "TurnCardType", card.getCardAction().getActionTypeText());
  appendElement(out, "TurnCardStatus", card.getCardAction().getActionOperatorValueText());
  appendFlag(out, "TurnCardUsed", card.getIsUsed());
  out += "</TurnCard>";
}

Card readCard(const SaveRecord& record) {
  Fields fields(record, "the card on screen");
  Card card;
  const std::string& deck = fields.text("TurnCardDeck");
  if (deck != "Chance" && deck != "Chest") fields.fail("unknown TurnCardDeck");
  card.setCardType(deck == "Chance" ? CardType::CHANCE : CardType::CHEST);
  card.setChangeNo(fields.number("TurnCardID", 0, 1000000));
  card.setText(fields.text("TurnCardValue"));
  // The setter reports a text it cannot take by returning false, which is turned into a refusal of
  // the whole save.
  if (!card.getCardAction().setActionType(fields.text("TurnCardType"))) {
    fields.fail("unknown TurnCardType");
  }
  if (!card.getCardAction().setActionOperatorValue(fields.text("TurnCardStatus"))) {
    fields.fail("unreadable TurnCardStatus");
  }
  card.setUsed(fields.flag("TurnCardUsed"));
  return card;
}

void appendAuction(std::string& out, const AuctionState& auction) {
  out += "<TurnAuction>";
  appendElement(out, "AuctionSquare", auction.square);
  appendElement(out, "AuctionBidders", joined(auction.bidders));
  appendElement(out, "AuctionCounter", auction.auctionCounter);
  appendElement(out, "OfferCounter", auction.offerCounter);
  appendElement(out, "AuctionLastOffer", auction.auctionLastOffer);
  appendFlag(out, "AuctionOpening", auction.opening);
  std::string bids;
  for (const auto& [amount, seat] : auction.bids) {
    if (!bids.empty()) bids += ',';
    // A bid of 120 from seat 2 becomes "120:2", and commas separate the pairs.
    bids += std::to_string(amount) + ':' + std::to_string(seat);
  }
  appendElement(out, "AuctionBids", bids);
  out += "</TurnAuction>";
}

AuctionState readAuction(const SaveRecord& record, int players) {
  Fields fields(record, "the auction");
  AuctionState auction;
  // -1 is accepted because the element is also written when no auction runs; read demands a real
  // square only for the auction step.
  auction.square = fields.number("AuctionSquare", -1, kLastSquare);
  auction.bidders = fields.numbers("AuctionBidders", 0, players - 1);
  // Sorting brings equal seats together for adjacent_find: 2,0,2 becomes 0,2,2. It works on a
  // copy, so the auction keeps the saved order of its bidders.
  std::vector<int> seen = auction.bidders;
  std::sort(seen.begin(), seen.end());
  if (std::adjacent_find(seen.begin(), seen.end()) != seen.end()) {
    fields.fail("a bidder is listed twice");
  }
  auction.auctionCounter = fields.number("AuctionCounter", 0, 1000000);
  auction.offerCounter = fields.number("OfferCounter", 0, 1000000);
  auction.auctionLastOffer = fields.number("AuctionLastOffer", 0, 1000000000);
  auction.opening = fields.flag("AuctionOpening");
  const std::string& bids = fields.text("AuctionBids");
  std::size_t start = 0;
  // An empty text means no bids, and the loop does not run.
  while (start < bids.size()) {
    std::size_t comma = bids.find(',', start);
    if (comma == std::string::npos) comma = bids.size();
    const std::string pair = bids.substr(start, comma - start);
    const std::size_t colon = pair.find(':');
    // The pair is put into a small record so that Fields can apply its usual checks. "120:2" gives
    // Amount "120" and Seat "2"; without a colon the whole text is the Amount, and the lookup of
    // Seat then fails.
    SaveRecord one{"bid", {{"Amount", pair.substr(0, colon)}}, {}};
    if (colon != std::string::npos) one.values["Seat"] = pair.substr(colon + 1);
    Fields bid(one, "a bid of the auction");
    // Bids are keyed by amount, so if an amount occurs twice, the later seat replaces the earlier
    // one.
    auction.bids[bid.number("Amount", 0, 1000000000)] = bid.number("Seat", 0, players - 1);
    start = comma + 1;
  }
  return auction;
}

void appendTrade(std::string& out, const TradeOffer& trade) {
  out += "<TurnTrade>";
  appendElement(out, "TradeSquare", trade.square);
  appendElement(out, "TradeReceiver", trade.receiver);
  appendElement(out, "TradeBidder", trade.bidder);
  appendElement(out, "TradeOffered", joined(trade.offered));
  appendElement(out, "TradeMoney", trade.money);
  appendFlag(out, "TradeRorodad", trade.rorodad);
  // The valuation is stored under the name TradeSwapPrice, and readTrade looks for it there.
  appendElement(out, "TradeSwapPrice", trade.valuation);
  out += "</TurnTrade>";
}

TradeOffer readTrade(const SaveRecord& record, int players) {
  Fields fields(record, "the trade offer");
  TradeOffer trade;
  trade.square = fields.number("TradeSquare", 0, kLastSquare);
  // Both sides of an offer must be real seats, so -1 is not accepted here: with three players the
  // range is 0 to 2.
  trade.receiver = fields.number("TradeReceiver", 0, players - 1);
  trade.bidder = fields.number("TradeBidder", 0, players - 1);
  trade.offered = fields.numbers("TradeOffered", 0, kLastSquare);
  // The amount may be negative, unlike the bids of an auction.
  trade.money = fields.number("TradeMoney", -1000000000, 1000000000);
  trade.rorodad = fields.flag("TradeRorodad");
  // Files written before the valuation was kept with the offer lack it.
  trade.valuation = fields.number("TradeSwapPrice", -1000000000, 1000000000, 0);
  return trade;
}

}  // namespace

void TurnStateXml::append(std::string& out, const TurnState& s) {
  out += "<Turn>";
  appendElement(out, "TurnStep", std::string(toString(s.step)));
  // Converted here because the number overload of appendElement takes a signed value. A count
  // above its range would come out negative, and Fields::count refuses a sign.
  appendElement(out, "TurnThrows", std::to_string(s.throws));
  appendElement(out, "TurnDice1", s.dice1);
  appendElement(out, "TurnDice2", s.dice2);
  appendElement(out, "TurnLastItemLocation", s.lastItemLocation);
  appendElement(out, "TurnWalkFrom", s.walkFrom);
  appendFlag(out, "TurnGoJail", s.goJail);
  appendElement(out, "TurnTempItem", s.tempItem);
  appendElement(out, "TurnPaymentKind",
                std::string(kPaymentKinds[static_cast<int>(s.paymentKind)]));
  appendElement(out, "TurnMoneyType", std::string(toText(s.moneyType)));
  appendElement(out, "TurnInfo", std::string(kInfoKinds[static_cast<int>(s.info)]));
  appendElement(out, "TurnInfoSubject", s.infoSubject);
  appendElement(out, "TurnInfoRentSquare", s.infoRentSquare);
  appendElement(out, "TurnAuctionPlayer", s.auctionPlayer);
  appendElement(out, "TurnTradeReturn", std::string(toString(s.tradeReturn)));
  appendElement(out, "TurnWinner", s.winner);
  if (s.card) appendCard(out, *s.card);
  // Written even when no auction runs, since read refuses a Turn element without it.
  appendAuction(out, s.auction);
  if (s.trade) appendTrade(out, *s.trade);
  out += "</Turn>";
}

TurnState TurnStateXml::read(const SaveRecord& turn, int players, int payRent, int moveValue) {
  Fields fields(turn, "the turn");
  TurnState s;
  s.step = stepOf(fields, "TurnStep");
  // Checked before the other values, so a save in one of these two steps is refused with this
  // reason whatever else it holds.
  if (s.step == Step::Loading || s.step == Step::GameOver) {
    fields.fail(std::string("a game cannot go on from the step ") + toString(s.step));
  }
  s.throws = fields.count("TurnThrows");
  // The six dice values count from 0, so a saved 6 is refused.
  s.dice1 = fields.number("TurnDice1", 0, 5);
  s.dice2 = fields.number("TurnDice2", 0, 5);
  // Taken over as given, like payRent below; any range check on the two is up to the caller.
  s.moveValue = moveValue;
  s.lastItemLocation = fields.number("TurnLastItemLocation", 0, kLastSquare);
  s.walkFrom = fields.number("TurnWalkFrom", 0, kLastSquare);
  s.goJail = fields.flag("TurnGoJail");
  s.payRent = payRent;
  s.tempItem = fields.number("TurnTempItem", -1, kLastSquare);
  s.paymentKind = static_cast<PaymentKind>(indexOf(fields, "TurnPaymentKind", kPaymentKinds));
  s.moneyType = moneyTypeOf(fields);
  s.info = static_cast<InfoKind>(indexOf(fields, "TurnInfo", kInfoKinds));
  // -1 means nobody. With four players the accepted seats are 0 to 3.
  s.infoSubject = fields.number("TurnInfoSubject", -1, players - 1);
  s.infoRentSquare = fields.number("TurnInfoRentSquare", -1, kLastSquare);
  s.auctionPlayer = fields.number("TurnAuctionPlayer", -1, players - 1);
  s.tradeReturn = stepOf(fields, "TurnTradeReturn");
  s.winner = fields.number("TurnWinner", -1, players - 1);
  // Together with the range above this leaves -1 as the only winner value that gets through.
  if (s.winner >= 0) fields.fail("the game was already decided");
  // one() gives null for an absent card, which is allowed here, and throws when there are several.
  if (const SaveRecord* card = turn.one("TurnCard")) s.card = readCard(*card);
  const SaveRecord* auction = turn.one("TurnAuction");
  if (!auction) fields.fail("no TurnAuction");
  s.auction = readAuction(*auction, players);
  if (const SaveRecord* trade = turn.one("TurnTrade")) s.trade = readTrade(*trade, players);

  // What the step itself needs, so that the resumed game can take its next action.
  if (s.step == Step::ShowingCard && !s.card) fields.fail("a card is shown but none is saved");
  if (s.step == Step::TradeAnswer && !s.trade) fields.fail("a trade waits but none is saved");
  // readAuction lets the idle form through, with square -1 and no bidders, so the running auction
  // has to be checked here.
  if (s.step == Step::Auction && (s.auction.square < 0 || s.auction.bidders.empty())) {
    fields.fail("an auction runs without a square or bidders");
  }
  if (s.step == Step::Info && s.infoSubject < 0) fields.fail("a message is about nobody");
  // Other steps may leave tempItem at -1; these two need the square that is to be bought.
  if ((s.step == Step::BuyShort || s.step == Step::PendingBuy) && s.tempItem < 0) {
    fields.fail("a buy waits without its square");
  }
  return s;
}

}  // namespace zk
