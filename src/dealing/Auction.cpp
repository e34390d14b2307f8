/*
 * Runs the on-screen auction of an estate, from choosing the bidders to the sale or the estate
 * staying with the bank. Once the view is drawn and its controls bound, the bid and fold clicks
 * drive everything, and both end in passTurn, which starts the next turn, sells or closes the
 * view. They share the bidder list, the index of the bidder on turn, the asking amount, kept 1000
 * above the last bid, and the text of InputOffer, from which bids are read.
 */
#include "dealing/Auction.h"

#include <algorithm>

#include "dealing/TradeOffers.h"
#include "dealing/UIDeeds.h"
#include "host/Host.h"
#include "model/BoardItem.h"
#include "model/ExtensionMethods.h"
#include "start/GameBoardCreator.h"
#include "start/SquareName.h"
#include "turn/TurnEngine.h"

namespace zk {

namespace {

constexpr const char* kControls[] = {"BtnBid", "BtnFold", "SliderOffer"};
// Within the deed area: the big card at the left, the estate's name and its group's small
// cards beside it.
constexpr float kGroupLeft = 160.f;
constexpr float kGroupTop = 58.f;
constexpr float kGroupStep = 110.f;

std::string square(const BoardItem& item) {
  return "sq" + std::to_string(item.getBoardOrder());
}

}  // namespace

std::string Auction::who(const Player& player) const {
  return "P" + std::to_string(player.getPlayerNo());
}

View* Auction::iconOf(const Player& player) const {
  const int no = player.getPlayerNo();
  if (no < 1 || no > static_cast<int>(kIcons.size())) return nullptr;
  return e.find(kIcons[no - 1]);
}

int Auction::askingAmount() const {
  return ExtensionMethods::ToInt(e.need("InputOffer").text(), e.host.culture);
}

void Auction::prepare4Auction(BoardItem& item) {
  e.guard("auction", [this, &item] { start(item); });
}

void Auction::start(BoardItem& item) {
  GameBoardCreator& c = e.c;
  Game& game = e.game();
  e.need("Deed").setShown(false);
  for (const auto& player : game.players) {
    if (player->isBankrupt()) continue;
    const std::string sprite = "cl_home_" + toString(player->getColor());
    c.auctionPlayerDrawables.push_back(std::to_string(player->getPlayerNo()) + "*" + sprite +
                                       "_active");
    if (View* icon = iconOf(*player)) {
      icon->setSprite(c.buttonSpriteFolder + sprite);
      icon->setShown(true);
    }
  }
  game.auctionList.clear();
  // Bidding starts with the seat after seat 0, whoever declined the estate.
  std::vector<Player*>& bidders = c.arAuctionPlayer;
  bidders.clear();
  for (const auto& player : game.players) bidders.push_back(player.get());
  // Seats 0, 1, 2, 3 become 1, 2, 3, 0; on an empty list begin() + 1 would lie past the end.
  if (!bidders.empty()) std::rotate(bidders.begin(), bidders.begin() + 1, bidders.end());
  std::erase_if(bidders, [&item](const Player* player) {
    return player->getBudget() < item.getPrice() || player->isBankrupt();
  });
  if (bidders.empty()) {
    e.event(square(item) + " stays with the bank");
    e.flow.setNextOrder();
    return;
  }
  std::string line = square(item) + " auctioned among";
  for (const Player* bidder : bidders) line += " " + who(*bidder);
  e.event(line);
  drawAuctionView(item);
}

void Auction::drawAuctionView(BoardItem& item) {
  GameBoardCreator& c = e.c;
  ClearAuctionViewValues();
  e.need("AuctionView").setShown(true);
  e.need("HeaderText").setText(e.text("auction_header"));
  e.need("OfferText").setText(e.text("last_offer"));
  if (View* label = e.need("BtnBid").child(0)) label->setText(e.text("auction_bid"));
  if (View* label = e.need("BtnFold").child(0)) label->setText(e.text("auction_fold"));
  e.need("AuctionItemText").setText(squareName(item, e.host.localization));
  View& cards = e.need("AuctionDeedContent");
  deeds_.MakeUIDeed(item, 0, 0, cards, true, false, true);
  if (const auto& related = item.getRelatedItems()) {
    float x = kGroupLeft;
    for (const BoardItem* mate : *related) {
      deeds_.MakeUIDeed(*mate, x, kGroupTop, cards, true, true, false);
      x += kGroupStep;
    }
  }
  c.auctionLastOffer = item.getPrice();
  e.need("InputOffer").setText(std::to_string(c.auctionLastOffer));
  // Index of the bidder on turn; offerCounter counts accepted bids, and passTurn sells only once
  // there is one.
  c.auctionCounter = 0;
  c.offerCounter = 0;
  setAuctionPlayerButton(*c.arAuctionPlayer.at(0));
  startBidderTurn(true);
  // Bound only now, so the opening amount is not rounded.
  bindControls(item);
}

// The handlers keep a pointer to the item, so it must live until ClearAuctionViewValues unbinds
// them.
void Auction::bindControls(BoardItem& item) {
  BoardItem* target = &item;
  View& bid = e.need("BtnBid");
  View& fold = e.need("BtnFold");
  bid.clearOnClick();
  fold.clearOnClick();
  bid.setOnClick([this, target] { e.guard("auction bid", [&] { OnAuctionBidClick(*target); }); });
  fold.setOnClick(
      [this, target] { e.guard("auction withdrawal", [&] { OnAuctionFoldClick(*target); }); });
  e.need("SliderOffer").setOnChange([this] {
    e.guard("auction slider", [this] { OnChangeOfferSlider(); });
  });
}

// With 2500 asked the slider runs from 2500 to 22500, and on a later turn OnChangeOfferSlider then
// lifts slider and field to 3000. An opening list price of 1500 stays 1500.
void Auction::startBidderTurn(bool opening) {
  GameBoardCreator& c = e.c;
  for (const char* name : kControls) e.need(name).setEnabled(true);
  const int asking = c.auctionLastOffer;
  e.need("InputOffer").setText(std::to_string(asking));
  View& slider = e.need("SliderOffer");
  slider.setRange(static_cast<float>(asking), static_cast<float>(asking + kSliderSpan));
  slider.setValue(static_cast<float>(asking));
  if (!opening) OnChangeOfferSlider();
  c.offer = askingAmount();
}

// Gives each icon the plain sprite and current budget first, then highlights the bidder on turn;
// in the other order the highlight would be overwritten. Players no longer bidding are hidden.
void Auction::setAuctionPlayerButton(const Player& onTurn) {
  GameBoardCreator& c = e.c;
  const auto& bidders = c.arAuctionPlayer;
  for (const auto& player : e.game().players) {
    View* icon = iconOf(*player);
    if (!icon) continue;
    if (std::find(bidders.begin(), bidders.end(), player.get()) == bidders.end()) {
      icon->setShown(false);
    }
    const std::string color = toString(player->getColor());
    icon->setSprite(c.buttonSpriteFolder + "cl_home_" + color);
    if (View* pawn = icon->child(0)) pawn->setSprite(c.pawnSpriteFolder + color);
    if (View* name = icon->child(1)) name->setText(player->getName());
    if (View* budget = icon->child(2)) budget->setText(std::to_string(player->getBudget()));
  }
  View* icon = iconOf(onTurn);
  if (!icon) return;
  const std::string number = std::to_string(onTurn.getPlayerNo());
  for (const std::string& entry : c.auctionPlayerDrawables) {
    const std::size_t star = entry.find('*');
    if (star != std::string::npos && entry.compare(0, star, number) == 0) {
      icon->setSprite(c.buttonSpriteFolder + entry.substr(star + 1));
    }
  }
}

void Auction::OnChangeOfferSlider() {
  View& slider = e.need("SliderOffer");
  const int amount = TradeOffers::roundUpToThousand(slider.value());
  slider.setValue(static_cast<float>(amount));
  e.need("InputOffer").setText(std::to_string(amount));
}

// The keys of auctionList are bids plus 1000, so after a bid of 3000 the test is bid + 1000 >
// 4000: 3000 fails, 3001 passes. A first bid need only reach the list price.
bool Auction::raisesTheBid(int bid, const BoardItem& item) const {
  const auto& bids = e.game().auctionList;
  return bids.empty() ? bid >= item.getPrice() : bid + 1000 > bids.rbegin()->first;
}

void Auction::OnAuctionBidClick(BoardItem& item) {
  GameBoardCreator& c = e.c;
  std::vector<Player*>& bidders = c.arAuctionPlayer;
  if (bidders.empty()) return;
  Player& bidder = *bidders.at(c.auctionCounter);
  View& input = e.need("InputOffer");
  // Kept because the amounts are changed before the bid is tested, and a rejected bid must restore
  // them.
  const std::string offered = input.text();
  const int lastOffer = c.auctionLastOffer;
  const int personOffer = c.offer;
  // A budget of 3700 against 4000 in the field gives 3000. After a last bid of 3000 that is
  // rejected below, and the bidder may still withdraw.
  if (bidder.getBudget() < askingAmount()) {
    c.auctionLastOffer = bidder.getBudget() / 1000 * 1000;
    input.setText(std::to_string(c.auctionLastOffer));
    c.offer = c.auctionLastOffer;
  }
  addLogLine(bidder.getName() + ":" + input.text());
  const int bid = askingAmount();
  if (!raisesTheBid(bid, item)) {
    // Capped to the budget, the bid does not top the last one: the turn stays as it was.
    input.setText(offered);
    c.auctionLastOffer = lastOffer;
    c.offer = personOffer;
    return;
  }
  // A bid of 3000 makes 4000 the next asking amount and the key the bid is stored under.
  c.auctionLastOffer = bid + 1000;
  input.setText(std::to_string(c.auctionLastOffer));
  e.game().auctionList[c.auctionLastOffer] = &bidder;
  ++c.auctionCounter;
  ++c.offerCounter;
  e.event(who(bidder) + " bids " + std::to_string(bid) + " for " + square(item));
  // Only the bidder directly next is measured against the new asking amount, and not when the turn
  // wraps to the front. Erasing him leaves the index on the one after him.
  if (c.auctionCounter < static_cast<int>(bidders.size()) &&
      bidders[c.auctionCounter]->getBudget() < c.auctionLastOffer) {
    e.event(who(*bidders[c.auctionCounter]) + " cannot top " + std::to_string(bid));
    bidders.erase(bidders.begin() + c.auctionCounter);
  }
  removeBelow(bid);
  passTurn(item);
}

// Whoever has exactly the budget stays. The loop index does not advance after an erase, as the
// next bidder moves into the gap. With auctionCounter at 2 and bidder 0 gone, 1 names the same
// person as before.
void Auction::removeBelow(int budget) {
  GameBoardCreator& c = e.c;
  std::vector<Player*>& bidders = c.arAuctionPlayer;
  for (std::size_t i = 0; i < bidders.size();) {
    if (bidders[i]->getBudget() >= budget) {
      ++i;
      continue;
    }
    e.event(who(*bidders[i]) + " cannot pay " + std::to_string(budget));
    bidders.erase(bidders.begin() + static_cast<std::ptrdiff_t>(i));
    // The turn stays with the bidder it was passed to when one ahead of him leaves.
    if (static_cast<int>(i) < c.auctionCounter) --c.auctionCounter;
  }
}

void Auction::OnAuctionFoldClick(BoardItem& item) {
  GameBoardCreator& c = e.c;
  std::vector<Player*>& bidders = c.arAuctionPlayer;
  if (bidders.empty()) return;
  if (c.auctionCounter >= static_cast<int>(bidders.size())) c.auctionCounter = 0;
  Player& bidder = *bidders[c.auctionCounter];
  addLogLine(bidder.getName() + ": " + e.text("was_withdrawn"));
  e.event(who(bidder) + " withdraws");
  // The index stays: it now names the bidder who followed, or lies past the end, which passTurn
  // turns into 0.
  bidders.erase(bidders.begin() + c.auctionCounter);
  passTurn(item);
}

// Expects auctionCounter to name the next bidder already. A sole bidder gets the estate only if a
// bid was made; if the others withdrew before any bid, he has a turn of his own, and his
// withdrawal leaves the estate with the bank.
void Auction::passTurn(BoardItem& item) {
  GameBoardCreator& c = e.c;
  const int left = static_cast<int>(c.arAuctionPlayer.size());
  if (left == 0) {
    closeView();
    e.event(square(item) + " stays with the bank");
    e.flow.setNextOrder();
    return;
  }
  if (left == 1 || c.auctionCounter >= left) c.auctionCounter = 0;
  setAuctionPlayerButton(*c.arAuctionPlayer[c.auctionCounter]);
  if (left == 1 && c.offerCounter >= 1) {
    sell(item);
    return;
  }
  startBidderTurn(false);
}

// Takes the 1000 off again, so 4000 asked sells for the last bid of 3000. Only a refused purchase
// calls setNextOrder here; after a sale control goes to moveMoneyText.
void Auction::sell(BoardItem& item) {
  GameBoardCreator& c = e.c;
  closeView();
  const int price = c.auctionLastOffer - 1000;
  c.auctionLastOffer = price;
  Player& winner = *c.arAuctionPlayer.at(0);
  c.auctionPlayer = &winner;
  if (!item.buyItem(winner, price)) {
    e.flow.setNextOrder();
    return;
  }
  c.boardView.setItemOwnerRectangle(item, &winner);
  e.event(square(item) + " auctioned to " + who(winner) + " for " + std::to_string(price));
  e.money.moveMoneyText(&item, price, "out4Buy");
}

void Auction::closeView() {
  ClearAuctionViewValues();
  e.need("AuctionView").setShown(false);
}

void Auction::ClearAuctionViewValues() {
  e.need("BtnBid").clearOnClick();
  e.need("BtnFold").clearOnClick();
  e.need("SliderOffer").setOnChange(nullptr);
  e.need("OfferListText").setText("");
  deeds_.DestroyUIDeeds();
}

// Each entry ends with a newline, the newest in front. The loop steps end past one newline per
// kept line: with seven lines it stops behind the sixth and the last is erased; with fewer than
// six it reaches npos and nothing is cut.
void Auction::addLogLine(const std::string& line) {
  View& log = e.need("OfferListText");
  std::string text = line + "\n" + log.text();
  // The oldest lines go once the log is longer than the view shows.
  std::size_t end = 0;
  for (int kept = 0; kept < kLogLines && end != std::string::npos; ++kept) {
    end = text.find('\n', end);
    if (end != std::string::npos) ++end;
  }
  if (end != std::string::npos) text.erase(end);
  log.setText(std::move(text));
}

}  // namespace zk
