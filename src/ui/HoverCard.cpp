/*
 * Shows a summary card beside the estate square the pointer rests on. step() polls the hovered
 * flags each frame, restarts the pause when the square changes and calls show() once the pause has
 * passed. show() fills the views made by build() and moves them next to the square. While shown_
 * is set the card is not refilled, so its facts are those of the moment it opened.
 */
#include "ui/HoverCard.h"

#include <algorithm>
#include <string>

#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "start/BoardLayout.h"
#include "start/SquareName.h"
#include "ui/GamePresenter.h"
#include "ui/ViewBuilder.h"

namespace zk {

namespace {

constexpr float kW = 300, kH = 150, kGap = 10;
constexpr Tint kPaper = {1.f, 0.99f, 0.95f, 0.97f};
constexpr Tint kNoGroup = {0.85f, 0.85f, 0.85f, 1};

// Beside the square, towards the board's centre, and inside the board.
Rect placeBeside(const Rect& sq, int square) {
  const float far = BoardLayout::kSize - BoardLayout::kCorner;
  const float lowX = BoardLayout::kCorner, highX = far - kW;
  const float lowY = BoardLayout::kCorner, highY = far - kH;
  // Both axes are first centred on the square and clamped to the area inside the ring of squares,
  // so a card near a corner does not cover the adjoining side. The switch then replaces the one
  // axis that points to the centre.
  float x = std::clamp(sq.x + (sq.w - kW) / 2, lowX, highX);
  float y = std::clamp(sq.y + (sq.h - kH) / 2, lowY, highY);
  // Ten squares make a side: square 25 gives 2, so its card goes below it, while square 7 gives 0
  // and its card goes above.
  switch (square / 10) {
    case 0:
      y = sq.y - kH - kGap;
      break;
    case 1:
      x = sq.x + sq.w + kGap;
      break;
    case 2:
      y = sq.y + sq.h + kGap;
      break;
    default:
      x = sq.x - kW - kGap;
      break;
  }
  return {x, y, kW, kH};
}

}  // namespace

void HoverCard::build(View& root) {
  using viewbuild::add;
  using viewbuild::label;
  View& card = add(root, kName, ViewKind::Panel, {0, 0, kW, kH});
  card.setShown(false);
  card.setTint(kPaper);
  View& band = add(card, "HoverBand", ViewKind::Image, {8, 8, kW - 16, 50});
  label(band, "HoverName", {16, 10, kW - 32, 46}, TextAlign::Center);
  label(card, "HoverFacts", {16, 62, kW - 32, kH - 70}, TextAlign::Center);
}

int HoverCard::hoveredSquare() const {
  const View* squares = e.views.squares;
  if (!squares) return -1;
  // The layer holds the squares' touch areas in board order, so a child's place is its square.
  for (std::size_t i = 0; i < squares->childCount() && i < 40; ++i) {
    if (squares->child(i)->flag(View::kHovered)) return static_cast<int>(i);
  }
  return -1;
}

void HoverCard::step(double dt) {
  const int square = hoveredSquare();
  // Leaving for no square counts as a change too. Moving straight from one estate to the next
  // hides the card and starts the full pause again.
  if (square != square_) {
    square_ = square;
    since_ = 0;
    hide();
    return;
  }
  since_ += dt;
  if (square_ < 0 || shown_ || since_ < kPauseSeconds) return;
  const BoardItem* item = e.board().getItem(square_);
  if (item && item->isEstate()) show(square_);
}

void HoverCard::show(int square) {
  View* card = e.find(kName);
  const BoardItem* item = e.board().getItem(square);
  if (!card || !item) return;
  const Rect at = placeBeside(BoardLayout::square(square), square);
  // Moves by the difference from the present place, since the card stays where the last show()
  // left it.
  card->moveBy(at.x - card->rect().x, at.y - card->rect().y);
  View& band = *card->child("HoverBand");
  if (const auto& color = item->getColor()) {
    band.setTint({color->RCode, color->GCode, color->BCode, 1});
  } else {
    band.setTint(kNoGroup);
  }
  band.child("HoverName")->setText(squareName(*item, e.host.localization));
  std::string facts =
      Localization::compose(e.text("deed_price"), {std::to_string(item->getPrice())});
  if (const Player* owner = item->getOwner()) {
    facts += "\n" + Localization::compose(e.text("deed_owner"), {owner->getName()});
    // With buildings the rent is the building row's; a bare land's depends on its group,
    // which the deed card tells.
    const int level = item->getType() == ItemType::LAND ? item->getBuildingCount() : 0;
    if (level > 0 && !item->getIsMortgaged()) {
      const int rents[5] = {item->getFirstHouseRent(), item->getSecondHouseRent(),
                            item->getThirdHouseRent(), item->getFourthHouseRent(),
                            item->getHotelRent()};
      // Levels 1 to 4 pick a house rent and 5 or more the hotel's: level 3 reads rents[2], the
      // third house.
      facts += "\n" + e.text("rent") + " " + std::to_string(rents[std::min(level, 5) - 1]);
    }
  }
  card->child("HoverFacts")->setText(std::move(facts));
  card->setShown(true);
  shown_ = true;
}

void HoverCard::hide() {
  if (!shown_) return;
  if (View* card = e.find(kName)) card->setShown(false);
  shown_ = false;
}

}  // namespace zk
