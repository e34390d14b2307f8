/*
 * Creates the settings controls under the root and works out their rectangles for the shape of the
 * window. build comes first, because layout finds the views by name and passes over those it does
 * not find. Each block helper takes the y where it starts and returns the y below it, so a block
 * that grows pushes down what is chained after it. Portrait stacks all blocks in one column, while
 * landscape puts seats and toggles on the left and dropdowns on the right, with the button tied to
 * the bottom edge.
 */
#include "ui/SettingsViews.h"

#include "ui/SceneSpace.h"
#include "ui/ViewBuilder.h"

namespace zk {

namespace {

using viewbuild::add;
using viewbuild::addButton;
using viewbuild::label;

constexpr float kGap = 12;
constexpr float kHeadingHeight = 44;
constexpr float kControlHeight = 64;
constexpr float kTitleHeight = 80;
constexpr float kButtonHeight = 84;
constexpr float kToggleWidth = 100;
// Shares of a seat's row: heading, name, colour, kind.
constexpr float kSeatShares[] = {0.22f, 0.32f, 0.22f, 0.24f};

// Accepts a null name because the first seat has no kind dropdown; its cell simply stays empty.
void place(View& root, const char* name, Rect rect) {
  if (!name) return;
  if (View* view = root.child(name)) view->setRect(rect);
}

// The seats' table from `y` down, `w` wide; returns the y below it.
float placeSeats(View& root, float x, float y, float w) {
  // Four columns have three gaps between them, and the shares add up to 1, so the last column ends
  // at x + w. For w = 940, 904 units are shared out and the heading column gets 198.88.
  const float usable = w - 3 * kGap;
  float columnX[4];
  float columnW[4];
  float at = x;
  for (int column = 0; column < 4; ++column) {
    columnX[column] = at;
    columnW[column] = usable * kSeatShares[column];
    at += columnW[column] + kGap;
  }
  for (std::size_t column = 0; column < SettingsViews::kSeatColumns.size(); ++column) {
    // Shifted by one, as the column of seat headings has no title above it.
    place(root, SettingsViews::kSeatColumns[column].label,
          {columnX[column + 1], y, columnW[column + 1], kHeadingHeight});
  }
  y += kHeadingHeight + kGap;
  for (const SettingsViews::Seat& seat : SettingsViews::kSeats) {
    place(root, seat.heading, {columnX[0], y, columnW[0], kControlHeight});
    place(root, seat.name, {columnX[1], y, columnW[1], kControlHeight});
    place(root, seat.color, {columnX[2], y, columnW[2], kControlHeight});
    place(root, seat.type, {columnX[3], y, columnW[3], kControlHeight});
    y += kControlHeight + kGap;
  }
  return y;
}

// The dropdowns two to a row, each under its label; returns the y below them.
float placeDropdowns(View& root, float x, float y, float w) {
  // Two cells and a double gap fill the width: for w = 940 a cell is 458 wide and the second
  // starts at x + 482.
  const float cellW = (w - 2 * kGap) / 2;
  std::size_t index = 0;
  for (const SettingsViews::Cell& cell : SettingsViews::kDropdowns) {
    const float cx = x + static_cast<float>(index % 2) * (cellW + 2 * kGap);
    place(root, cell.label, {cx, y, cellW, kHeadingHeight});
    place(root, cell.control, {cx, y + kHeadingHeight, cellW, kControlHeight});
    // y moves only after the second cell of a row, so both cells share it. Ten dropdowns make five
    // rows of 120 units.
    if (++index % 2 == 0) y += kHeadingHeight + kControlHeight + kGap;
  }
  // An odd number of cells leaves a last row half full, whose height still has to be counted.
  if (index % 2) y += kHeadingHeight + kControlHeight + kGap;
  return y;
}

// The toggles two to a row with their labels before them, the sounds under their heading;
// returns the y below them.
float placeToggles(View& root, float x, float y, float w) {
  const float cellW = (w - 2 * kGap) / 2;
  std::size_t index = 0;
  for (const SettingsViews::Cell& cell : SettingsViews::kToggles) {
    if (index == SettingsViews::kTogglesAboveSounds) {
      place(root, "lblGameSounds", {x, y, w, kHeadingHeight});
      y += kHeadingHeight + kGap;
    }
    // Counting restarts below the sounds' heading, so the first sound toggle takes the left cell
    // however many toggles stand above.
    const std::size_t column = index < SettingsViews::kTogglesAboveSounds
                                   ? index
                                   : index - SettingsViews::kTogglesAboveSounds;
    const float cx = x + static_cast<float>(column % 2) * (cellW + 2 * kGap);
    place(root, cell.label, {cx, y, cellW - kToggleWidth - kGap, kControlHeight});
    // The toggle ends flush with its cell, and 4 units above and below centre it in the row.
    place(root, cell.control, {cx + cellW - kToggleWidth, y + 4, kToggleWidth, kControlHeight - 8});
    ++index;
    // A row also ends where its group does, even with one cell filled. With seven toggles, the
    // last has column 4 and only the size check moves y below it.
    const bool rowEnds = column % 2 == 1 || index == SettingsViews::kTogglesAboveSounds ||
                         index == SettingsViews::kToggles.size();
    if (rowEnds) y += kControlHeight + kGap;
  }
  return y;
}

void placeButton(View& root, Rect rect) {
  // The button goes through placeTextButton rather than place because it carries its text in a
  // child label.
  if (View* button = root.child("BtnSettingsSave")) viewbuild::placeTextButton(*button, rect);
}

}  // namespace

// Views get neither text nor position here: the scene's setTexts and layout supply them.
void SettingsViews::build(View& root) {
  ViewStyle big;
  big.textUnits = 56;
  big.bold = true;
  label(root, "SettingsTitle", {}, TextAlign::Center).setStyle(big);
  ViewStyle heading;
  heading.bold = true;
  for (const Cell& column : kSeatColumns) label(root, column.label, {}, TextAlign::Left);
  for (const Seat& seat : kSeats) {
    label(root, seat.heading, {}, TextAlign::Left).setStyle(heading);
    add(root, seat.name, ViewKind::TextInput);
    add(root, seat.color, ViewKind::Dropdown);
    if (seat.type) add(root, seat.type, ViewKind::Dropdown);
  }
  for (const Cell& cell : kDropdowns) {
    label(root, cell.label, {}, TextAlign::Left);
    add(root, cell.control, ViewKind::Dropdown);
  }
  for (std::size_t i = 0; i < kToggles.size(); ++i) {
    if (i == kTogglesAboveSounds) {
      label(root, "lblGameSounds", {}, TextAlign::Left).setStyle(heading);
    }
    label(root, kToggles[i].label, {}, TextAlign::Left);
    add(root, kToggles[i].control, ViewKind::Toggle);
  }
  // The carriage return lets the Enter key press the button.
  addButton(root, "BtnSettingsSave").addShortcut('\r');
}

void SettingsViews::layout(View& root, float aspect) {
  const Rect space = SceneSpace::fit(root, aspect);
  // A square window, with aspect exactly 1, takes the portrait arrangement.
  if (SceneSpace::isLandscape(aspect)) {
    constexpr float kMargin = 40;
    // Three margins: left, middle and right. In a space 1780 wide each half is 830, starting 40
    // and 910 from the left edge.
    const float half = (space.w - 3 * kMargin) / 2;
    const float left = space.x + kMargin;
    const float right = left + half + kMargin;
    const float top = space.y + 24;
    place(root, "SettingsTitle", {left, top, space.w - 2 * kMargin, kTitleHeight - 10});
    const float below = top + kTitleHeight + kGap;
    // The seats are placed first, as the argument, and the toggles start one gap below the y that
    // returns.
    placeToggles(root, left, placeSeats(root, left, below, half) + kGap, half);
    placeDropdowns(root, right, below, half);
    const float buttonW = 420;
    placeButton(root, {right + (half - buttonW) / 2, space.y + space.h - kButtonHeight - 36,
                       buttonW, kButtonHeight});
    return;
  }
  constexpr float kMargin = 30;
  const float x = space.x + kMargin;
  const float w = space.w - 2 * kMargin;
  float y = space.y + 30;
  place(root, "SettingsTitle", {x, y, w, kTitleHeight});
  y = placeSeats(root, x, y + kTitleHeight + kGap, w) + kGap;
  y = placeDropdowns(root, x, y, w) + kGap;
  y = placeToggles(root, x, y, w) + kGap;
  const float buttonW = 480;
  // Follows the toggles instead of the bottom edge: with the current tables it starts 1490 units
  // below the top of the space and ends at 1574.
  placeButton(root, {x + (w - buttonW) / 2, y + kGap, buttonW, kButtonHeight});
}

}  // namespace zk
