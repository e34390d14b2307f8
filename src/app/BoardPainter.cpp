/*
 * Draws what the game scene adds to its views, reading the board model afresh each time. afterView
 * picks the drawing by the view's name and kind: the centre and the squares for the board, a pawn
 * for a player's button. angleOf notes when a die's sprite changes and tilts it for a short while
 * after. animating() reads those same notes, so it knows of a die only once angleOf has been asked
 * about it.
 */
#include "app/BoardPainter.h"

#include <cmath>

#include "host/Clock.h"
#include "host/Localization.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/GameBoardCreator.h"
#include "start/GamePrefs.h"
#include "start/SquareName.h"
#include "ui/GameSceneViews.h"

namespace zk {

namespace {

constexpr Tint kInk = {0.12f, 0.14f, 0.19f, 1};
constexpr Tint kLine = {0.22f, 0.25f, 0.28f, 1};

Tint paperOf(int edition) {
  return edition == 1 ? Tint{0.98f, 0.95f, 0.87f, 1} : Tint{0.97f, 0.99f, 0.96f, 1};
}

}  // namespace

std::string BoardPainter::squareIcon(int type) {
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

std::string BoardPainter::squareName(int index) const {
  const Board* board = creator_.myBoard;
  const BoardItem* item = board ? board->getItem(index) : nullptr;
  return item ? zk::squareName(*item, localization_) : "";
}

// Estates show their price and tax squares their land rent; the other squares, and a missing board
// or item, give "".
std::string BoardPainter::squareAmount(int index) const {
  const Board* board = creator_.myBoard;
  const BoardItem* item = board ? board->getItem(index) : nullptr;
  if (!item) return "";
  if (item->isEstate()) return std::to_string(item->getPrice());
  if (item->getType() == ItemType::TAX) return std::to_string(item->getLandRent());
  return "";
}

void BoardPainter::drawSquares(ViewRenderer& r) {
  const Board* board = creator_.myBoard;
  // The squares are placed by index on a ring of 40, so a board with another number of items is
  // not drawn at all.
  if (!board || board->getItems().size() != 40) return;
  const int edition = creator_.myGame ? creator_.myGame->BOARD_TYPE : 0;
  for (int i = 0; i < 40; ++i) {
    const BoardItem* item = board->getItem(i);
    if (!item) continue;
    const GameSceneViews::SquareParts parts = GameSceneViews::squareParts(i);
    r.fillRound(parts.square, 0, paperOf(edition), kLine, 1.5f);
    const std::string icon = squareIcon(static_cast<int>(item->getType()));
    // Squares 0, 10, 20 and 30: their picture goes into the building area and their name is larger
    // and bold.
    const bool corner = i % 10 == 0;
    Rect name = parts.name;
    if (item->getColor() && item->getType() == ItemType::LAND) {
      const RGBCode& c = *item->getColor();
      r.fillRound(parts.band, 0, {c.RCode, c.GCode, c.BCode, 1}, kLine, 1.5f);
    } else if (!corner) {
      // Squares outside the colour groups show their picture on the inner edge instead,
      // and their name gives it some room.
      const Rect& b = parts.band;
      constexpr float side = 34, room = 12;
      // The same for the nine squares between two corners: 11 to 19 give 1. There the picture sits
      // 2 units inside the band's right edge and the name loses 12 units on its right.
      const int edge = i / 10;
      Rect at = {b.x + (b.w - side) / 2, b.y + (b.h - side) / 2, side, side};
      if (edge == 0) {
        at.y = b.y + 2;
        name.y += room;
        name.h -= room;
      } else if (edge == 1) {
        at.x = b.x + b.w - side - 2;
        name.w -= room;
      } else if (edge == 2) {
        at.y = b.y + b.h - side - 2;
        name.h -= room;
      } else {
        at.x = b.x + 2;
        name.x += room;
        name.w -= room;
      }
      r.sprite(icon, at);
    }
    if (corner) r.sprite(icon, parts.building);
    r.text(squareName(i), name, TextAlign::Center, kInk, corner, corner ? 20.f : 15.f);
    const std::string amount = squareAmount(i);
    if (!amount.empty()) r.text(amount, parts.price, TextAlign::Center, kInk, true, 15.f);
    // Drawn last, so the grey veil lies over the square's paper, name and amount; at 0.45 opacity
    // they still show through.
    if (item->getIsMortgaged()) r.fillRound(parts.square, 0, {0.35f, 0.35f, 0.38f, 0.45f});
  }
}

void BoardPainter::drawCentre(ViewRenderer& r) {
  // Everything here is centred on x = 500: the title spans 200 to 800, and the two cards end at
  // 435 and start at 565, 65 to either side.
  const int edition = creator_.myGame ? creator_.myGame->BOARD_TYPE : 0;
  r.text("ZELKARO", {200, 250, 600, 110}, TextAlign::Center, {0.13f, 0.30f, 0.45f, 1}, true, 96.f);
  const std::string edition_key(GamePrefs::boardType[edition == 1 ? 1 : 0]);
  r.text(localization_.textOr(edition_key, edition_key), {250, 365, 500, 50}, TextAlign::Center,
         {0.30f, 0.35f, 0.40f, 1}, false, 36.f);
  r.sprite("Textures/Cards/chance", {205, 700, 230, 172}, {}, -9.f);
  r.sprite("Textures/Cards/chest", {565, 700, 230, 172}, {}, 9.f);
}

void BoardPainter::drawSeatPawn(const View& button, ViewRenderer& r) {
  for (int seat = 0; seat < 4; ++seat) {
    if (button.name() != GameBoardCreator::playerButtons[seat]) continue;
    const View* pawn =
        button.parent() ? button.parent()->child(GameBoardCreator::playerPiyons[seat]) : nullptr;
    if (!pawn || pawn->sprite().empty()) return;
    const Rect& b = button.rect();
    // The pawn scales with the button's height: for a height of 100 it is 56 wide, from 8 to 64
    // across and 22 to 78 down.
    const float side = b.h * 0.56f;
    r.sprite(pawn->sprite(), {b.x + b.h * 0.36f - side / 2, b.y + (b.h - side) / 2, side, side});
  }
}

void BoardPainter::afterView(const View& view, ViewRenderer& r) {
  if (view.name() == "Board" && view.kind() == ViewKind::Image) {
    drawCentre(r);
    drawSquares(r);
  } else if (view.kind() == ViewKind::Button && view.name().rfind("PlayerButton", 0) == 0) {
    drawSeatPawn(view, r);
  }
}

float BoardPainter::angleOf(const View& view) {
  if (view.name() != "Dice1" && view.name() != "Dice2") return 0;
  auto found = spins_.find(&view);
  if (found == spins_.end()) {
    // The first sight of a die only records its face, with -1 for never changed, so it does not
    // tumble when it first appears.
    spins_[&view] = {view.sprite(), -1};
    return 0;
  }
  Spin& spin = found->second;
  if (spin.sprite != view.sprite()) {
    spin.sprite = view.sprite();
    spin.changed = clock_.now();
  }
  // A face that changed a moment ago belongs to a die still rolling: it tumbles.
  const double since = clock_.now() - spin.changed;
  if (spin.changed < 0 || since > kSpinSeconds) return 0;
  // The phase runs at 40 radians a second and swings the angle between -25 and 25; the offset of
  // 1.7 keeps the two dice out of step.
  const double phase = clock_.now() * 40.0 + (view.name() == "Dice2" ? 1.7 : 0);
  return static_cast<float>(std::sin(phase) * 25.0);
}

}  // namespace zk

namespace zk {

// Uses the same time limit as angleOf, so it turns false just when the dice stand straight again.
bool BoardPainter::animating() const {
  for (const auto& entry : spins_) {
    if (entry.second.changed >= 0 && clock_.now() - entry.second.changed <= kSpinSeconds) {
      return true;
    }
  }
  return false;
}

}  // namespace zk
