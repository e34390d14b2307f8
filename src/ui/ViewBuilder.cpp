/*
 * Builds named child views under a parent and gives them their rectangles. The helpers build on
 * add, so a label, button or dialog starts as a plain child that is then adjusted. Rectangles are
 * in the scene's coordinates, not the parent's, so a button's children are placed from its own x
 * and y.
 */
#include "ui/ViewBuilder.h"

namespace zk::viewbuild {

View& add(View& parent, const std::string& name, ViewKind kind, Rect rect) {
  View& view = parent.addChild(name, kind);
  view.setRect(rect);
  return view;
}

View& label(View& parent, const std::string& name, Rect rect, TextAlign align) {
  View& view = add(parent, name, ViewKind::Label, rect);
  view.setAlign(align);
  return view;
}

View& addButton(View& parent, const std::string& name, Rect rect) {
  View& button = add(parent, name, ViewKind::Button, rect);
  add(button, "Label", ViewKind::Label);
  add(button, "Icon", ViewKind::Image);
  // An empty rect leaves both children unplaced for a later layout call. For {100, 50, 200, 60}
  // the label gets x 160 and width 130, and the icon is 40 square at (110, 60).
  if (rect.w > 0) {
    button.child(0)->setRect({rect.x + 60, rect.y, rect.w - 70, rect.h});
    button.child(1)->setRect({rect.x + 10, rect.y + rect.h / 2 - 20, 40, 40});
  }
  return button;
}

void placeTextButton(View& button, Rect rect, float inset) {
  button.setRect(rect);
  if (View* text = button.child(0)) {
    text->setRect({rect.x + inset, rect.y + 8, rect.w - 2 * inset, rect.h - 16});
  }
  if (View* icon = button.child(1)) icon->setRect({rect.x, rect.y, 0, 0});
}

void cardPaper(View& card) {
  card.setTint({0.97f, 0.96f, 0.92f, 1});
  ViewStyle edge;
  edge.radius = 8;
  edge.strokeWidth = 2;
  edge.stroke = {0.55f, 0.55f, 0.55f, 1};
  card.setStyle(edge);
}

View& addDialog(View& root, const std::string& name, Rect rect) {
  View& dialog = add(root, name, ViewKind::Panel, rect);
  dialog.setShown(false);
  dialog.setModal(true);
  return dialog;
}

void coverScene(View& root, const std::string& name) {
  View* panel = root.child(name);
  View* box = panel ? panel->child(0) : nullptr;
  if (!box) return;
  const Rect whole = root.rect();
  panel->setRect(whole);
  const Rect at = box->rect();
  // Moves by the difference, so a box already centred stays where it is.
  box->moveBy(whole.x + (whole.w - at.w) / 2 - at.x, whole.y + (whole.h - at.h) / 2 - at.y);
}

}  // namespace zk::viewbuild
