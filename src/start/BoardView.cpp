/*
 * Draws ownership, buildings and mortgages onto the board's squares. Each square has one child
 * view under "OwnerColors" and one under "HomeSprites", both named by the square's board order.
 * Building and mortgage share the second view, so drawing one replaces the other, and the item is
 * told the sprite path as well.
 */
#include "start/BoardView.h"

#include "host/TextCase.h"
#include "model/Board.h"
#include "model/BoardItem.h"

namespace zk {

Tint BoardView::colorTint(Color color) {
  switch (color) {
    case Color::RED:
      return {0.86f, 0.16f, 0.16f, 1};
    case Color::BLUE:
      return {0.13f, 0.40f, 0.86f, 1};
    case Color::GREEN:
      return {0.12f, 0.65f, 0.28f, 1};
    case Color::YELLOW:
      return {0.96f, 0.78f, 0.10f, 1};
  }
  return {};
}

// Null when either the parent or the square's child is missing; callers test for it.
View* BoardView::marker(const BoardItem& item) const {
  View* markers = views_.find("OwnerColors");
  return markers ? markers->child(std::to_string(item.getBoardOrder())) : nullptr;
}

void BoardView::paintMarker(const BoardItem& item, const Player* player) {
  View* mark = marker(item);
  if (!mark) return;
  mark->setShown(player != nullptr);
  if (!player) return;
  mark->setTint(colorTint(player->getColor()));
  // The shape tells the seats apart without colour.
  mark->setSprite("Textures/Owner/" + std::to_string(player->getPlayerNo()));
}

void BoardView::setItemOwnerRectangle(const BoardItem& item, const Player* player) {
  paintMarker(item, player);
  // A change of owner also closes the deed view; the overload without a player leaves it open.
  if (View* deed = views_.find("Deed")) deed->setShown(false);
}

void BoardView::setItemOwnerRectangle(const BoardItem& item) {
  paintMarker(item, item.getOwner());
}

void BoardView::removeItemOwnerSprite(const BoardItem& item) {
  if (View* mark = marker(item)) mark->setShown(false);
}

// Matches squares by their current owner, so it must run before the player's estates are given
// away; afterwards it would find none.
void BoardView::detachItemOwnerRectangle(const Board& board, const Player& player) {
  for (const auto& item : board.getItems()) {
    if (item->getOwner() == &player) removeItemOwnerSprite(*item);
  }
}

View* BoardView::picture(const BoardItem& item) const {
  View* pictures = views_.find("HomeSprites");
  return pictures ? pictures->child(std::to_string(item.getBoardOrder())) : nullptr;
}

std::string BoardView::buildingKind(BuildingType type) {
  switch (type) {
    case BuildingType::ONEHOUSE:
      return "mustakil";
    case BuildingType::TWOHOUSES:
      return "dubleks";
    case BuildingType::THREEHOUSES:
      return "tripleks";
    case BuildingType::FOURHOUSES:
      return "apartman";
    case BuildingType::HOTEL:
      return "otel";
    case BuildingType::NONE:
      break;
  }
  return "";
}

// A hotel in style "CLASSIC" gives "Textures/gfx/CLASSIC/cl_otel_" followed by the colour in lower
// case.
std::string BoardView::buildingSprite(const std::string& style, BuildingType type, Color color) {
  return "Textures/gfx/" + style + "/cl_" + buildingKind(type) + "_" + lowerAscii(toString(color));
}

void BoardView::drawBuildingImage(const std::string& style, BoardItem& item) {
  View* view = picture(item);
  if (!view) return;
  // The owner's colour is part of the file name, so a square without an owner has no picture
  // either. Leaving here also keeps the getOwner() calls below from meeting null.
  if (item.getBuildingType() == BuildingType::NONE || !item.getOwner()) {
    view->setShown(false);
    view->setSprite("");
    item.setItemBuilding("");
    return;
  }
  std::string sprite = buildingSprite(style, item.getBuildingType(), item.getOwner()->getColor());
  view->setSprite(sprite);
  view->setShown(true);
  item.setItemBuilding(sprite);
}

void BoardView::drawMortgageImage(BoardItem& item) {
  // Leaves the view untouched when nothing is mortgaged, so a building picture stays.
  if (!item.isRelatedMortgaged()) return;
  View* view = picture(item);
  if (!view) return;
  view->setSprite("Textures/gfx/mortgage");
  view->setShown(true);
  item.setItemMortgage("Textures/gfx/mortgage");
}

void BoardView::DetachItemMortgageOrHomeSprite(BoardItem& item) {
  if (View* view = picture(item)) {
    view->setSprite("");
    view->setShown(false);
  }
  item.setItemMortgage("");
}

}  // namespace zk
