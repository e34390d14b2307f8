#include "ui/AuctionViews.h"

#include "ui/AuctionPresenter.h"
#include "ui/ViewBuilder.h"

namespace zk {

namespace {

using viewbuild::add;
using viewbuild::addButton;
using viewbuild::addDialog;
using viewbuild::label;

// A bidder's icon keeps the player buttons' proportions: the pawn in the circle at the
// left, the name and the budget in the white field at the right.
void addIcon(View& view, const char* name, float x, float y) {
  constexpr float w = 163, h = 90;
  View& icon = add(view, name, ViewKind::Image, {x, y, w, h});
  icon.setShown(false);
  const float side = h * 0.56f;
  add(icon, "Pawn", ViewKind::Image, {x + h * 0.36f - side / 2, y + (h - side) / 2, side, side});
  label(icon, "Name", {x + 63, y + 8, 90, 36}, TextAlign::Center);
  label(icon, "Budget", {x + 63, y + 46, 90, 36}, TextAlign::Center);
}

}  // namespace

void buildAuctionViews(View& root) {
  View& view = addDialog(root, "AuctionView", {130, 100, 740, 800});
  label(view, "HeaderText", {150, 112, 700, 56}, TextAlign::Center);
  for (std::size_t i = 0; i < AuctionPresenter::kIcons.size(); ++i) {
    addIcon(view, AuctionPresenter::kIcons[i], 150.f + static_cast<float>(i) * 179.f, 180);
  }
  // The big card of the estate at the left; its name and its group's cards to its right.
  add(view, "AuctionDeedContent", ViewKind::Panel, {150, 285, 700, 190});
  label(view, "AuctionItemText", {310, 285, 540, 50}, TextAlign::Left);
  label(view, "OfferText", {150, 488, 330, 50}, TextAlign::Left);
  // Shows the amount offered; it is chosen with the slider.
  label(view, "InputOffer", {490, 488, 360, 50}, TextAlign::Right);
  add(view, "SliderOffer", ViewKind::Slider, {150, 545, 700, 50});
  label(view, "OfferListText", {150, 605, 700, 185}, TextAlign::Left);
  addButton(view, "BtnBid", {150, 805, 340, 80}).child(1)->setSprite("Textures/Deed/buy");
  addButton(view, "BtnFold", {510, 805, 340, 80}).child(1)->setSprite("Textures/Deed/cancel");
}

}  // namespace zk
