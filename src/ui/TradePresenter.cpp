/*
 * Turns clicks in the offer view into a trade offer, and lays out an offer so it can be answered.
 * While an offer is composed, choices collect in draft and arItemCheck and the money in the
 * SwapInput text; OnSwapOfferClick joins them and passes the result to the rules. The answer view
 * has two entries, drawSwapResultDialog and showAnswered, which share fillAnswerView and then set
 * the buttons themselves. Both views place their cards through the same UIDeeds, so old cards are
 * destroyed before a view is filled.
 */
#include "ui/TradePresenter.h"

#include <algorithm>

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/ExtensionMethods.h"
#include "start/GameBoardCreator.h"
#include "start/GamePrefs.h"
#include "start/SquareName.h"
#include "ui/GamePresenter.h"
#include "ui/UIDeeds.h"

namespace zk {

namespace {

constexpr float kCardStep = 110.f;

void setButtonLabel(View& button, const std::string& text) {
  if (View* label = button.child(0)) label->setText(text);
}

}  // namespace

void TradePresenter::OnOfferButtonClick(BoardItem& item) {
  // The deed card closes even when no offer follows, as for an unowned square.
  e.need("Deed").setShown(false);
  if (item.getOwner() && item.isEstate()) drawSwapAlertDialog(item);
}

void TradePresenter::drawSwapAlertDialog(BoardItem& item) {
  Player& bidder = e.active();
  e.need("SwapView").setShown(true);
  e.need("SwapHeaderText").setText(e.text("swap_offer_header"));
  e.need("SwapMoneyText").setText(e.text("money_offer"));
  View& trade = e.need("BtnSwapTrade");
  View& cancel = e.need("BtnSwapCancel");
  setButtonLabel(trade, e.text("make_offer"));
  setButtonLabel(cancel, e.text("menu_cancel"));
  // A new draft and an empty tick list keep choices from an earlier opening out of this offer.
  draft = TradeOffer{};
  draft->square = item.getBoardOrder();
  arItemCheck.clear();
  View& input = e.need("SwapInput");
  View& slider = e.need("BtnSwapSlider");
  input.setText("0");
  slider.setValue(0);
  // The ceiling is four times the price or the budget, whichever is lower, and a negative budget
  // counts as 0. A price of 2000 and a budget of 5000 give min(8000, 5000) = 5000.
  int most = std::min(4 * item.getPrice(), std::max(0, bidder.getBudget()));
  slider.setRange(0, static_cast<float>(most));
  const int price = item.getPrice();
  const int budget = bidder.getBudget();
  // Price and budget are copied, so the limits stay those of the moment the view opened. The
  // result goes to both slider and text to keep them equal; the text is what OnSwapOfferClick
  // reads.
  slider.setOnChange([&slider, &input, price, budget] {
    int amount = TradeRules::offerMoney(slider.value(), price, budget);
    slider.setValue(static_cast<float>(amount));
    input.setText(std::to_string(amount));
  });
  deeds_.DestroyUIDeeds();
  e.need("SwapItemText").setText(squareName(item, e.host.localization));
  View& offered = e.need("OfferDeed");
  deeds_.MakeUIDeed(item, 0, 0, offered, true, true, false);
  View& rorodad = e.need("SwapShoppingCard");
  rorodad.setOn(false);
  rorodad.setShown(bidder.getRorodadCardAmount() > 0);
  rorodad.setOnClick([this, &rorodad] {
    rorodad.setOn(!rorodad.isOn());
    if (draft) draft->rorodad = rorodad.isOn();
  });
  View& content = e.need("SwapDeedContent");
  float x = 0, y = 0;
  std::string group;
  for (const auto& own : e.board().getItems()) {
    if (!own->isEstate() || own->getOwner() != &bidder) continue;
    // A new group adds a gap of 20 before the width is tested. In a panel 860 wide, one group fits
    // seven cards, at x from 0 to 660; the eighth would need 770 + 110 = 880, so it starts a row
    // 150 lower.
    if (!group.empty() && own->getGroupCode() != group) x += 20.f;
    if (x + kCardStep > content.rect().w) {
      x = 0;
      y += 150.f;
    }
    group = own->getGroupCode();
    deeds_.MakeUIDeed(*own, x, y, content, false, false, false);
    x += kCardStep;
  }
  auto resetToggle = [&rorodad] {
    rorodad.clearOnClick();
    rorodad.setOn(false);
    rorodad.setShown(false);
  };
  trade.clearOnClick();
  cancel.clearOnClick();
  // The cards and the toggle can be reset before the offer is read, because their choices are
  // already stored in arItemCheck and the draft.
  trade.setOnClick([this, resetToggle] {
    deeds_.DestroyUIDeeds();
    e.need("SwapView").setShown(false);
    resetToggle();
    OnSwapOfferClick();
  });
  cancel.setOnClick([this, resetToggle] {
    deeds_.DestroyUIDeeds();
    draft.reset();
    arItemCheck.clear();
    e.need("SwapView").setShown(false);
    resetToggle();
  });
}

void TradePresenter::OnSwapOfferClick() {
  if (!draft) return;
  TradeOffer offer = *draft;
  // Emptied before the offer is sent, so a second call finds no draft and returns.
  draft.reset();
  offer.money = ExtensionMethods::ToInt(e.need("SwapInput").text(), e.host.culture);
  // The offered estates keep the order in which they were ticked; a text that matches no square
  // adds nothing.
  for (const std::string& order : arItemCheck) {
    for (const auto& item : e.board().getItems()) {
      if (std::to_string(item->getBoardOrder()) == order)
        offer.offered.push_back(item->getBoardOrder());
    }
  }
  arItemCheck.clear();
  e.act("trade offer", [this, offer] { return e.rules.offerTrade(offer); });
}

// The bidder and the asked square must exist, since both are dereferenced; without a receiver the
// name is blank. Old click handlers are cleared here, and the caller sets new ones and chooses
// which buttons show.
void TradePresenter::fillAnswerView(const TradeOffer& swap) {
  GameBoardCreator& c = e.c;
  Player* receiver = e.game().getPlayer(swap.receiver);
  Player* bidder = e.game().getPlayer(swap.bidder);
  e.need("SwapAcceptView").setShown(true);
  e.need("SwapAcceptHeaderText").setText(e.text("swap_offer_header"));
  if (receiver) {
    e.need("SwapAcceptImageReceiver")
        .setSprite(c.pawnSpriteFolder + toString(receiver->getColor()));
  }
  e.need("SwapAcceptImageBidder").setSprite(c.pawnSpriteFolder + toString(bidder->getColor()));
  e.need("SwapAcceptBidderName").setText(bidder->getName());
  e.need("SwapAcceptReceiverName").setText(receiver ? receiver->getName() : "");
  BoardItem& asked = *e.board().getItem(swap.square);
  e.need("SwapAcceptItemText").setText(squareName(asked, e.host.localization));
  deeds_.DestroyUIDeeds();
  View& big = e.need("SwapAcceptBigDeed");
  deeds_.MakeUIDeed(asked, 0, 0, big, true, true, true);
  if (const auto& related = asked.getRelatedItems()) {
    float x = 0;
    for (BoardItem* mate : *related) {
      // The row sits under the big card: a panel 180 high puts it at y 190, with x at 0, 110 and
      // so on.
      deeds_.MakeUIDeed(*mate, x, big.rect().h + 10.f, big, true, true, false);
      x += kCardStep;
    }
  }
  e.need("SwapAcceptShoppingText").setShown(swap.rorodad);
  e.need("SwapAcceptShoppingText").setText("+" + std::to_string(TradeRules::kRorodadValue));
  View& bidderText = e.need("SwapAcceptBidderOfferText");
  View& receiverText = e.need("SwapAcceptReceiverOfferText");
  // The sign tells who pays: 500 shows "+500" beside the bidder, -500 shows "+500" beside the
  // receiver, and 0 hides both. Widening before the negation keeps the lowest int from
  // overflowing.
  int money = swap.money;
  bidderText.setShown(money >= 1);
  receiverText.setShown(money < 0);
  if (money >= 1) bidderText.setText("+" + std::to_string(money));
  if (money < 0) receiverText.setText("+" + std::to_string(-static_cast<long long>(money)));
  View& content = e.need("SwapAcceptDeedContent");
  float y = 0;
  for (int square : swap.offered) {
    deeds_.MakeUIDeed(*e.board().getItem(square), 0, y, content, true, false, false);
    y += 150.f;
  }
  View& accept = e.need("SwapAcceptBtnAccept");
  View& reject = e.need("SwapAcceptBtnReject");
  View& ok = e.need("SwapAcceptBtnOK");
  accept.clearOnClick();
  reject.clearOnClick();
  ok.clearOnClick();
  setButtonLabel(accept, e.text("swap_accept"));
  setButtonLabel(reject, e.text("swap_reject"));
  setButtonLabel(ok, e.text("menu_ok"));
}

void TradePresenter::drawSwapResultDialog() {
  // The state must hold a trade here, as it is dereferenced.
  fillAnswerView(*e.state().trade);
  View& accept = e.need("SwapAcceptBtnAccept");
  View& reject = e.need("SwapAcceptBtnReject");
  View& ok = e.need("SwapAcceptBtnOK");
  // The receiver answers here.
  e.need("SwapAcceptOfferResultText").setText(e.text("is_accept_offer"));
  accept.setShown(true);
  reject.setShown(true);
  ok.setShown(false);
  accept.setOnClick(
      [this] { e.act("trade answer", [this] { return e.rules.answerTrade(true); }); });
  reject.setOnClick(
      [this] { e.act("trade answer", [this] { return e.rules.answerTrade(false); }); });
}

void TradePresenter::showAnswered(const TradeOffer& offer, bool accepted,
                                  std::function<void()> closed) {
  fillAnswerView(offer);
  e.need("SwapAcceptOfferResultText")
      .setText(e.text(accepted ? "was_accepted" : "was_not_accepted"));
  e.need("SwapAcceptBtnAccept").setShown(false);
  e.need("SwapAcceptBtnReject").setShown(false);
  View& ok = e.need("SwapAcceptBtnOK");
  ok.setShown(true);
  // The view closes first, so that cards made by the callback are not destroyed with the old ones.
  // The callback must not be empty.
  ok.setOnClick([this, closed = std::move(closed)] {
    closeAnswerView();
    closed();
  });
}

void TradePresenter::closeAnswerView() {
  deeds_.DestroyUIDeeds();
  e.need("SwapAcceptView").setShown(false);
}

}  // namespace zk
