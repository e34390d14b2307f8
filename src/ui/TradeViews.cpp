/*
 * Creates the trade views as hidden children of the root, which TradePresenter later finds by
 * name, fills and shows. Children are placed in the same coordinates as their parent, so moving a
 * panel means changing the numbers of its contents too. The big card is a template: UIDeeds clones
 * it and shows the clone.
 */
#include "ui/TradeViews.h"

#include <string>

#include "ui/ViewBuilder.h"

namespace zk {

namespace {

using viewbuild::add;
using viewbuild::addButton;

void buildOfferView(View& root) {
  View& view = add(root, "SwapView", ViewKind::Panel, {50, 80, 900, 860});
  view.setShown(false);
  view.setModal(true);
  add(view, "SwapHeaderText", ViewKind::Label, {70, 95, 860, 60});
  add(view, "OfferDeed", ViewKind::Panel, {70, 170, 100, 130});
  add(view, "SwapMoneyText", ViewKind::Label, {200, 170, 420, 50});
  // Shows the slider's amount; the amount is chosen with the slider only, within its range.
  add(view, "SwapInput", ViewKind::Label, {640, 170, 290, 50}).setText("0");
  add(view, "BtnSwapSlider", ViewKind::Slider, {200, 240, 730, 50});
  View& rorodad = add(view, "SwapShoppingCard", ViewKind::Toggle, {200, 300, 400, 50});
  add(rorodad, "Box", ViewKind::Image, {200, 305, 40, 40});
  add(rorodad, "Label", ViewKind::Label, {250, 300, 350, 50}).setText("+25000");
  // The presenter shows the toggle when the bidder holds at least one such card.
  rorodad.setShown(false);
  add(view, "SwapItemText", ViewKind::Label, {620, 300, 310, 50});
  // The presenter wraps its rows of cards by this width; at 150 a row, the height of 450 has room
  // for three.
  add(view, "SwapDeedContent", ViewKind::Panel, {70, 370, 860, 450});
  addButton(view, "BtnSwapTrade", {100, 840, 360, 85});
  addButton(view, "BtnSwapCancel", {540, 840, 360, 85});
}

void buildAnswerView(View& root) {
  View& view = add(root, "SwapAcceptView", ViewKind::Panel, {50, 80, 900, 860});
  view.setShown(false);
  view.setModal(true);
  add(view, "SwapAcceptHeaderText", ViewKind::Label, {70, 95, 860, 60});
  add(view, "SwapAcceptImageBidder", ViewKind::Image, {70, 170, 90, 90});
  add(view, "SwapAcceptBidderOfferText", ViewKind::Label, {170, 190, 250, 50});
  add(view, "SwapAcceptImageReceiver", ViewKind::Image, {840, 170, 90, 90});
  add(view, "SwapAcceptReceiverOfferText", ViewKind::Label, {580, 190, 250, 50});
  add(view, "SwapAcceptShoppingText", ViewKind::Label, {170, 250, 250, 50}).setShown(false);
  // Who offers to whom, and the full name of the estate asked for (its card shows it short).
  add(view, "SwapAcceptBidderName", ViewKind::Label, {60, 265, 210, 40});
  add(view, "SwapAcceptReceiverName", ViewKind::Label, {730, 265, 210, 40});
  add(view, "SwapAcceptItemText", ViewKind::Label, {250, 150, 500, 45});
  add(view, "SwapAcceptBigDeed", ViewKind::Panel, {430, 200, 140, 180});
  add(view, "SwapAcceptDeedContent", ViewKind::Panel, {70, 340, 300, 450});
  add(view, "SwapAcceptOfferResultText", ViewKind::Label, {70, 700, 860, 120});
  addButton(view, "SwapAcceptBtnAccept", {100, 840, 360, 85});
  addButton(view, "SwapAcceptBtnReject", {540, 840, 360, 85});
  // OK spans x 320 to 680, across the end of Accept at 460 and the start of Reject at 540, so it
  // must not be shown together with them.
  addButton(view, "SwapAcceptBtnOK", {320, 840, 360, 85}).setShown(false);
}

}  // namespace

void buildTradeViews(View& root) {
  buildOfferView(root);
  buildAnswerView(root);
  // The size equals that of SwapAcceptBigDeed, so a copy placed at that panel's corner fills it
  // exactly.
  View& big = add(root, "UIBigDeed", ViewKind::Panel, {0, 0, 140, 180});
  big.setShown(false);
  viewbuild::cardPaper(big);
  // MakeUIDeed reaches the parts from Band to Owner by index and Mark by name, so their order must
  // stay and new parts belong after them.
  add(big, "Band", ViewKind::Image, {0, 0, 140, 40});
  add(big, "Name", ViewKind::Label, {5, 45, 130, 60});
  add(big, "Price", ViewKind::Label, {5, 110, 130, 40});
  add(big, "Tick", ViewKind::Toggle, {105, 150, 30, 30});
  add(big, "Owner", ViewKind::Image, {5, 150, 30, 30});
  add(big, "Mark", ViewKind::Image, {100, 2, 36, 36}).setShown(false);
}

}  // namespace zk
