#include "ui/HandOverViews.h"

#include "ui/ViewBuilder.h"

namespace zk {

namespace {

// The contents are built in a square of this side and moved to the middle of the scene.
constexpr float kBox = 1000.f;

using viewbuild::add;
using viewbuild::addButton;
using viewbuild::addDialog;
using viewbuild::label;

}  // namespace

void HandOverViews::build(View& root) {
  View& panel = addDialog(root, "HandOverView", {0, 0, kBox, kBox});
  View& box = add(panel, "HandOverBox", ViewKind::Panel, {0, 0, kBox, kBox});
  add(box, "HandOverPawn", ViewKind::Image, {70, 110, 130, 130});
  ViewStyle title;
  title.bold = true;
  title.textUnits = 56;
  label(box, "HandOverTitle", {220, 90, 720, 170}, TextAlign::Left).setStyle(title);
  ViewStyle heading;
  heading.bold = true;
  label(box, "HandOverSince", {70, 280, 860, 50}, TextAlign::Left).setStyle(heading);
  ViewStyle lines;
  lines.topAligned = true;
  label(box, "HandOverText", {70, 340, 860, 470}, TextAlign::Left).setStyle(lines);
  View& next = addButton(box, "HandOverContinue", {330, 840, 340, 100});
  next.addShortcut('\r');
  next.addShortcut(' ');
}

}  // namespace zk
