/*
 * Gathers the views that take input by walking down from the root, parents before children, and
 * starts at the topmost dialog instead when one is shown.
 */
#include "host/ViewTargets.h"

#include "host/View.h"

namespace zk {

namespace {

bool isControl(ViewKind kind) {
  return kind == ViewKind::Toggle || kind == ViewKind::Slider || kind == ViewKind::Dropdown ||
         kind == ViewKind::TextInput;
}

void collect(View& view, std::vector<View*>& out) {
  // A hidden view drops its whole subtree; a disabled one drops only itself.
  if (!view.isShown()) return;
  if (takesInput(view)) out.push_back(&view);
  for (const auto& child : view.children()) collect(*child, out);
}

}  // namespace

bool takesInput(const View& view) {
  return view.isEnabled() && (view.hasOnClick() || isControl(view.kind()));
}

View* topDialog(View& view) {
  if (!view.isShown()) return nullptr;
  View* top = view.isModal() ? &view : nullptr;
  for (const auto& child : view.children()) {
    // Overwritten by each later find, so nested and later dialogs win.
    if (View* found = topDialog(*child)) top = found;
  }
  return top;
}

std::vector<View*> inputTargets(View& root) {
  std::vector<View*> out;
  View* dialog = topDialog(root);
  collect(dialog ? *dialog : root, out);
  return out;
}

}  // namespace zk
