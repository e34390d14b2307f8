/*
 * Builds the printed board once as a tree of views and fills it from the board's items on demand.
 * build lays down the centre and 40 hidden faces; present then fills and shows them, or hides them
 * all when there is no board of 40 squares. Both take a square's geometry from
 * GameSceneViews::squareParts. Filling finds the parts of a face by the child names given at
 * building, so the names in buildFace and fillFace have to stay the same.
 */
#include "ui/BoardFaceViews.h"

#include "host/Localization.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/BoardLayout.h"
#include "start/GamePrefs.h"
#include "start/SquareName.h"
#include "ui/GameSceneViews.h"
#include "ui/ViewBuilder.h"

namespace zk {

namespace {

using viewbuild::add;
using viewbuild::label;

constexpr Tint kInk = {0.12f, 0.14f, 0.19f, 1};
constexpr Tint kLine = {0.22f, 0.25f, 0.28f, 1};
// The alpha of 0.45 lets the square's name and price show through.
constexpr Tint kVeil = {0.35f, 0.35f, 0.38f, 0.45f};

Tint paperOf(int edition) {
  // Edition 1 has its own paper and every other number takes the second tint, the same split that
  // present uses for the edition's name.
  return edition == 1 ? Tint{0.98f, 0.95f, 0.87f, 1} : Tint{0.97f, 0.99f, 0.96f, 1};
}

// Square edges: a thin dark line, no rounding.
ViewStyle edged(float strokeWidth) {
  ViewStyle style;
  style.radius = 0;
  style.strokeWidth = strokeWidth;
  style.stroke = kLine;
  return style;
}

ViewStyle text(float units, bool bold) {
  ViewStyle style;
  style.textUnits = units;
  style.bold = bold;
  return style;
}

// Hands the view back so that a tint or sprite can be set in the same expression.
View& styled(View& view, const ViewStyle& style) {
  view.setStyle(style);
  return view;
}

void buildCentre(View& still) {
  const float size = BoardLayout::kSize;
  View& centre = add(still, "BoardCentre", ViewKind::Panel, {0, 0, size, size});
  View& title =
      styled(label(centre, "Title", {200, 250, 600, 110}, TextAlign::Center), text(96, true));
  title.setText("ZELKARO");
  title.setTint({0.13f, 0.30f, 0.45f, 1});
  styled(label(centre, "Edition", {250, 365, 500, 50}, TextAlign::Center), text(36, false))
      .setTint({0.30f, 0.35f, 0.40f, 1});
  const struct {
    const char* name;
    const char* sprite;
    Rect rect;
    float angle;
  } decks[] = {{"ChanceDeck", "Textures/Cards/chance", {205, 700, 230, 172}, -9.f},
               {"ChestDeck", "Textures/Cards/chest", {565, 700, 230, 172}, 9.f}};
  for (const auto& deck : decks) {
    ViewStyle turned;
    turned.angle = deck.angle;
    styled(add(centre, deck.name, ViewKind::Image, deck.rect), turned).setSprite(deck.sprite);
  }
}

void buildFace(View& faces, int index) {
  const GameSceneViews::SquareParts parts = GameSceneViews::squareParts(index);
  View& face =
      styled(add(faces, std::to_string(index), ViewKind::Panel, parts.square), edged(1.5f));
  // Stays hidden until fillFace has an item to show.
  face.setShown(false);
  styled(add(face, "Band", ViewKind::Panel, parts.band), edged(1.5f)).setShown(false);
  // Added without a rectangle: fillFace places it, depending on the kind of square.
  add(face, "Icon", ViewKind::Image).setShown(false);
  // Squares 0, 10, 20 and 30 are the corners; their names are larger and bold.
  const bool corner = index % 10 == 0;
  ViewStyle name = text(corner ? 20.f : 15.f, corner);
  name.ellipsis = true;
  styled(label(face, "Name", parts.name, TextAlign::Center), name).setTint(kInk);
  styled(label(face, "Price", parts.price, TextAlign::Center), text(15, true)).setTint(kInk);
  View& veil = styled(add(face, "Mortgaged", ViewKind::Panel, parts.square), edged(0));
  veil.setTint(kVeil);
  veil.setShown(false);
}

std::string amountOf(const BoardItem& item) {
  if (item.isEstate()) return std::to_string(item.getPrice());
  // A tax square keeps the amount due in its land rent.
  if (item.getType() == ItemType::TAX) return std::to_string(item.getLandRent());
  return "";
}

void fillFace(View& face, const BoardItem& item, int index, int edition,
              const Localization& localization) {
  const GameSceneViews::SquareParts parts = GameSceneViews::squareParts(index);
  face.setShown(true);
  face.setTint(paperOf(edition));
  // The children are used without a null check, so the face must be one made by buildFace.
  View& band = *face.child("Band");
  View& icon = *face.child("Icon");
  const std::string picture = BoardFaceViews::squareIcon(static_cast<int>(item.getType()));
  const bool corner = index % 10 == 0;
  // A land square without a colour gets no band, and no picture either, because squareIcon has
  // none for land.
  const bool banded = item.getColor() && item.getType() == ItemType::LAND;
  // Starts from the untouched rectangle on every call; shrinking the label's current one would
  // take away more room each time the board is presented.
  Rect name = parts.name;
  band.setShown(banded);
  icon.setShown(!banded && !picture.empty());
  icon.setSprite(picture);
  if (banded) {
    const RGBCode& c = *item.getColor();
    band.setTint({c.RCode, c.GCode, c.BCode, 1});
  } else if (corner) {
    // A corner has its picture in the building area, and its name keeps the full rectangle.
    icon.setRect(parts.building);
  } else {
    // Squares outside the colour groups show their picture on the inner edge instead, and
    // their name gives it some room.
    const Rect& b = parts.band;
    constexpr float side = 34, room = 12;
    // Squares 1 to 9 give 0 and squares 31 to 39 give 3.
    const int edge = index / 10;
    // Centred in the band first; the branches below then shift one coordinate, leaving 2 units to
    // the band's edge.
    Rect at = {b.x + (b.w - side) / 2, b.y + (b.h - side) / 2, side, side};
    if (edge == 0) {
      at.y = b.y + 2;
      name.y += room;
      name.h -= room;
    } else if (edge == 1) {
      // Square 12, for example, has its picture at the right end of the band, and its name loses
      // 12 units of width on that side.
      at.x = b.x + b.w - side - 2;
      name.w -= room;
    } else if (edge == 2) {
      at.y = b.y + b.h - side - 2;
      name.h -= room;
    } else {
      at.x = b.x + 2;
      // Start and width change by the same 12 units, so the far side of the name stays where it
      // was. Edge 0 does the same with y and height.
      name.x += room;
      name.w -= room;
    }
    icon.setRect(at);
  }
  View& nameLabel = *face.child("Name");
  nameLabel.setRect(name);
  const std::string fullName = squareName(item, localization);
  // Where the whole name cannot be read on a small board, the square shows the street
  // alone: its colour band already tells the town.
  const std::size_t town = fullName.rfind(", ");
  // The cut is at the last comma, so "Mill Lane, Oldtown" is shortened to "Mill Lane" and a street
  // with a comma of its own stays whole. An empty short text is set for the other squares.
  nameLabel.setShortText(banded && town != std::string::npos ? fullName.substr(0, town) : "");
  nameLabel.setText(fullName);
  face.child("Price")->setText(amountOf(item));
  face.child("Mortgaged")->setShown(item.getIsMortgaged());
}

}  // namespace

// Land and numbers outside the enum both end in the empty text, which fillFace takes as no
// picture.
std::string BoardFaceViews::squareIcon(int type) {
  switch (static_cast<ItemType>(type)) {
    case ItemType::START:
      return "Textures/Squares/start";
    case ItemType::INJAIL:
      return "Textures/Squares/jail";
    case ItemType::PARK:
      return "Textures/Squares/park";
    case ItemType::GOJAIL:
      return "Textures/Squares/gojail";
    case ItemType::CHANCE:
      return "Textures/Squares/chance";
    case ItemType::CHEST:
      return "Textures/Squares/chest";
    case ItemType::TAX:
      return "Textures/Squares/tax";
    case ItemType::AVM:
      return "Textures/Squares/mall";
    case ItemType::BRIDGE:
      return "Textures/Squares/bridge";
    case ItemType::LAND:
      break;
  }
  return "";
}

void BoardFaceViews::build(View& root) {
  const float size = BoardLayout::kSize;
  ViewStyle kept;
  kept.cached = true;
  View& still = styled(add(root, "BoardPicture", ViewKind::Panel, {0, 0, size, size}), kept);
  add(still, "Board", ViewKind::Image, {0, 0, size, size});
  buildCentre(still);
  View& faces = add(still, "SquareFaces", ViewKind::Panel, {0, 0, size, size});
  // Added in index order, because present fetches the faces by position and not by name.
  for (int i = 0; i < 40; ++i) buildFace(faces, i);
}

void BoardFaceViews::present(View& root, const Board* board, int edition,
                             const Localization& localization) {
  View* centre = root.find("BoardCentre");
  View* faces = root.find("SquareFaces");
  // Does nothing when called before build.
  if (!centre || !faces) return;
  const std::string key(GamePrefs::boardType[edition == 1 ? 1 : 0]);
  // The key itself is the fallback where the language has no text for it.
  centre->child("Edition")->setText(localization.textOr(key, key));
  // Checked once here, so that every index from 0 to 39 is valid in the loop.
  const bool whole = board && board->getItems().size() == 40;
  for (int i = 0; i < 40; ++i) {
    View* face = faces->child(static_cast<std::size_t>(i));
    if (!face) continue;
    const BoardItem* item = whole ? board->getItem(i) : nullptr;
    if (item) {
      fillFace(*face, *item, i, edition, localization);
    } else {
      face->setShown(false);
    }
  }
}

}  // namespace zk
