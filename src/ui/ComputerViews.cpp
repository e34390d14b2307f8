/*
 * Builds the views for a computer player's summary and works out where its cards go. The build
 * step makes a dialog with picture, name, heading, content panel and close button, plus one hidden
 * card beside it under the root. The placing function is pure arithmetic on the content rectangle,
 * so a caller can ask for the spots in any order as long as the count stays the same.
 */
#include "ui/ComputerViews.h"

#include <algorithm>
#include <cmath>

#include "ui/ViewBuilder.h"

namespace zk {

namespace {

using viewbuild::add;
using viewbuild::addButton;
using viewbuild::addDialog;
using viewbuild::label;

constexpr float kCardW = 150, kCardH = 200, kGap = 14;

}  // namespace

void ComputerViews::build(View& root) {
  View& dialog = addDialog(root, kDialog, {150, 170, 700, 700});
  add(dialog, "BotImage", ViewKind::Image, {175, 190, 96, 96});
  label(dialog, "BotName", {290, 190, 535, 46}, TextAlign::Left);
  label(dialog, "BotHeader", {290, 240, 535, 46}, TextAlign::Left);
  add(dialog, kContent, ViewKind::Panel, {175, 300, 650, 440});
  View& close = addButton(dialog, kClose, {350, 765, 300, 85});
  close.addShortcut('y');
  close.addShortcut('\r');
  close.addShortcut(' ');

  View& card = add(root, kCard, ViewKind::Panel, {0, 0, kCardW, kCardH});
  card.setShown(false);
  viewbuild::cardPaper(card);
  add(card, "Band", ViewKind::Image, {0, 0, kCardW, 30});
  add(card, "Name", ViewKind::Label, {5, 32, kCardW - 10, 44});
  add(card, "Price", ViewKind::Label, {5, 76, kCardW - 10, 26});
  add(card, "Icon", ViewKind::Image, {kCardW / 2 - 24, 104, 48, 48});
  ViewStyle cost;
  cost.bold = true;
  add(card, "Cost", ViewKind::Label, {5, 152, kCardW - 10, 44}).setStyle(cost);
}

Rect ComputerViews::cardSpot(const Rect& content, std::size_t index, std::size_t count) {
  // The widest cards that let every row fit: three to a row at full size when they can.
  std::size_t columns = 3;
  // For the 650 by 440 content panel, six cards take two rows of three at full size, 414 high.
  // Nine fail at three and four columns, where three rows need 628, and settle on five columns at
  // a scale of 0.792.
  float scale = 1;
  for (;; ++columns) {
    // An empty plan counts as one card, since zero rows would make the unsigned rows - 1 wrap
    // around.
    const std::size_t rows = (std::max<std::size_t>(count, 1) + columns - 1) / columns;
    scale = std::min(1.f, (content.w - kGap * (columns - 1)) / (kCardW * columns));
    const float height = rows * kCardH * scale + kGap * (rows - 1);
    // The limit of twelve columns ends the search even when the rows are still too high.
    if (height <= content.h || columns >= 12) break;
  }
  const float w = kCardW * scale, h = kCardH * scale;
  const std::size_t row = index / columns, column = index % columns;
  return {content.x + column * (w + kGap), content.y + row * (h + kGap), w, h};
}

}  // namespace zk
