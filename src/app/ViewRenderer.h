#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "app/TextPainter.h"
#include "app/Viewport.h"
#include "host/View.h"

namespace zk {

class Clock;
class SpriteCache;
class ViewRenderer;

// Scene-specific drawing that the view tree alone cannot give (the board's squares, which
// come from the board model). Called as each view is drawn.
class ViewDecorator {
 public:
  virtual ~ViewDecorator() = default;
  // After the view itself, before its children.
  virtual void afterView(const View& view, ViewRenderer& renderer) = 0;
  // The angle (degrees) to turn an image by while it is drawn.
  virtual float angleOf(const View& view) = 0;
  // True while something it draws moves with time alone.
  virtual bool animating() const = 0;
};

// Draws a view tree by kind, the same way for every scene: panels, dialogs, labels that
// shrink or wrap to fit, images and buttons with their sprites, toggles, sliders,
// dropdowns, text inputs, the money labels rising and fading.
class ViewRenderer {
 public:
  // Text sizes in design units: the largest a label uses, and the smallest it may shrink to.
  static constexpr float kMaxTextUnits = 34.f;
  static constexpr float kMinTextUnits = 11.f;
  static constexpr int kMinTextPixels = 7;
  // Seconds a money label rises before it is gone.
  static constexpr double kRiseSeconds = 1.2;

  ViewRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextPainter& text, const Clock& clock)
      : renderer_(renderer), sprites_(sprites), text_(text), clock_(clock) {}

  void setDecorator(ViewDecorator* decorator) { decorator_ = decorator; }
  void setFocus(const View* view) { focus_ = view; }
  void setHover(const View* view) { hover_ = view; }
  void setPressed(const View* view) { pressed_ = view; }
  void setOpenDropdown(const View* view) { openDropdown_ = view; }

  // Clears to the backdrop and draws the tree laid into the viewport.
  void draw(const View& root, const Viewport& viewport);
  // Goes through the tree as draw() does and sets every text, but draws nothing: the
  // texts that did not fit are then in overflows().
  void measure(const View& root, const Viewport& viewport);
  struct Overflow {
    std::string text;
    std::string view;  // the label's name, or "" for a text the decorator drew
  };
  // The texts of the last draw or measure that fit their box at no allowed size.
  const std::vector<Overflow>& overflows() const { return overflows_; }
  void endFrame();
  // True while the last frame showed something that moves with time alone (a rising money
  // label, a die rolling, a caret): the next frame differs even if no view changed.
  bool animating() const;

  // How a label's text is set as draw() sets it (the tests measure overflow with it).
  TextFit fitLabel(const View& label, const Viewport& viewport);
  // Where a label's text goes: its own rectangle, or the whole button when the button it
  // labels shows no icon.
  static Rect textRect(const View& label);
  // Where each option of an open dropdown is drawn (and touched), in design units.
  static Rect dropdownOption(const View& dropdown, int index);
  // The slider's knob at its present value. The knob moves inside the slider, so it can be
  // grabbed wherever it stands, at the ends too.
  static Rect sliderKnob(const View& slider);
  // The value a touch at x (design units) chooses on the slider.
  static float sliderValueAt(const View& slider, float x);

  // Drawing helpers, in design units, for decorators.
  void fillRound(const Rect& rect, float radius, Tint fill, Tint stroke = {0, 0, 0, 0},
                 float strokeWidth = 0);
  void sprite(const std::string& path, const Rect& rect, Tint tint = {}, float angle = 0);
  TextFit text(const std::string& text, const Rect& rect, TextAlign align, Tint color, bool bold,
               float maxUnits);
  const Viewport& viewport() const { return *viewport_; }

 private:
  void drawView(const View& view, float alpha);
  void drawPanel(const View& view, float alpha);
  void drawImage(const View& view, float alpha);
  void drawLabel(const View& view, float alpha);
  void drawButton(const View& view, float alpha);
  void drawToggle(const View& view, float alpha);
  void drawSlider(const View& view, float alpha);
  void drawDropdown(const View& view, float alpha);
  void drawDropdownList(const View& view);
  void drawTextInput(const View& view, float alpha);
  void drawFocus(const View& view);
  Tint labelColor(const View& view) const;
  SDL_Rect pixels(const Rect& rect) const;

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  TextPainter& text_;
  const Clock& clock_;
  const Viewport* viewport_ = nullptr;
  ViewDecorator* decorator_ = nullptr;
  const View* focus_ = nullptr;
  const View* hover_ = nullptr;
  const View* pressed_ = nullptr;
  const View* openDropdown_ = nullptr;
  // When each money label on screen began to rise (virtual time); labels gone from the
  // screen are forgotten at the end of the frame.
  struct Rise {
    double start = 0;
    bool seen = false;
  };
  std::map<const View*, Rise> rising_;
  bool measuring_ = false;
  std::vector<Overflow> overflows_;
};

}  // namespace zk
