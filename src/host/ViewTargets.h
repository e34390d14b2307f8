#pragma once
#include <vector>

namespace zk {

class View;

// Whether a view takes input of its own: enabled, with a click handler or a control.
bool takesInput(const View& view);
// The last shown dialog (a modal view) in drawing order: it lies on top of everything, and
// only its own views take input. None when no dialog is shown.
View* topDialog(View& root);
// The shown, enabled views that take input now (a click handler or a control), in drawing
// order, inside the topmost dialog when one is shown.
std::vector<View*> inputTargets(View& root);

}  // namespace zk
