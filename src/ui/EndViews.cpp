/*
 * Lays out the end screen in a space of 1000 by 1000 units: title and gain line, table, chart
 * panel and two buttons. build passes no texts; it gives every view a name by which it can be
 * found and filled later. The header and the player rows come from the same addRow, so their
 * columns line up.
 */
#include "ui/EndViews.h"

#include <string>

#include "ui/ViewBuilder.h"

namespace zk {

namespace {

constexpr float kBox = 1000.f;
constexpr Tint kChartTint = {1.f, 1.f, 1.f, 1};
constexpr Tint kHeaderTint = {0.35f, 0.33f, 0.30f, 1};

using viewbuild::add;
using viewbuild::addButton;
using viewbuild::addDialog;
using viewbuild::label;

struct Column {
  float x, w;
  TextAlign align;
};
// Matched by index with EndViews::kColumns, so both lists need the same length and order.
constexpr Column kCells[] = {{94, 286, TextAlign::Left},
                             {390, 130, TextAlign::Right},
                             {530, 140, TextAlign::Right},
                             {680, 130, TextAlign::Right},
                             {820, 140, TextAlign::Right}};

// Cells take the box's coordinates, not offsets within the row, which is why y is passed on to
// each. Cell names repeat in every row, so a cell has to be looked up inside its own row.
void addRow(View& box, const std::string& name, float y, float h, bool header) {
  View& row = add(box, name, ViewKind::Panel, {40, y, 920, h});
  if (!header) add(row, "Mark", ViewKind::Image, {50, y + (h - 34) / 2, 34, 34});
  ViewStyle style;
  style.bold = header;
  for (std::size_t i = 0; i < std::size(kCells); ++i) {
    View& cell =
        label(row, EndViews::kColumns[i], {kCells[i].x, y, kCells[i].w, h}, kCells[i].align);
    cell.setStyle(style);
    if (header) cell.setTint(kHeaderTint);
  }
}

}  // namespace

void EndViews::build(View& root) {
  View& panel = addDialog(root, "EndView", {0, 0, kBox, kBox});
  View& box = add(panel, "EndBox", ViewKind::Panel, {0, 0, kBox, kBox});
  ViewStyle title;
  title.bold = true;
  title.textUnits = 56;
  label(box, "EndTitle", {40, 20, 920, 80}, TextAlign::Center).setStyle(title);
  label(box, "EndGain", {40, 100, 920, 60}, TextAlign::Center);
  addRow(box, "EndHeader", 170, 44, true);
  // The rows start at 220, 274, 328 and 382, and the last ends at 432. A fifth would start at 436
  // and run into the chart title at 446.
  for (int i = 0; i < kRows; ++i)
    addRow(box, "EndRow" + std::to_string(i), 220.f + i * 54.f, 50, false);
  ViewStyle heading;
  heading.bold = true;
  label(box, "EndChartTitle", {40, 446, 920, 44}, TextAlign::Center).setStyle(heading);
  View& chart = add(box, "EndChart", ViewKind::Panel, {135, 495, 825, 320});
  chart.setTint(kChartTint);
  ViewStyle flat;
  flat.radius = 4;
  flat.strokeWidth = 2;
  flat.stroke = {0.55f, 0.50f, 0.42f, 1};
  chart.setStyle(flat);
  label(box, "EndChartTop", {20, 495, 110, 34}, TextAlign::Right);
  // Ends level with the chart: 781 + 34 = 495 + 320 = 815.
  label(box, "EndChartBottom", {20, 781, 110, 34}, TextAlign::Right);
  label(box, "EndChartStart", {135, 818, 200, 34}, TextAlign::Left);
  label(box, "EndChartEnd", {560, 818, 400, 34}, TextAlign::Right);
  View& again = addButton(box, "EndNewGame", {150, 872, 330, 96});
  again.addShortcut('n');
  again.addShortcut('\r');
  View& leave = addButton(box, "EndLeave", {520, 872, 330, 96});
  leave.addShortcut('m');
  leave.addShortcut('\b');
}

}  // namespace zk
