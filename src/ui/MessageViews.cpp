/*
 * Builds the message line and the game log dialog. The log's views get fixed places in build(),
 * while the line's views get theirs from placeLine(), which can be called again with another
 * rectangle. In these buttons child 0 is the text and child 1 the icon.
 */
#include "ui/MessageViews.h"

#include <algorithm>

#include "ui/ViewBuilder.h"

namespace zk {

namespace {

constexpr Tint kLineTint = {0.93f, 0.96f, 1.f, 1};

using viewbuild::add;
using viewbuild::addButton;
using viewbuild::addDialog;
using viewbuild::label;

}  // namespace

void MessageViews::build(View& root) {
  View& line = add(root, "MessageView", ViewKind::Panel);
  line.setTint(kLineTint);
  label(line, "MessageText", {}, TextAlign::Left);
  View& open = addButton(line, "LogButton");
  open.child(1)->setSprite("Textures/UI/log");
  open.addShortcut('l');

  View& log = addDialog(root, "GameLogView", {50, 60, 900, 880});
  label(log, "GameLogHeader", {80, 80, 840, 60}, TextAlign::Center);
  label(log, "GameLogText", {80, 150, 760, 640}, TextAlign::Left);
  View& up = addButton(log, "LogUp", {850, 150, 80, 80});
  up.child(1)->setSprite("Textures/UI/up");
  up.child(1)->setRect({860, 160, 60, 60});
  // An arrow button shows only its icon, so its text area is shrunk to nothing.
  up.child(0)->setRect({850, 150, 0, 0});
  View& down = addButton(log, "LogDown", {850, 710, 80, 80});
  down.child(1)->setSprite("Textures/UI/down");
  down.child(1)->setRect({860, 720, 60, 60});
  down.child(0)->setRect({850, 710, 0, 0});
  View& close = addButton(log, "LogClose", {350, 820, 300, 90});
  close.addShortcut('c');
  close.addShortcut('\b');
  // The same key opens the log from LogButton, so pressing it twice opens and closes the dialog.
  close.addShortcut('l');
  up.addShortcut('k');
  down.addShortcut('j');
}

void MessageViews::placeLine(View& root, Rect rect) {
  View* line = root.child("MessageView");
  if (!line) return;
  line->setRect(rect);
  const float button = std::min(rect.h - 16, 200.f);
  if (View* text = line->child("MessageText")) {
    text->setRect({rect.x + 16, rect.y + 6, rect.w - button - 40, rect.h - 12});
  }
  View* open = line->child("LogButton");
  if (!open) return;
  const Rect at = {rect.x + rect.w - button - 8, rect.y + 8, button, rect.h - 16};
  open->setRect(at);
  // Leaves 8 units around the icon and caps it at 56: a button 64 high gets an icon of 48.
  const float icon = std::min(at.h - 16, 56.f);
  open->child(1)->setRect({at.x + (at.w - icon) / 2, at.y + (at.h - icon) / 2, icon, icon});
  open->child(0)->setRect({at.x, at.y, 0, 0});
}

}  // namespace zk
