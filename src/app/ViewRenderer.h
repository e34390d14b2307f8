#pragma once
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "app/KeptPictures.h"
#include "app/TextPainter.h"
#include "app/Viewport.h"
#include "host/View.h"

namespace zk {

class Clock;
class SpriteCache;
class ViewRenderer;

// Draws a view tree by kind, the same way for every scene: panels, dialogs, labels that
// shrink or wrap to fit, images and buttons with their sprites, toggles, sliders,
// dropdowns, text inputs, the money labels rising and fading, dice tumbling. A subtree
// styled as cached is drawn once into a picture and copied from it until it changes.
class ViewRenderer {
 public:
  // Text sizes in design units: the largest a label uses, and the smallest it may shrink to.
  static constexpr float kMaxTextUnits = 34.f;
  static constexpr float kMinTextUnits = 11.f;
  static constexpr int kMinTextPixels = 7;
  // Seconds a money label rises before it is gone, and an image tumbles after it changed.
  static constexpr double kRiseSeconds = 1.2;
  static constexpr double kTumbleSeconds = 0.12;

  ViewRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextPainter& text, const Clock& clock)
      : renderer_(renderer), sprites_(sprites), text_(text), clock_(clock), kept_(renderer) {}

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
    std::string view;  // the label's name, or "" for a text the view draws itself
  };
  // The texts of the last draw or measure that fit their box at no allowed size.
  const std::vector<Overflow>& overflows() const { return overflows_; }
  void endFrame();
  // True while the last frame showed something that moves with time alone (a rising money
  // label, a die rolling, a caret): the next frame differs even if no view changed.
  bool animating() const;
  // How many times a cached subtree was drawn afresh (the rest of its frames copy it).
  int cacheRedraws() const { return kept_.redraws(); }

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

  const Viewport& viewport() const { return *viewport_; }

 private:
  // In design units.
  void fillRound(const Rect& rect, float radius, Tint fill, Tint stroke = {0, 0, 0, 0},
                 float strokeWidth = 0);
  void sprite(const std::string& path, const Rect& rect, Tint tint = {}, float angle = 0);
  TextFit text(const std::string& text, const Rect& rect, TextAlign align, Tint color, bool bold,
               float maxUnits);
  // Fills what lies outside the design space (in pixels) with the backdrop; inside, the
  // table covers everything anyway.
  void clearAround(const SDL_Rect& inside);
  void drawView(const View& view, float alpha);
  void drawTree(const View& view, float alpha);
  float tumbleAngle(const View& view);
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
  // The sprite each tumbling image showed, and when it last changed (virtual time).
  struct Tumble {
    std::string sprite;
    double changed = -1;
    bool seen = false;
    // The angle the last frame drew it at.
    float drawnAngle = 0;
  };
  std::map<const View*, Tumble> tumbling_;
  KeptPictures kept_;
  bool measuring_ = false;
  std::vector<Overflow> overflows_;
};

}  // namespace zk
