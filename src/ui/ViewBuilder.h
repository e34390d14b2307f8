#pragma once
#include <string>

#include "host/View.h"

namespace zk::viewbuild {

// Small helpers the scene builders share to add named views.
View& add(View& parent, const std::string& name, ViewKind kind, Rect rect = {});
View& label(View& parent, const std::string& name, Rect rect, TextAlign align);
// A button with its label as child 0 and its icon as child 1.
View& addButton(View& parent, const std::string& name, Rect rect = {});
// A dialog: hidden until opened, and it takes every touch while shown.
View& addDialog(View& root, const std::string& name, Rect rect);
// Puts a button made by addButton at rect with its label alone, inset by `inset` at the
// sides and 8 above and below; its icon takes no room.
void placeTextButton(View& button, Rect rect, float inset = 20);
// A small estate card's paper: a light card with a rounded grey edge, so it reads as one
// card on any dialog.
void cardPaper(View& card);
// Stretches the root's child of that name (a dialog that covers the scene) over the root's
// rectangle and centres its first child, which holds its contents.
void coverScene(View& root, const std::string& name);

}  // namespace zk::viewbuild
