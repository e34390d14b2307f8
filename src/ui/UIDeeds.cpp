#include "ui/UIDeeds.h"

#include <algorithm>

#include "host/Host.h"
#include "model/BoardItem.h"
#include "start/BoardView.h"
#include "start/GameBoardCreator.h"
#include "start/SquareName.h"
#include "ui/GamePresenter.h"

namespace zk {

std::string UIDeeds::firstLetter(const std::string& text) {
  if (text.empty()) return "";
  auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
  return text.substr(0, std::min(length, text.size()));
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
  card->child(1)->setText(firstLetter(squareName(item, e.host.localization)));
  card->child(2)->setText(std::to_string(item.getPrice()));
  View* tick = card->child(3);
  tick->setShown(!isShowPlayer);
  if (!isShowPlayer) {
    std::string order = std::to_string(item.getBoardOrder());
    tick->setOn(false);
    tick->setOnClick([this, tick, order] {
      auto& ticked = e.properties.trades.arItemCheck;
      tick->setOn(!tick->isOn());
      ticked.erase(std::remove(ticked.begin(), ticked.end(), order), ticked.end());
      if (tick->isOn()) ticked.push_back(order);
    });
  }
  View* owner = card->child(4);
  owner->setShown(isShowOwner && item.getOwner());
  if (isShowOwner && item.getOwner())
    owner->setTint(BoardView::colorTint(item.getOwner()->getColor()));
  if (std::find(panels_.begin(), panels_.end(), &parent) == panels_.end()) {
    panels_.push_back(&parent);
  }
  return parent.adopt(std::move(card));
}

void UIDeeds::DestroyUIDeeds() {
  for (View* panel : panels_) panel->destroyByTag(kTag);
  panels_.clear();
}

}  // namespace zk
