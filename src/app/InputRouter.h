#pragma once
#include <SDL.h>

#include <vector>

#include "app/Viewport.h"
#include "host/View.h"

namespace zk {

class SceneController;

// Turns the window's events into the view tree's clicks. Mouse and touch press and release
// on the same view to click it; while a dialog is shown only its own views take input.
// Keys: Escape goes to the scene; Tab and the arrows move a focus ring over what can be
// clicked, Enter clicks it; any other key clicks the view that names it as its shortcut.
// On a focused slider Left and Right move the amount by one step, Page Up and Page Down by a
// twentieth of the range, Home and End to its ends.
class InputRouter {
 public:
  // Sliders choose sums of money: one key step is the smallest sum the game deals in.
  static constexpr float kSliderStep = 1000.f;

  // True when the event was meant for the views (it may have changed them).
  bool handle(const SDL_Event& event, View& root, const Viewport& viewport,
              SceneController* controller);
  // Points per pixel: window coordinates times this give drawable pixels (HiDPI).
  void setPixelRatio(float ratio) { pixelRatio_ = ratio; }
  // Drops what no longer exists or no longer takes input; call once per frame.
  void refresh(View& root, const Viewport& viewport);

  const View* focus() const { return focus_; }
  const View* hover() const { return hover_; }
  const View* pressed() const { return pressed_; }
  const View* openDropdown() const { return dropdown_; }
  bool quitAsked() const { return quit_; }
  // The close did not happen (the game could not be saved): the window goes on.
  void cancelQuit() { quit_ = false; }

  // The view that takes a touch at the point (design units), honouring dialogs.
  static View* pick(View& root, float x, float y);
  // The views that take input now, in drawing order (inside the topmost dialog when one
  // is shown).
  static std::vector<View*> targets(View& root);
  // The clickable view a shortcut key stands for, or none; the first in drawing order when
  // several take it.
  static View* shortcut(View& root, SDL_Keycode key);

 private:
  void press(View& root, float x, float y);
  void release(View& root, float x, float y);
  void activate(View& view, float x);
  bool key(const SDL_KeyboardEvent& key, View& root, SceneController* controller);
  void moveFocus(View& root, int step);
  void moveFocusSpatially(View& root, int dx, int dy);
  bool slide(SDL_Keycode code);

  float pixelRatio_ = 1;
  float lastX_ = -1, lastY_ = -1;
  View* focus_ = nullptr;
  View* hover_ = nullptr;
  View* pressed_ = nullptr;
  View* dropdown_ = nullptr;
  View* dragging_ = nullptr;
  bool quit_ = false;
};

}  // namespace zk
