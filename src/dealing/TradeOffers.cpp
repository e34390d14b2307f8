/*
 * Leads a person through a trade with the owner of an estate, in two views. The first collects
 * money, a rorodad card and estates from the active player; the second shows the offer and takes
 * the answer. The swap object in the board creator carries the offer between them, from the
 * opening of the first view until it is cancelled or answered, and the click handlers check that
 * it is there. An accepted swap moves estates and money and redraws the board, and either answer
 * is recorded in the game before the swap is dropped.
 */
#include "dealing/TradeOffers.h"

#include <algorithm>
#include <cmath>

#include "dealing/UIDeeds.h"
#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/ExtensionMethods.h"
#include "start/GameBoardCreator.h"
#include "start/GamePrefs.h"
#include "start/SquareName.h"
#include "turn/TurnEngine.h"

namespace zk {

namespace {

// Distance from one deed card to the next in the row of own estates and in the row of related
// estates.
constexpr float kCardStep = 110.f;

void setButtonLabel(View& button, const std::string& text) {
  if (View* label = button.child(0)) label->setText(text);
}

}  // namespace

int TradeOffers::roundUpToThousand(double value) {
  int whole = static_cast<int>(std::trunc(value));
  if (whole % 1000 == 0) return whole;
  return whole / 1000 * 1000 + 1000;
}

void TradeOffers::OnOfferButtonClick(BoardItem& item) {
  e.need("Deed").setShown(false);
  if (item.getOwner() && item.isEstate()) drawSwapAlertDialog(item);
}

void TradeOffers::drawSwapAlertDialog(BoardItem& item) {
  GameBoardCreator& c = e.c;
  Player& bidder = e.active();
  e.need("SwapView").setShown(true);
  e.need("SwapHeaderText").setText(e.text("swap_offer_header"));
  e.need("SwapMoneyText").setText(e.text("money_offer"));
  View& trade = e.need("BtnSwapTrade");
  View& cancel = e.need("BtnSwapCancel");
  setButtonLabel(trade, e.text("make_offer"));
  setButtonLabel(cancel, e.text("menu_cancel"));
  // A new swap replaces any unfinished one, and the ticked estates are cleared with it so that
  // none carries over into this offer.
  c.swap = std::make_unique<Swap>(&item);
  c.arItemCheck.clear();
  View& input = e.need("SwapInput");
  View& slider = e.need("BtnSwapSlider");
  input.setText("0");
  slider.setValue(0);
  // The offer is limited to four times the price and to the money at hand: price 3000 and budget
  // 20000 give 12000, budget 5000 gives 5000, and a negative budget gives 0.
  int most = std::min(4 * item.getPrice(), std::max(0, bidder.getBudget()));
  slider.setRange(0, static_cast<float>(most));
  slider.setOnChange([&slider, &input, most] {
    // The limit is applied after rounding, so the top amount need not be a full thousand: with a
    // limit of 12500, a slider at 12100 rounds to 13000 and is cut to 12500. Rounding that result
    // again gives the same amount, so writing it back to the slider does not make it drift.
    int amount = std::clamp(roundUpToThousand(slider.value()), 0, std::max(most, 0));
    slider.setValue(static_cast<float>(amount));
    input.setText(std::to_string(amount));
  });
  deeds_.DestroyUIDeeds();
  e.need("SwapItemText").setText(squareName(item, e.host.localization));
  View& offered = e.need("OfferDeed");
  deeds_.MakeUIDeed(item, 0, 0, offered, true, true, false);
  View& rorodad = e.need("SwapShoppingCard");
  rorodad.setOn(false);
  // The toggle appears only for a bidder who holds at least one card. It starts switched off, in
  // line with the new offer.
  rorodad.setShown(bidder.getRorodadCardAmount() > 0);
  rorodad.setOnClick([&c, &rorodad] {
    rorodad.setOn(!rorodad.isOn());
    if (c.swap) c.swap->setIsUsedRorodadCard(rorodad.isOn());
  });
  View& content = e.need("SwapDeedContent");
  float x = 0, y = 0;
  std::string group;
  for (const auto& own : e.board().getItems()) {
    if (!own->isEstate() || own->getOwner() != &bidder) continue;
    if (!group.empty() && own->getGroupCode() != group) x += 20.f;
    // In content 330 wide, cards stand at 0, 110 and 220; a fourth would end at 440, so it goes to
    // the start of the next row, 150 lower. A change of group adds 20 before this test.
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
  trade.setOnClick([this, resetToggle] {
    e.guard("trade offer", [&] {
      deeds_.DestroyUIDeeds();
      e.need("SwapView").setShown(false);
      // The offer is read while the input still holds its amount. The use of the card is already
      // stored in the swap, so resetting the toggle afterwards does not alter the offer.
      OnSwapOfferClick();
      resetToggle();
    });
  });
  cancel.setOnClick([this, resetToggle] {
    e.guard("trade offer", [&] {
      deeds_.DestroyUIDeeds();
      // Cancelling drops the swap and the ticks together, and nothing is recorded in the game.
      e.c.swap.reset();
      e.c.arItemCheck.clear();
      e.need("SwapView").setShown(false);
      resetToggle();
    });
  });
}

// Completes the swap from the first view and passes on to the second. The owner is taken at this
// moment, and the active player becomes the bidder.
void TradeOffers::OnSwapOfferClick() {
  GameBoardCreator& c = e.c;
  if (!c.swap) return;
  Swap& swap = *c.swap;
  swap.setSwapItemOwner(swap.getSwapItem()->getOwner());
  swap.setSwapPlayer(&e.active());
  swap.setSwapMoney(ExtensionMethods::ToInt(e.need("SwapInput").text(), e.host.culture));
  std::vector<BoardItem*> offered;
  // Ticks are board orders held as text, so each is compared with the number of every square
  // written as text. The offered estates keep the order of the ticks, and a tick that matches no
  // square is skipped.
  for (const std::string& order : c.arItemCheck) {
    for (const auto& item : e.board().getItems()) {
      if (std::to_string(item->getBoardOrder()) == order) offered.push_back(item.get());
    }
  }
  swap.setOfferItems(std::move(offered));
  c.arItemCheck.clear();
  drawSwapResultDialog();
}

// Needs a swap with its bidder set, as both are used without a test; only the receiver may be
// null. An empty result shows the question with accept and reject, any other result shows the
// outcome with OK.
void TradeOffers::drawSwapResultDialog() {
  GameBoardCreator& c = e.c;
  Swap& swap = *c.swap;
  Player* receiver = swap.getSwapItemOwner();
  Player* bidder = swap.getSwapPlayer();
  e.need("SwapAcceptView").setShown(true);
  e.need("SwapAcceptHeaderText").setText(e.text("swap_offer_header"));
  if (receiver) {
    e.need("SwapAcceptImageReceiver")
        .setSprite(c.buttonSpriteFolder + "cl_home_" + toString(receiver->getColor()));
  }
  e.need("SwapAcceptImageBidder")
      .setSprite(c.buttonSpriteFolder + "cl_home_" + toString(bidder->getColor()));
  e.need("SwapAcceptBidderName").setText(bidder->getName());
  e.need("SwapAcceptReceiverName").setText(receiver ? receiver->getName() : "");
  e.need("SwapAcceptItemText").setText(squareName(*swap.getSwapItem(), e.host.localization));
  deeds_.DestroyUIDeeds();
  BoardItem& asked = *swap.getSwapItem();
  View& big = e.need("SwapAcceptBigDeed");
  deeds_.MakeUIDeed(asked, 0, 0, big, true, true, true);
  if (const auto& related = asked.getRelatedItems()) {
    float x = 0;
    for (BoardItem* mate : *related) {
      deeds_.MakeUIDeed(*mate, x, big.rect().h + 10.f, big, true, true, false);
      x += kCardStep;
    }
  }
  e.need("SwapAcceptShoppingText").setShown(swap.getIsUsedRorodadCard());
  e.need("SwapAcceptShoppingText").setText("+" + std::to_string(kRorodadValue));
  View& bidderText = e.need("SwapAcceptBidderOfferText");
  View& receiverText = e.need("SwapAcceptReceiverOfferText");
  int money = swap.getSwapMoney();
  // The sign decides on whose side the money appears: 5000 shows "+5000" for the bidder, -3000
  // shows "+3000" for the receiver, and 0 hides both texts.
  bidderText.setShown(money >= 1);
  receiverText.setShown(money < 0);
  if (money >= 1) bidderText.setText("+" + std::to_string(money));
  // Widened before the sign is turned, since the lowest int has no positive counterpart in an int.
  if (money < 0) receiverText.setText("+" + std::to_string(-static_cast<long long>(money)));
  View& accept = e.need("SwapAcceptBtnAccept");
  View& reject = e.need("SwapAcceptBtnReject");
  View& ok = e.need("SwapAcceptBtnOK");
  const std::string& result = swap.getSwapResult();
  View& resultText = e.need("SwapAcceptOfferResultText");
  resultText.setText(e.text(result.empty()       ? "is_accept_offer"
                            : result == "ACCEPT" ? "was_accepted"
                                                 : "was_not_accepted"));
  accept.setShown(result.empty());
  reject.setShown(result.empty());
  ok.setShown(!result.empty());
  View& content = e.need("SwapAcceptDeedContent");
  float y = 0;
  for (BoardItem* item : swap.getOfferItems()) {
    deeds_.MakeUIDeed(*item, 0, y, content, true, false, false);
    y += 150.f;
  }
  accept.clearOnClick();
  reject.clearOnClick();
  ok.clearOnClick();
  accept.setOnClick([this] { e.guard("trade answer", [this] { OnSwapAcceptViewAcceptClick(); }); });
  reject.setOnClick([this] { e.guard("trade answer", [this] { OnSwapAcceptViewRejectClick(); }); });
  ok.setOnClick([this] { e.guard("trade answer", [this] { closeAnswerView(); }); });
  setButtonLabel(accept, e.text("swap_accept"));
  setButtonLabel(reject, e.text("swap_reject"));
  setButtonLabel(ok, e.text("menu_ok"));
}

void TradeOffers::acceptSwapOffer(Swap& swap) {
  GameBoardCreator& c = e.c;
  BoardItem& item = *swap.getSwapItem();
  // The receiver must be read before setOwner below; afterwards the estate's owner is the bidder,
  // and money and offered estates would go to the wrong player.
  Player* receiver = item.getOwner();
  Player* bidder = swap.getSwapPlayer();
  if (!receiver || !bidder) {
    swap.setSwapResult("REJECT");
    return;
  }
  item.setOwner(bidder);
  swap.setSwapResult("ACCEPT");
  if (swap.getSwapMoney() != 0) {
    receiver->setIncome(swap.getSwapMoney());
    bidder->setExpense(swap.getSwapMoney());
  }
  // The number of cards is tested again at this point. The receiver gets the card's value as
  // money, not the card itself, and the bidder has one card less.
  if (swap.getIsUsedRorodadCard() && bidder->getRorodadCardAmount() > 0) {
    receiver->setIncome(kRorodadValue);
    bidder->setRorodadCardAmount(bidder->getRorodadCardAmount() - 1);
    e.cards.addRorodadCardInList();
  }
  // Both money steps are finished by now, so the buttons show the final budgets.
  for (Player* player : {receiver, bidder}) {
    if (View* button = e.find(player->getPlayerButton())) {
      button->child(1)->setText(std::to_string(player->getBudget()));
    }
  }
  // Buildings are drawn in their owner's colour, so they are drawn again for the new owner.
  const std::string style(GamePrefs::homeType[e.game().HOME_TYPE]);
  auto redrawBuildings = [&c, &style](BoardItem& estate) {
    if (estate.getBuildingType() != BuildingType::NONE)
      c.boardView.drawBuildingImage(style, estate);
  };
  c.boardView.setItemOwnerRectangle(item, bidder);
  redrawBuildings(item);
  for (BoardItem* offered : swap.getOfferItems()) {
    // Only what the bidder still owns changes hands.
    if (offered->getOwner() != bidder || offered == &item) continue;
    offered->setOwner(receiver);
    c.boardView.setItemOwnerRectangle(*offered, receiver);
    redrawBuildings(*offered);
  }
  e.event("P" + std::to_string(bidder->getPlayerNo()) + " trades for sq" +
          std::to_string(item.getBoardOrder()) + " from P" +
          std::to_string(receiver->getPlayerNo()) + " paying " +
          std::to_string(swap.getSwapMoney()));
}

void TradeOffers::rejectSwapOffer(Swap& swap) {
  swap.setSwapResult("REJECT");
}

void TradeOffers::OnSwapAcceptViewAcceptClick() {
  GameBoardCreator& c = e.c;
  if (!c.swap) return;
  acceptSwapOffer(*c.swap);
  // Recorded after the answer, so that the entry carries its result, and before closeAnswerView
  // destroys the swap.
  e.game().swaps.push_back(*c.swap);
  closeAnswerView();
}

void TradeOffers::OnSwapAcceptViewRejectClick() {
  GameBoardCreator& c = e.c;
  if (!c.swap) return;
  rejectSwapOffer(*c.swap);
  // Rejected offers are kept in the same list as accepted ones, told apart by their result.
  e.game().swaps.push_back(*c.swap);
  closeAnswerView();
}

// Destroys the swap, so references to it end here and callers must take what they need from it
// beforehand.
void TradeOffers::closeAnswerView() {
  deeds_.DestroyUIDeeds();
  e.need("SwapAcceptView").setShown(false);
  e.c.swap.reset();
}

}  // namespace zk
