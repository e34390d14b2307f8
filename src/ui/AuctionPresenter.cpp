/*
 * Keeps the auction dialog in step with the rules' auction state. Opening it draws the icons,
 * texts and cards, copies the state into shown_ and starts the first bidder's turn; refresh does
 * nothing until the state differs from that copy. The slider writes its amount into the InputOffer
 * label, and a bid reads it back from there, so the label is the link between the two. Bids and
 * withdrawals go to the rules through e.act, and closing removes handlers and cards before the
 * view is hidden.
 */
#include "ui/AuctionPresenter.h"

#include <algorithm>

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/ExtensionMethods.h"
#include "start/GameBoardCreator.h"
#include "start/SquareName.h"
#include "ui/GamePresenter.h"
#include "ui/UIDeeds.h"

namespace zk {

namespace {

// Switched on and off together in startBidderTurn.
constexpr const char* kControls[] = {"BtnBid", "BtnFold", "SliderOffer"};
// Within the deed area: the big card at the left, the estate's name and its group's small
// cards beside it.
constexpr float kGroupLeft = 160.f;
constexpr float kGroupTop = 58.f;
// Left edges of the small cards therefore run 160, 270, 380 and so on.
constexpr float kGroupStep = 110.f;

}  // namespace

View* AuctionPresenter::iconOf(const Player& player) const {
  const int no = player.getPlayerNo();
  // Player numbers count from 1 and kIcons from 0. A number without an icon gives null, which the
  // callers check for.
  if (no < 1 || no > static_cast<int>(kIcons.size())) return nullptr;
  return e.find(kIcons[no - 1]);
}

int AuctionPresenter::askingAmount() const {
  return ExtensionMethods::ToInt(e.need("InputOffer").text(), e.host.culture);
}

void AuctionPresenter::drawAuctionView() {
  GameBoardCreator& c = e.c;
  const AuctionState& a = e.state().auction;
  // The auction must name a square on the board, as the item is used without a null check.
  BoardItem& item = *e.board().getItem(a.square);
  // Emptied first, so entries of an earlier auction do not pile up.
  auctionPlayerDrawables.clear();
  for (const auto& player : e.game().players) {
    if (player->isBankrupt()) continue;
    const std::string sprite = "cl_home_" + toString(player->getColor());
    auctionPlayerDrawables.push_back(std::to_string(player->getPlayerNo()) + "*" + sprite +
                                     "_active");
    if (View* icon = iconOf(*player)) {
      icon->setSprite(c.buttonSpriteFolder + sprite);
      icon->setShown(true);
    }
  }
  // Has to come before the cards are made and the controls bound, because it destroys deeds and
  // removes handlers.
  ClearAuctionViewValues();
  // The star marks the bidder on turn alone while the auction is open.
  for (const auto& player : e.game().players) {
    if (View* button = e.find(player->getPlayerButton())) {
      button->setSprite(c.buttonSpriteFolder + "cl_home_" + toString(player->getColor()));
    }
  }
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
  shown_ = a;
  setAuctionPlayerButton(*e.game().getPlayer(e.rules.auction.bidderOnTurn()));
  startBidderTurn();
  // Bound only now, so the opening amount is not rounded.
  bindControls();
}

void AuctionPresenter::refresh() {
  const AuctionState& a = e.state().auction;
  // Without this return a repeated call would reset the slider while a person is still choosing an
  // amount.
  if (a == shown_) return;
  shown_ = a;
  if (const Player* onTurn = e.game().getPlayer(e.rules.auction.bidderOnTurn())) {
    setAuctionPlayerButton(*onTurn);
  }
  startBidderTurn();
}

void AuctionPresenter::bindControls() {
  View& bid = e.need("BtnBid");
  View& fold = e.need("BtnFold");
  bid.clearOnClick();
  fold.clearOnClick();
  // The handlers hold a bare this pointer, so they must be cleared before the presenter goes away.
  bid.setOnClick([this] { OnAuctionBidClick(); });
  fold.setOnClick([this] { OnAuctionFoldClick(); });
  e.need("SliderOffer").setOnChange([this] { OnChangeOfferSlider(); });
}

void AuctionPresenter::startBidderTurn() {
  // A computer bidder bids by itself.
  const bool person = !e.computer.actsNow();
  for (const char* name : kControls) e.need(name).setEnabled(person);
  const int asking = e.state().auction.auctionLastOffer;
  View& slider = e.need("SliderOffer");
  // The range starts at the last offer, while the value starts at what the rules give as the
  // offer. With a last offer of 5000 the slider reaches 25000.
  slider.setRange(static_cast<float>(asking), static_cast<float>(asking + kSliderSpan));
  const int offer = e.rules.auction.offer();
  slider.setValue(static_cast<float>(offer));
  // Written after the slider, so the label ends up with the exact offer even if moving the slider
  // ran the change handler.
  e.need("InputOffer").setText(std::to_string(offer));
}

void AuctionPresenter::setAuctionPlayerButton(const Player& onTurn) {
  GameBoardCreator& c = e.c;
  const auto& bidders = e.state().auction.bidders;
  for (const auto& player : e.game().players) {
    View* icon = iconOf(*player);
    if (!icon) continue;
    // The bidders list holds seats counted from 0, so player number 3 is looked up as seat 2.
    const int seat = player->getPlayerNo() - 1;
    if (std::find(bidders.begin(), bidders.end(), seat) == bidders.end()) icon->setShown(false);
    const std::string color = toString(player->getColor());
    // Every icon goes back to its plain sprite here, which takes the mark off the previous bidder;
    // the one on turn is marked after the loop.
    icon->setSprite(c.buttonSpriteFolder + "cl_home_" + color);
    // Children go by position, in the order addIcon adds them: pawn, name, budget.
    if (View* pawn = icon->child(0)) pawn->setSprite(c.pawnSpriteFolder + color);
    if (View* name = icon->child(1)) name->setText(player->getName());
    if (View* budget = icon->child(2)) budget->setText(std::to_string(player->getBudget()));
  }
  // Runs after the loop has hidden those who left, so their gaps close.
  closeRanks();
  View* icon = iconOf(onTurn);
  if (!icon) return;
  const std::string number = std::to_string(onTurn.getPlayerNo());
  for (const std::string& entry : auctionPlayerDrawables) {
    const std::size_t star = entry.find('*');
    // The whole text before the star has to equal the player number; the rest of the entry is the
    // sprite name.
    if (star != std::string::npos && entry.compare(0, star, number) == 0) {
      icon->setSprite(c.buttonSpriteFolder + entry.substr(star + 1));
    }
  }
}

void AuctionPresenter::closeRanks() {
  std::vector<View*> shown;
  for (const char* name : kIcons) {
    View* icon = e.find(name);
    if (icon && icon->isShown()) shown.push_back(icon);
  }
  if (shown.empty()) return;
  const Rect view = e.need("AuctionView").rect();
  const float w = shown.front()->rect().w;
  // Three icons 163 wide take 3 * 179 - 16 = 521. In a view 740 wide at x 130 the row then starts
  // at 130 + 109.5 = 239.5.
  const float row = static_cast<float>(shown.size()) * (w + kIconGap) - kIconGap;
  float x = view.x + (view.w - row) / 2;
  for (View* icon : shown) {
    // Moves by the distance still missing, so an icon already in place stays there.
    icon->moveBy(x - icon->rect().x, 0);
    x += w + kIconGap;
  }
}

void AuctionPresenter::OnChangeOfferSlider() {
  View& slider = e.need("SliderOffer");
  const int amount = AuctionRules::roundUpToThousand(slider.value());
  // The rounded amount goes back to the slider so that handle and label agree: 12300 becomes 13000
  // in both.
  slider.setValue(static_cast<float>(amount));
  e.need("InputOffer").setText(std::to_string(amount));
}

void AuctionPresenter::OnAuctionBidClick() {
  // Read before the rules act, since a changed auction state makes refresh overwrite the label.
  const int amount = askingAmount();
  e.act("auction bid", [this, amount] { return e.rules.bid(amount); });
}

void AuctionPresenter::OnAuctionFoldClick() {
  e.act("auction withdrawal", [this] { return e.rules.fold(); });
}

void AuctionPresenter::closeView() {
  ClearAuctionViewValues();
  e.need("AuctionView").setShown(false);
  e.flow.showActivePlayer();
}

void AuctionPresenter::ClearAuctionViewValues() {
  e.need("BtnBid").clearOnClick();
  e.need("BtnFold").clearOnClick();
  e.need("SliderOffer").setOnChange(nullptr);
  e.need("OfferListText").setText("");
  deeds_.DestroyUIDeeds();
}

void AuctionPresenter::logBid(const GameEvent& event) {
  const Player* bidder = e.game().getPlayer(event.seat);
  if (!bidder) return;
  addLogLine(event.kind == EventKind::Withdrew
                 ? bidder->getName() + ": " + e.text("was_withdrawn")
                 : bidder->getName() + ":" + std::to_string(event.amount));
}

void AuctionPresenter::addLogLine(const std::string& line) {
  View& log = e.need("OfferListText");
  // The new line goes on top, so the oldest lines are at the end.
  std::string text = line + "\n" + log.text();
  // The oldest lines go once the log is longer than the view shows.
  std::size_t end = 0;
  for (int kept = 0; kept < kLogLines && end != std::string::npos; ++kept) {
    // Each pass steps past one line break. With seven lines, end stops after the sixth and the
    // seventh is erased; with three, the search runs out and nothing is cut.
    end = text.find('\n', end);
    if (end != std::string::npos) ++end;
  }
  if (end != std::string::npos) text.erase(end);
  log.setText(std::move(text));
}

}  // namespace zk
