/*
 * Turns SDL events into actions on the views. Mouse and finger events are converted to design
 * coordinates and go through press and release to activate; key events go through key, which tries
 * its uses in a fixed order. The view that is focused, pressed, dragged, hovered or has its list
 * open is held as a plain pointer between events, so refresh has to run after the view tree
 * changes and before another event follows one of them.
 */
#include "app/InputRouter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "app/ViewRenderer.h"
#include "host/SceneManager.h"
#include "host/ViewTargets.h"

namespace zk {

namespace {

// Searches the last child first and a view itself after its children, so what lies on top wins.
// blocked tells a plain miss from a modal view that swallowed the point: it ends the search at
// every level above, and nothing behind the modal is hit.
const View* pickBelow(const View& view, float x, float y, bool& blocked) {
  if (!view.isShown()) return nullptr;
  const auto& children = view.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (const View* hit = pickBelow(**it, x, y, blocked)) return hit;
    if (blocked) return nullptr;
    if ((*it)->isModal() && (*it)->isShown()) {
      blocked = true;
      return nullptr;
    }
  }
  return takesInput(view) && view.rect().contains(x, y) ? &view : nullptr;
}

Rect centreOf(const View& view) {
  const Rect& r = view.rect();
  return {r.x + r.w / 2, r.y + r.h / 2, 0, 0};
}

}  // namespace

View* InputRouter::pick(View& root, float x, float y) {
  bool blocked = false;
  return const_cast<View*>(pickBelow(root, x, y, blocked));
}

std::vector<View*> InputRouter::targets(View& root) {
  return inputTargets(root);
}

View* InputRouter::shortcut(View& root, SDL_Keycode key) {
  // The views name their keys as the characters they type, which SDL's key codes are.
  if (key <= 0 || key >= 128) return nullptr;
  for (View* view : targets(root)) {
    if (view->answers(static_cast<char>(key)) && view->isClickable()) return view;
  }
  return nullptr;
}

void InputRouter::refresh(View& root, const Viewport& viewport) {
  const std::vector<View*> now = targets(root);
  const auto alive = [&](View* view) {
    return view && std::find(now.begin(), now.end(), view) != now.end();
  };
  if (!alive(focus_)) focus_ = nullptr;
  if (!alive(dropdown_)) dropdown_ = nullptr;
  if (!alive(dragging_)) dragging_ = nullptr;
  if (!alive(pressed_)) pressed_ = nullptr;
  View* hover =
      lastX_ < 0 ? nullptr : pick(root, viewport.toDesignX(lastX_), viewport.toDesignY(lastY_));
  if (hover != hover_) {
    // The old view may be gone, so its address is looked up among the live targets before anything
    // is called on it.
    if (alive(hover_)) hover_->setFlag(View::kHovered, false);
    if (hover) hover->setFlag(View::kHovered, true);
    hover_ = hover;
  }
}

void InputRouter::activate(View& view, float x) {
  switch (view.kind()) {
    case ViewKind::Toggle:
      // A toggle with a click handler is a radio choice the game decides itself.
      if (view.hasOnClick()) {
        view.click();
      } else {
        view.setOn(!view.isOn(), true);
      }
      return;
    case ViewKind::Dropdown:
      // Only opens the list; the choice is made by the next press or by keys.
      dropdown_ = &view;
      return;
    case ViewKind::TextInput:
      focus_ = &view;
      SDL_StartTextInput();
      return;
    case ViewKind::Slider:
      view.setValue(ViewRenderer::sliderValueAt(view, x), true);
      if (view.hasOnClick()) view.click();
      return;
    default:
      view.click();
  }
}

void InputRouter::press(View& root, float x, float y) {
  // An open list takes the press whether it hits an option or not, so a press beside it closes it
  // and reaches nothing underneath.
  if (dropdown_) {
    const int count = static_cast<int>(dropdown_->options().size());
    for (int i = 0; i < count; ++i) {
      if (ViewRenderer::dropdownOption(*dropdown_, i).contains(x, y)) {
        View* chosen = dropdown_;
        dropdown_ = nullptr;
        chosen->setSelected(i, true);
        return;
      }
    }
    dropdown_ = nullptr;
    return;
  }
  pressed_ = pick(root, x, y);
  // A slider acts on the press and then follows the pointer; other views wait for the release.
  if (pressed_ && pressed_->kind() == ViewKind::Slider) {
    dragging_ = pressed_;
    activate(*pressed_, x);
  }
}

void InputRouter::release(View& root, float x, float y) {
  View* pressed = pressed_;
  pressed_ = nullptr;
  if (dragging_) {
    dragging_ = nullptr;
    return;
  }
  // The release must fall on the view that was pressed, so moving off it before letting go cancels
  // the click.
  if (!pressed || pick(root, x, y) != pressed) return;
  if (focus_ && focus_->kind() == ViewKind::TextInput && focus_ != pressed) SDL_StopTextInput();
  focus_ = nullptr;
  activate(*pressed, x);
}

void InputRouter::moveFocus(View& root, int step) {
  const std::vector<View*> all = targets(root);
  if (all.empty()) {
    focus_ = nullptr;
    return;
  }
  auto it = std::find(all.begin(), all.end(), focus_);
  // With nothing focused, stepping forward starts at -1 and lands on the first view; stepping back
  // starts at 0 and wraps to the last.
  long index = it == all.end() ? (step > 0 ? -1 : 0) : it - all.begin();
  const long count = static_cast<long>(all.size());
  // % keeps the sign in C++, hence the added count: with 5 views, 0 - 1 gives -1, then 4.
  focus_ = all[static_cast<std::size_t>(((index + step) % count + count) % count)];
}

void InputRouter::moveFocusSpatially(View& root, int dx, int dy) {
  if (!focus_) {
    moveFocus(root, 1);
    return;
  }
  const Rect from = centreOf(*focus_);
  View* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (View* view : targets(root)) {
    if (view == focus_) continue;
    const Rect to = centreOf(*view);
    const float along = (to.x - from.x) * dx + (to.y - from.y) * dy;
    // Views level with the focus or behind it do not count; if no other is left, the focus stays
    // where it is.
    if (along <= 1) continue;
    const float across = std::fabs((to.x - from.x) * dy) + std::fabs((to.y - from.y) * dx);
    // Distance to the side costs 2.5 times as much: 100 ahead and 40 aside scores 200 and loses to
    // 150 straight ahead.
    const float score = along + 2.5f * across;
    if (score < bestScore) {
      bestScore = score;
      best = view;
    }
  }
  if (best) focus_ = best;
}

bool InputRouter::slide(SDL_Keycode code) {
  if (!focus_ || focus_->kind() != ViewKind::Slider) return false;
  const float low = focus_->minValue(), high = focus_->maxValue();
  // The page keys move by a twentieth of the range: 5 on a slider from 0 to 100.
  const float coarse = (high - low) / 20;
  float value = focus_->value();
  switch (code) {
    case SDLK_LEFT:
      value -= kSliderStep;
      break;
    case SDLK_RIGHT:
      value += kSliderStep;
      break;
    case SDLK_PAGEDOWN:
      value -= coarse;
      break;
    case SDLK_PAGEUP:
      value += coarse;
      break;
    case SDLK_HOME:
      value = low;
      break;
    case SDLK_END:
      value = high;
      break;
    default:
      return false;
  }
  focus_->setValue(std::clamp(value, low, high), true);
  return true;
}

bool InputRouter::key(const SDL_KeyboardEvent& event, View& root, SceneController* controller) {
  const SDL_Keycode code = event.keysym.sym;
  if ((event.keysym.mod & KMOD_CTRL) && code == SDLK_q) {
    quit_ = true;
    return true;
  }
  // While a text field has the focus, other keys end here so that no shortcut fires; the
  // characters typed arrive separately as SDL_TEXTINPUT.
  if (focus_ && focus_->kind() == ViewKind::TextInput) {
    if (code == SDLK_BACKSPACE) {
      std::string text = focus_->text();
      // Remove one whole UTF-8 character.
      while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
        text.pop_back();
      }
      // Takes the lead byte: for é, stored as C3 A9, the loop drops A9 and this drops C3. A plain
      // ASCII character skips the loop and goes here.
      if (!text.empty()) text.pop_back();
      focus_->setInput(text, true);
      return true;
    }
    if (code != SDLK_ESCAPE && code != SDLK_TAB && code != SDLK_RETURN) return true;
  }
  if (code == SDLK_ESCAPE) {
    if (dropdown_) {
      dropdown_ = nullptr;
    } else if (controller) {
      controller->onEscape();
    }
    return true;
  }
  if (dropdown_) {
    const int count = static_cast<int>(dropdown_->options().size());
    // The arrows change the selection at once, so Return and Space have only to close the list.
    if (code == SDLK_UP || code == SDLK_DOWN) {
      dropdown_->setSelected(dropdown_->selected() + (code == SDLK_UP ? -1 : 1), true);
    } else if (code == SDLK_RETURN || code == SDLK_SPACE || count == 0) {
      dropdown_ = nullptr;
    }
    return true;
  }
  if (code == SDLK_TAB) {
    moveFocus(root, (event.keysym.mod & KMOD_SHIFT) ? -1 : 1);
    return true;
  }
  // Comes before the arrow keys below, which would move the focus off the slider.
  if (slide(code)) return true;
  const int dx = code == SDLK_LEFT ? -1 : code == SDLK_RIGHT ? 1 : 0;
  const int dy = code == SDLK_UP ? -1 : code == SDLK_DOWN ? 1 : 0;
  if (dx || dy) {
    moveFocusSpatially(root, dx, dy);
    return true;
  }
  if ((code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_SPACE) && focus_) {
    // activate would set the slider from x, and a key has no position, so only the click handler
    // runs.
    if (focus_->kind() == ViewKind::Slider) {
      if (focus_->hasOnClick()) focus_->click();
    } else {
      activate(*focus_, 0);
    }
    return true;
  }
  // Keypad Enter has a code outside the range that shortcut accepts, so it is passed on as Return.
  if (View* view = shortcut(root, code == SDLK_KP_ENTER ? SDLK_RETURN : code)) {
    focus_ = nullptr;
    view->click();
    return true;
  }
  return false;
}

bool InputRouter::handle(const SDL_Event& event, View& root, const Viewport& viewport,
                         SceneController* controller) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      lastX_ = event.motion.x * pixelRatio_;
      lastY_ = event.motion.y * pixelRatio_;
      if (dragging_) activate(*dragging_, viewport.toDesignX(lastX_));
      return dragging_ != nullptr;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches come as finger events; their copies as mouse events are left alone.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return false;
      }
      lastX_ = event.button.x * pixelRatio_;
      lastY_ = event.button.y * pixelRatio_;
      const float x = viewport.toDesignX(lastX_), y = viewport.toDesignY(lastY_);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        press(root, x, y);
      } else {
        release(root, x, y);
      }
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      // Finger positions run from 0 to 1 across the window: 0.5 on a width of 1920 is pixel 960.
      // lastX_ stays as it is, so a touch does not move the hover.
      const float px = event.tfinger.x * viewport.pixelWidth();
      const float py = event.tfinger.y * viewport.pixelHeight();
      const float x = viewport.toDesignX(px), y = viewport.toDesignY(py);
      if (event.type == SDL_FINGERDOWN) {
        press(root, x, y);
      } else {
        release(root, x, y);
      }
      return true;
    }
    case SDL_TEXTINPUT:
      if (focus_ && focus_->kind() == ViewKind::TextInput) {
        focus_->setInput(focus_->text() + event.text.text, true);
        return true;
      }
      return false;
    case SDL_KEYDOWN:
      return key(event.key, root, controller);
    default:
      return false;
  }
}

}  // namespace zk
