/*
 * Makes estate cards by cloning a hidden template, filling the clone and giving it to the panel
 * that shows it. The panels that received cards are remembered in panels_, and DestroyUIDeeds uses
 * that list and the shared tag to remove them again. Ticks on the cards go straight into the trade
 * presenter's arItemCheck, which outlasts the cards and has to be cleared by its user.
 */
#include "ui/UIDeeds.h"

#include <algorithm>

#include "host/Host.h"
#include "model/BoardItem.h"
#include "start/BoardView.h"
#include "start/GameBoardCreator.h"
#include "start/SquareName.h"
#include "ui/ComputerViews.h"
#include "ui/GamePresenter.h"

namespace zk {

namespace {

constexpr Tint kMortgagedText = {0.55f, 0.55f, 0.55f, 1};

}  // namespace

std::string UIDeeds::shortName(const std::string& name, std::size_t most) {
  // The place after the comma is the group's, which the band's colour already says.
  std::string text = name.substr(0, name.find(','));
  std::size_t points = 0, cut = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so skipping them counts characters
    // and keeps the cut from splitting one.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // With most at 14, the cut is set where the 14th character starts and used once a 15th turns
    // up: 13 characters and the ellipsis remain. A name of exactly 14 is returned whole.
    if (points == most - 1) cut = i;
    if (++points > most) return text.substr(0, cut) + "…";
  }
  return text;
}

View& UIDeeds::MakeUIDeed(const BoardItem& item, float x, float y, View& parent, bool isShowPlayer,
                          bool isShowOwner, bool isBigDeed) {
  View& templ = e.need(isBigDeed ? "UIBigDeed" : "UIDeed");
  auto card = templ.clone("Card" + std::to_string(item.getBoardOrder()));
  card->setTag(kTag);
  card->setShown(true);
  const Rect at = parent.rect();
  const Rect size = templ.rect();
  // The template's children keep their places relative to its corner.
  card->moveBy(at.x + x - size.x, at.y + y - size.y);
  if (item.getColor()) {
    const RGBCode& color = *item.getColor();
    card->child(0)->setTint({color.RCode, color.GCode, color.BCode, 1});
  }
  card->child(1)->setText(shortName(squareName(item, e.host.localization)));
  // The board's own picture of the estate's buildings or its mortgage, over the band.
  const View* onBoard = e.find("HomeSprites")
                            ? e.find("HomeSprites")->child(std::to_string(item.getBoardOrder()))
                            : nullptr;
  // The mark is hidden when the board has no picture for this square, or has one that is hidden or
  // empty.
  if (View* mark = card->child("Mark")) {
    const bool marked = onBoard && onBoard->isShown() && !onBoard->sprite().empty();
    mark->setShown(marked);
    if (marked) mark->setSprite(onBoard->sprite());
  }
  if (item.getIsMortgaged()) card->child(1)->setTint(kMortgagedText);
  card->child(2)->setText(std::to_string(item.getPrice()));
  View* tick = card->child(3);
  tick->setShown(!isShowPlayer);
  if (!isShowPlayer) {
    std::string order = std::to_string(item.getBoardOrder());
    tick->setOn(false);
    tick->setOnClick([this, tick, order] {
      auto& ticked = e.properties.trades.arItemCheck;
      tick->setOn(!tick->isOn());
      // Removing the entry before adding it keeps a square in the list at most once; unticking
      // just removes it.
      ticked.erase(std::remove(ticked.begin(), ticked.end(), order), ticked.end());
      if (tick->isOn()) ticked.push_back(order);
    });
  }
  View* owner = card->child(4);
  owner->setShown(isShowOwner && item.getOwner());
  if (isShowOwner && item.getOwner())
    owner->setTint(BoardView::colorTint(item.getOwner()->getColor()));
  // Panels are listed once however many cards they get. The pointers do not own them, so a panel
  // must live until DestroyUIDeeds has run.
  if (std::find(panels_.begin(), panels_.end(), &parent) == panels_.end()) {
    panels_.push_back(&parent);
  }
  return parent.adopt(std::move(card));
}

View& UIDeeds::MakeUIBotDeed(const BoardItem& item, const Rect& spot, View& parent,
                             const std::string& sprite, const std::string& cost) {
  View& templ = e.need(ComputerViews::kCard);
  auto card = templ.clone("Card" + std::to_string(item.getBoardOrder()));
  card->setTag(kTag);
  card->setShown(true);
  // The scale comes from the template's rectangle. A template 100 wide in a spot 200 wide gives sx
  // = 2, so a child 10 from the left edge lands 20 from it at double width. The template's width
  // and height must not be zero.
  const Rect from = templ.rect();
  const float sx = spot.w / from.w, sy = spot.h / from.h;
  card->setRect(spot);
  for (const auto& child : card->children()) {
    const Rect r = child->rect();
    child->setRect(
        {spot.x + (r.x - from.x) * sx, spot.y + (r.y - from.y) * sy, r.w * sx, r.h * sy});
  }
  if (item.getColor()) {
    const RGBCode& color = *item.getColor();
    card->child(0)->setTint({color.RCode, color.GCode, color.BCode, 1});
  }
  card->child(1)->setText(shortName(squareName(item, e.host.localization)));
  card->child(2)->setText(std::to_string(item.getPrice()));
  // From index 3 on this template differs from the estate card: a picture and the cost stand where
  // that one has its tick and owner.
  card->child(3)->setSprite(sprite);
  card->child(4)->setText(cost);
  if (std::find(panels_.begin(), panels_.end(), &parent) == panels_.end()) {
    panels_.push_back(&parent);
  }
  return parent.adopt(std::move(card));
}

void UIDeeds::DestroyUIDeeds() {
  for (View* panel : panels_) panel->destroyByTag(kTag);
  // Forgetting the panels makes a repeated call harmless and leaves no pointers to panels that may
  // go away later.
  panels_.clear();
}

}  // namespace zk
