/*
 * Walks a view tree depth first and paints it with SDL, turning design units into pixels through
 * the viewport that draw() stores first. drawView() either copies a kept picture or goes on to
 * drawTree(), which paints the view by kind, then its children over it, handing the opacity down.
 * The drawing steps are skipped while measuring_ is set, so measure() takes the same path and only
 * gathers overflows. Money labels and tumbling images keep their timing in maps keyed by view
 * address; a seen mark tells which entries a pass still met.
 */
#include "app/ViewRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/SpriteCache.h"
#include "host/Clock.h"

namespace zk {

namespace {

constexpr Tint kBackdrop = {0.16f, 0.20f, 0.25f, 1};
// The design space itself is a calm table colour; the margins stay darker.
constexpr Tint kTable = {0.93f, 0.91f, 0.86f, 1};
constexpr Tint kInk = {0.12f, 0.14f, 0.19f, 1};
constexpr Tint kPaper = {1.f, 0.99f, 0.96f, 1};
constexpr Tint kButton = {0.16f, 0.42f, 0.80f, 1};
constexpr Tint kButtonDisabled = {0.62f, 0.66f, 0.71f, 1};
constexpr Tint kFocus = {0.98f, 0.72f, 0.05f, 1};
constexpr Tint kWhite = {1, 1, 1, 1};

// A tint equal to Tint{} counts as "no colour set"; the painters then fall back to a colour of
// their own or leave the fill out.
bool isDefault(const Tint& tint) {
  return tint == Tint{};
}

float luminance(const Tint& t) {
  return 0.299f * t.r + 0.587f * t.g + 0.114f * t.b;
}

Tint darker(Tint t, float f) {
  return {t.r * f, t.g * f, t.b * f, t.a};
}

Tint withAlpha(Tint t, float a) {
  return {t.r, t.g, t.b, t.a * a};
}

std::string hex(const Tint& t) {
  // Holds '#', six hex digits and the closing zero. Alpha has no place here; roundRectSvg() passes
  // it as a separate opacity.
  char buffer[8];
  const auto c = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c(t.r), c(t.g), c(t.b));
  return buffer;
}

SDL_Color sdlColor(const Tint& t) {
  const auto c = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  return {c(t.r), c(t.g), c(t.b), c(t.a)};
}

// A rounded rectangle as SVG in pixel units, rasterised with anti-aliased edges.
std::string roundRectSvg(int w, int h, float radius, const Tint& fill, const Tint& stroke,
                         float strokeWidth) {
  // SVG centres a stroke on the outline, so the outline moves in by half the stroke to keep the
  // edge inside the picture. With w = 100 and a stroke of 4, x is 2 and the width 96, and the
  // stroke reaches from 0 to 100. The radius shrinks by the same half, which leaves the outer
  // corner at the radius asked for.
  const float inset = strokeWidth / 2;
  char buffer[512];
  std::snprintf(buffer, sizeof buffer,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %d %d\">"
                "<rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\" rx=\"%.2f\" "
                "fill=\"%s\" fill-opacity=\"%.3f\" stroke=\"%s\" stroke-opacity=\"%.3f\" "
                "stroke-width=\"%.2f\"/></svg>",
                w, h, inset, inset, w - strokeWidth, h - strokeWidth, std::max(0.f, radius - inset),
                hex(fill).c_str(), fill.a, hex(stroke).c_str(), strokeWidth > 0 ? stroke.a : 0.f,
                strokeWidth);
  return buffer;
}

// Labels of buttons are bold, and those styled so.
bool boldLabel(const View& label) {
  return label.style().bold || (label.parent() && label.parent()->kind() == ViewKind::Button);
}

// Drawing and touch both take the knob's size from here, so they agree on how far it can travel.
float knobSize(const Rect& slider) {
  return std::min({slider.h, 44.f, slider.w});
}

}  // namespace

SDL_Rect ViewRenderer::pixels(const Rect& rect) const {
  // The casts drop the fraction. fitLabel() cuts its width and height the same way, so a label is
  // fitted to the box it is later drawn in.
  const Rect p = viewport_->toPixels(rect);
  return {static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.w),
          static_cast<int>(p.h)};
}

void ViewRenderer::fillRound(const Rect& rect, float radius, Tint fill, Tint stroke,
                             float strokeWidth) {
  if (measuring_) return;
  const SDL_Rect at = pixels(rect);
  if (at.w < 1 || at.h < 1) return;
  const float scale = viewport_->scale();
  // The radius stops at half the shorter side, so asking for a large one gives a pill or a circle.
  const float r = std::min({radius * scale, at.w / 2.f, at.h / 2.f});
  // A stroke that is wanted stays at least one pixel wide: 2 units at scale 0.4 would be 0.8 and
  // become 1. Zero or less means no stroke.
  const float sw = strokeWidth > 0 ? std::max(1.f, strokeWidth * scale) : 0.f;
  // Square corners without an edge need no rasterising. An opaque colour is written without
  // blending, and blend mode is put back afterwards because other fills count on it.
  if (r < 0.5f && sw == 0) {
    const SDL_Color c = sdlColor(fill);
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &at);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return;
  }
  // Size, radius, colours and opacity are all written into the SVG text, so the copy sets no tint
  // on the texture.
  SDL_Texture* texture =
      sprites_.fromSvg(roundRectSvg(at.w, at.h, r, fill, stroke, sw), at.w, at.h);
  if (texture) SDL_RenderCopy(renderer_, texture, nullptr, &at);
}

void ViewRenderer::sprite(const std::string& path, const Rect& rect, Tint tint, float angle) {
  if (measuring_) return;
  const SDL_Rect at = pixels(rect);
  SDL_Texture* texture = sprites_.get(path, at.w, at.h);
  if (!texture) return;
  const SDL_Color c = sdlColor(tint);
  // SDL keeps these on the texture, so both are set before each copy; otherwise the tint of an
  // earlier draw would show through.
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // The angle is in degrees, clockwise, and the null centre turns the sprite about the middle of
  // its rectangle.
  if (angle != 0) {
    SDL_RenderCopyEx(renderer_, texture, nullptr, &at, angle, nullptr, SDL_FLIP_NONE);
  } else {
    SDL_RenderCopy(renderer_, texture, nullptr, &at);
  }
}

TextFit ViewRenderer::text(const std::string& content, const Rect& rect, TextAlign align,
                           Tint color, bool bold, float maxUnits) {
  const SDL_Rect box = pixels(rect);
  const float scale = viewport_->scale();
  // The floor is the larger of 7 pixels and 11 units. At scale 0.5, 11 units give 5, so 7 is used,
  // while a maximum of 34 units gives 17. The maximum is lifted to the floor where a small scale
  // would put it below.
  const int minPixels = std::max(kMinTextPixels, static_cast<int>(kMinTextUnits * scale));
  const int maxPixels = std::max(minPixels, static_cast<int>(maxUnits * scale));
  TextFit fit = text_.fit(content, box.w, box.h, bold, maxPixels, minPixels);
  // These texts are set by the view itself, so the name is left empty; drawLabel() records its own
  // overflows with the label's name.
  if (fit.overflows) overflows_.push_back({content, ""});
  if (!measuring_) text_.draw(fit, box, align, sdlColor(color), bold);
  return fit;
}

Rect ViewRenderer::textRect(const View& label) {
  const View* button = label.parent();
  // With fewer than two children the button cannot hold both this label and an icon, so the label
  // keeps its own rectangle.
  if (!button || button->kind() != ViewKind::Button || button->childCount() < 2) {
    return label.rect();
  }
  bool hasIcon = false, showsIcon = false;
  for (const auto& child : button->children()) {
    if (child->kind() != ViewKind::Image) continue;
    hasIcon = true;
    showsIcon = showsIcon || (child->isShown() && !child->sprite().empty());
  }
  // Only a button that has an image child, but none shown with a sprite, gives its room to the
  // label. Buttons without any image keep the label where it was laid out.
  if (!hasIcon || showsIcon) return label.rect();
  const Rect& b = button->rect();
  // Only the horizontal extent comes from the button, less 12 units a side: a button at x 100 and
  // 200 wide gives x 112 and width 176. Height and y stay the label's.
  return {b.x + 12, label.rect().y, b.w - 24, label.rect().h};
}

TextFit ViewRenderer::fitLabel(const View& label, const Viewport& viewport) {
  const Rect r = viewport.toPixels(textRect(label));
  const float scale = viewport.scale();
  const bool bold = boldLabel(label);
  const float units = label.style().textUnits;
  // A size set in the style wins. Otherwise it follows the label's height: 40 units high gives
  // 24.8, while 60 would give 37.2 and is held at 34.
  const float maxUnits = units > 0 ? units : std::min(kMaxTextUnits, label.rect().h * 0.62f);
  const int minPixels = std::max(kMinTextPixels, static_cast<int>(kMinTextUnits * scale));
  const int maxPixels = std::max(minPixels, static_cast<int>(maxUnits * scale));
  TextFit fit = text_.fit(label.text(), static_cast<int>(r.w), static_cast<int>(r.h), bold,
                          maxPixels, minPixels);
  // The fallbacks go from least to most loss: the full text, then the short text over the same
  // range of sizes, and last a cut with an ellipsis at the smallest size. Each is tried only if
  // the one before still overflows.
  if (fit.overflows && !label.shortText().empty()) {
    fit = text_.fit(label.shortText(), static_cast<int>(r.w), static_cast<int>(r.h), bold,
                    maxPixels, minPixels);
  }
  if (fit.overflows && label.style().ellipsis) {
    const std::string& cut = label.shortText().empty() ? label.text() : label.shortText();
    fit = text_.shortened(cut, static_cast<int>(r.w), static_cast<int>(r.h), bold, minPixels);
  }
  return fit;
}

Rect ViewRenderer::dropdownOption(const View& dropdown, int index) {
  const Rect r = dropdown.rect();
  // The list hangs below the closed box in rows of its height: for a box at y 100 and 40 high,
  // option 0 starts at 140 and option 1 at 180.
  return {r.x, r.y + r.h * static_cast<float>(index + 1), r.w, r.h};
}

Rect ViewRenderer::sliderKnob(const View& slider) {
  const Rect& r = slider.rect();
  const float span = slider.maxValue() - slider.minValue();
  // An empty or reversed range puts the knob at the left end instead of dividing by zero.
  const float share =
      span > 0 ? std::clamp((slider.value() - slider.minValue()) / span, 0.f, 1.f) : 0.f;
  const float knob = knobSize(r);
  // The knob's left edge travels over r.w - knob. A slider 244 wide and 60 high has a knob of 44,
  // so a share of 0.5 puts it 100 units in.
  return {r.x + (r.w - knob) * share, r.y + (r.h - knob) / 2, knob, knob};
}

float ViewRenderer::sliderValueAt(const View& slider, float x) {
  const Rect& r = slider.rect();
  const float knob = knobSize(r);
  const float travel = r.w - knob;
  // The inverse of sliderKnob(): x is taken as the knob's centre, hence the half knob. On a slider
  // at x 0, 244 wide with a knob of 44, a touch at 122 gives (122 - 22) / 200 = 0.5. Touches past
  // the ends clamp to the minimum or maximum.
  const float share = travel > 0 ? std::clamp((x - r.x - knob / 2) / travel, 0.f, 1.f) : 0.f;
  return slider.minValue() + share * (slider.maxValue() - slider.minValue());
}

void ViewRenderer::measure(const View& root, const Viewport& viewport) {
  measuring_ = true;
  draw(root, viewport);
  measuring_ = false;
}

void ViewRenderer::draw(const View& root, const Viewport& viewport) {
  // Only the address is kept, so the viewport must outlive any later use of viewport().
  viewport_ = &viewport;
  overflows_.clear();
  if (!measuring_) clearAround(pixels(root.rect()));
  fillRound(root.rect(), 0, kTable);
  // The marks are cleared before the walk and set again by drawLabel() and tumbleAngle() for the
  // views they meet.
  for (auto& entry : rising_) entry.second.seen = false;
  for (auto& entry : tumbling_) entry.second.seen = false;
  kept_.beginFrame();
  drawView(root, 1.f);
  // Drawn after the whole tree so that the open list lies over views that come later in it.
  if (openDropdown_ && openDropdown_->isVisible()) drawDropdownList(*openDropdown_);
  for (auto it = rising_.begin(); it != rising_.end();) {
    // erase() returns the next entry, so the loop goes on without touching the erased one.
    // Dropping unseen entries lets a label that comes back start its rise anew.
    it = it->second.seen ? std::next(it) : rising_.erase(it);
  }
  if (measuring_) return;
  for (auto it = tumbling_.begin(); it != tumbling_.end();) {
    it = it->second.seen ? std::next(it) : tumbling_.erase(it);
  }
  kept_.endFrame();
}

void ViewRenderer::clearAround(const SDL_Rect& inside) {
  const int w = viewport_->pixelWidth(), h = viewport_->pixelHeight();
  // Each far edge is clamped from its near edge upwards, so no width or height below turns
  // negative even when the rectangle lies outside the window.
  const int x0 = std::clamp(inside.x, 0, w), x1 = std::clamp(inside.x + inside.w, x0, w);
  const int y0 = std::clamp(inside.y, 0, h), y1 = std::clamp(inside.y + inside.h, y0, h);
  // Top and bottom span the full width; left and right fill only the height between them, so no
  // margin overlaps another. In a 1000 by 600 window with the inside at x 100, 800 wide and full
  // height, only the two side strips of 100 remain.
  const SDL_Rect margins[4] = {
      {0, 0, w, y0}, {0, y1, w, h - y1}, {0, y0, x0, y1 - y0}, {x1, y0, w - x1, y1 - y0}};
  const SDL_Color back = sdlColor(kBackdrop);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, back.r, back.g, back.b, 255);
  for (const SDL_Rect& margin : margins) {
    if (margin.w > 0 && margin.h > 0) SDL_RenderFillRect(renderer_, &margin);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool ViewRenderer::animating() const {
  // An entry stays as long as its label is drawn with Idle off, also after the rise has reached
  // its end.
  if (!rising_.empty()) return true;
  if (focus_ && focus_->kind() == ViewKind::TextInput) return true;
  for (const auto& entry : tumbling_) {
    const double since = clock_.now() - entry.second.changed;
    // A negative time means the sprite has not changed since the image was first met.
    if (entry.second.changed >= 0 && since <= kTumbleSeconds) return true;
    // The last frame showed it tilted: one more frame lays it flat.
    if (entry.second.drawnAngle != 0) return true;
  }
  return false;
}

float ViewRenderer::tumbleAngle(const View& view) {
  auto found = tumbling_.find(&view);
  if (found == tumbling_.end()) {
    // An image met for the first time only has its sprite noted; it takes a change after that to
    // make it tumble.
    tumbling_[&view] = {view.sprite(), -1, true};
    return 0;
  }
  Tumble& tumble = found->second;
  tumble.seen = true;
  if (tumble.sprite != view.sprite()) {
    tumble.sprite = view.sprite();
    tumble.changed = clock_.now();
  }
  // A face that changed a moment ago belongs to a die still rolling: it tumbles, out of step
  // with its neighbours.
  const double since = clock_.now() - tumble.changed;
  // The sine runs at 40 radians a second, about 4.8 radians within the 0.12 seconds of a tumble,
  // and swings 25 degrees either way. Each 75 units of x shift it by one radian, which sets dice
  // in a row apart.
  const double phase = clock_.now() * 40.0 + view.rect().x / 75.0;
  const bool rolling = tumble.changed >= 0 && since <= kTumbleSeconds;
  // Kept for animating(), which asks for one more frame while the last angle was not flat.
  tumble.drawnAngle = rolling ? static_cast<float>(std::sin(phase) * 25.0) : 0;
  return tumble.drawnAngle;
}

void ViewRenderer::endFrame() {
  sprites_.endFrame();
  text_.endFrame();
}

void ViewRenderer::drawView(const View& view, float alpha) {
  if (!view.isShown()) return;
  // Kept pictures are used at full opacity only, since the callback paints them with an alpha of
  // 1. Measuring goes past them because a copied picture would set no texts. The focus, hover,
  // pressed and dropdown views are handed over along with the table colour. When kept_ returns
  // false, the subtree is drawn directly.
  if (view.style().cached && !measuring_ && alpha == 1.f &&
      kept_.draw(view, *viewport_, {focus_, hover_, pressed_, openDropdown_}, sdlColor(kTable),
                 [&] { drawTree(view, 1.f); })) {
    return;
  }
  drawTree(view, alpha);
}

void ViewRenderer::drawTree(const View& view, float alpha) {
  // The dimming multiplies down the tree: a disabled label inside a disabled button ends at 0.45 *
  // 0.45, about 0.2. A disabled panel adds no dimming of its own.
  if (!view.isEnabled() && view.kind() != ViewKind::Panel) alpha *= 0.45f;
  switch (view.kind()) {
    case ViewKind::Panel:
      drawPanel(view, alpha);
      break;
    case ViewKind::Image:
      drawImage(view, alpha);
      break;
    case ViewKind::Label:
      drawLabel(view, alpha);
      break;
    case ViewKind::Button:
      drawButton(view, alpha);
      break;
    case ViewKind::Toggle:
      drawToggle(view, alpha);
      break;
    case ViewKind::Slider:
      drawSlider(view, alpha);
      break;
    case ViewKind::Dropdown:
      drawDropdown(view, alpha);
      break;
    case ViewKind::TextInput:
      drawTextInput(view, alpha);
      break;
  }
  for (const auto& child : view.children()) drawView(*child, alpha);
  // Comes after the children so that they cannot paint over the ring.
  if (&view == focus_) drawFocus(view);
}

void ViewRenderer::drawPanel(const View& view, float alpha) {
  const Rect& r = view.rect();
  if (view.isModal()) {
    // A dialog dims what lies below it and floats on a soft shadow.
    const SDL_Rect all = {0, 0, viewport_->pixelWidth(), viewport_->pixelHeight()};
    // This fill covers the whole window, margins included, and needs the blend mode that
    // clearAround() and fillRound() leave set; without it the scene below would be blotted out.
    SDL_SetRenderDrawColor(renderer_, 10, 14, 20, 110);
    if (!measuring_) SDL_RenderFillRect(renderer_, &all);
    fillRound({r.x + 4, r.y + 10, r.w, r.h}, 24, {0, 0, 0, 0.28f * alpha});
    const Tint fill = isDefault(view.tint()) ? kPaper : view.tint();
    fillRound(r, 24, withAlpha(fill, alpha), {0.55f, 0.50f, 0.42f, alpha}, 2);
  } else if (!isDefault(view.tint())) {
    const ViewStyle& style = view.style();
    const Tint fill = withAlpha(view.tint(), alpha);
    const float radius = style.radius >= 0 ? style.radius : 18;
    // A negative radius or stroke width stands for "not set" and gives 18 units and a darker edge
    // of the fill. A stroke width of zero is a real choice and leaves the edge out.
    if (style.strokeWidth >= 0) {
      fillRound(r, radius, fill, withAlpha(style.stroke, alpha), style.strokeWidth);
    } else {
      fillRound(r, radius, fill, darker(fill, 0.8f), 2);
    }
  }
  if (!view.sprite().empty()) sprite(view.sprite(), r, withAlpha({}, alpha));
}

void ViewRenderer::drawImage(const View& view, float alpha) {
  const Tint tint = withAlpha(view.tint(), alpha);
  if (!view.sprite().empty()) {
    const float turn = view.style().tumbles ? tumbleAngle(view) : 0;
    sprite(view.sprite(), view.rect(), tint, view.style().angle + turn);
  } else if (!isDefault(view.tint())) {
    fillRound(view.rect(), 6, tint);
  }
}

Tint ViewRenderer::labelColor(const View& view) const {
  // The label's own tint comes first, then what its parent paints behind it.
  if (!isDefault(view.tint())) return view.tint();
  const View* parent = view.parent();
  if (parent && parent->kind() == ViewKind::Button && parent->sprite().empty()) return kWhite;
  if (parent && parent->kind() == ViewKind::Image && !isDefault(parent->tint())) {
    // Picks the ink that stands out from the tint: a blue like kButton has a luminance of about
    // 0.39 and gets white, a pale one like kPaper about 0.99 and gets dark ink.
    return luminance(parent->tint()) < 0.55f ? kWhite : kInk;
  }
  return kInk;
}

void ViewRenderer::drawLabel(const View& view, float alpha) {
  if (view.text().empty()) return;
  Rect r = view.rect();
  Tint color = withAlpha(labelColor(view), alpha);
  if (view.hasFlag("Idle") && !view.flag("Idle")) {
    // A money label: it rises from its place and fades out, on a light pill.
    auto found = rising_.find(&view);
    // The rise starts at the first pass that meets the label with Idle off; later passes find the
    // entry and keep its start.
    if (found == rising_.end()) found = rising_.emplace(&view, Rise{clock_.now(), false}).first;
    Rise& rise = found->second;
    rise.seen = true;
    const double t = std::clamp((clock_.now() - rise.start) / kRiseSeconds, 0.0, 1.0);
    r.y -= static_cast<float>(t * 36.0);
    // Full strength for the first 70 percent, then down to 0.3. After 0.6 seconds t is 0.5, 18
    // units up and not faded; after 1.02 seconds t is 0.85 and the fade 0.65.
    const float fade = t < 0.7 ? 1.f : static_cast<float>(1.0 - (t - 0.7) / 0.3 * 0.7);
    color = withAlpha(color, fade);
    TextFit fit = fitLabel(view, *viewport_);
    // The fitted width is in pixels and goes back to design units here; the 28 leaves 14 units on
    // each side of the text.
    const float w = fit.width / viewport_->scale() + 28;
    Rect pill = {r.x + (r.w - w) / 2, r.y, w, r.h};
    fillRound(pill, r.h / 2, {1, 1, 1, 0.92f * fade * alpha}, withAlpha(color, 0.9f), 2);
    const std::string& shown = view.text();
    text(shown, r, TextAlign::Center, color, true, std::min(kMaxTextUnits, r.h * 0.62f));
    return;
  }
  const bool bold = boldLabel(view);
  const TextFit fit = fitLabel(view, *viewport_);
  if (fit.overflows) overflows_.push_back({view.text(), view.name()});
  if (!measuring_) {
    // Uses the same rectangle and boldness as fitLabel(), since the lines were broken for exactly
    // that box.
    text_.draw(fit, pixels(textRect(view)), view.align(), sdlColor(color), bold,
               view.style().topAligned);
  }
}

void ViewRenderer::drawButton(const View& view, float alpha) {
  const Rect& r = view.rect();
  const bool active = view.isEnabled() && view.hasOnClick();
  if (!view.sprite().empty()) {
    Tint tint = withAlpha({}, alpha);
    if (&view == pressed_) tint = darker(tint, 0.85f);
    sprite(view.sprite(), r, tint);
  } else if (view.childCount() > 0) {
    Tint fill = active ? kButton : kButtonDisabled;
    // The order matters: pressed is tested after hover and replaces it, as a pressed button is
    // usually under the pointer too.
    if (active && &view == hover_) fill = {0.22f, 0.50f, 0.88f, 1};
    if (active && &view == pressed_) fill = darker(kButton, 0.8f);
    const float radius = std::min(r.h * 0.3f, 20.f);
    fillRound({r.x, r.y + 4, r.w, r.h}, radius, {0, 0, 0, 0.22f * alpha});
    fillRound(r, radius, withAlpha(fill, alpha), withAlpha(darker(fill, 0.75f), alpha), 2);
  } else if (active && (&view == hover_ || &view == pressed_)) {
    // A bare touch area (a board square) only lights up under the pointer.
    fillRound(r, 0, {1, 1, 1, &view == pressed_ ? 0.35f : 0.2f});
  }
}

void ViewRenderer::drawToggle(const View& view, float alpha) {
  const Rect& r = view.rect();
  if (view.isOn()) fillRound(r, 14, {0.16f, 0.42f, 0.80f, 0.12f * alpha});
  // The default mark is a square of at most 40 units, 6 in from the left and centred: in a toggle
  // 60 high it starts 10 down. The first image child, if there is one, gives its rectangle
  // instead.
  Rect box = {r.x + 6, r.y + (r.h - std::min(r.h, 40.f)) / 2, std::min(r.h, 40.f),
              std::min(r.h, 40.f)};
  for (const auto& child : view.children()) {
    if (child->kind() == ViewKind::Image) {
      box = child->rect();
      break;
    }
  }
  // A click handler is what makes the toggle a round radio mark; without one it is a square check
  // box.
  const bool radio = view.hasOnClick();
  const float radius = radio ? box.w / 2 : box.w * 0.2f;
  fillRound(box, radius, withAlpha(kWhite, alpha), withAlpha(kInk, alpha), 3);
  if (view.isOn()) {
    const float inset = box.w * 0.24f;
    fillRound({box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset},
              radio ? (box.w - 2 * inset) / 2 : 3, withAlpha(kButton, alpha));
  }
}

void ViewRenderer::drawSlider(const View& view, float alpha) {
  const Rect& r = view.rect();
  const Rect knob = sliderKnob(view);
  const float track = std::max(6.f, r.h * 0.18f);
  fillRound({r.x, r.y + (r.h - track) / 2, r.w, track}, track / 2,
            withAlpha({0.75f, 0.77f, 0.80f, 1}, alpha));
  // The filled part ends at the knob's centre, and the knob drawn next covers its end.
  fillRound({r.x, r.y + (r.h - track) / 2, knob.x + knob.w / 2 - r.x, track}, track / 2,
            withAlpha(kButton, alpha));
  fillRound(knob, knob.w / 2, withAlpha(kWhite, alpha), withAlpha(kButton, alpha), 3);
}

void ViewRenderer::drawDropdown(const View& view, float alpha) {
  const Rect& r = view.rect();
  fillRound(r, 10, withAlpha(kWhite, alpha), withAlpha({0.45f, 0.47f, 0.52f, 1}, alpha), 2);
  const auto& options = view.options();
  float x = r.x + 12;
  // A selection outside the options, such as -1, leaves the box empty but for its caret.
  if (view.selected() >= 0 && view.selected() < static_cast<int>(options.size())) {
    const DropdownOption& option = options[view.selected()];
    if (!option.icon.empty()) {
      sprite(option.icon, {x, r.y + r.h * 0.2f, r.h * 0.6f, r.h * 0.6f}, withAlpha({}, alpha));
      x += r.h * 0.7f;
    }
    // The text stops where the caret's square of side r.h begins. In a box at x 100, 200 wide and
    // 40 high, it starts at 112 with 148 units; an icon of 24 moves it to 140 and leaves 120.
    text(option.text, {x, r.y, r.x + r.w - r.h - x, r.h}, TextAlign::Left, withAlpha(kInk, alpha),
         false, std::min(kMaxTextUnits, r.h * 0.55f));
  }
  // The caret: a small triangle drawn as text keeps to the fonts we have.
  text("\u25BE", {r.x + r.w - r.h, r.y, r.h, r.h}, TextAlign::Center, withAlpha(kInk, alpha), false,
       r.h * 0.6f);
}

void ViewRenderer::drawDropdownList(const View& view) {
  const auto& options = view.options();
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    // Rows come from dropdownOption(), so what is painted matches the rectangles used for touch.
    const Rect r = dropdownOption(view, i);
    const bool chosen = i == view.selected();
    fillRound(r, 0, chosen ? Tint{0.85f, 0.91f, 1.f, 1} : kWhite, {0.45f, 0.47f, 0.52f, 1}, 1);
    float x = r.x + 12;
    if (!options[i].icon.empty()) {
      sprite(options[i].icon, {x, r.y + r.h * 0.2f, r.h * 0.6f, r.h * 0.6f});
      x += r.h * 0.7f;
    }
    text(options[i].text, {x, r.y, r.x + r.w - 12 - x, r.h}, TextAlign::Left, kInk, false,
         std::min(kMaxTextUnits, r.h * 0.55f));
  }
}

void ViewRenderer::drawTextInput(const View& view, float alpha) {
  const Rect& r = view.rect();
  const bool focused = &view == focus_;
  fillRound(r, 8, withAlpha(kWhite, alpha),
            withAlpha(focused ? kButton : Tint{0.45f, 0.47f, 0.52f, 1}, alpha), focused ? 3 : 2);
  std::string shown = view.text();
  // A caret that blinks with virtual time.
  if (focused && std::fmod(clock_.now(), 1.0) < 0.5) shown += "|";
  text(shown, {r.x + 12, r.y, r.w - 24, r.h}, TextAlign::Left, withAlpha(kInk, alpha), false,
       std::min(kMaxTextUnits, r.h * 0.55f));
}

void ViewRenderer::drawFocus(const View& view) {
  const Rect& r = view.rect();
  // The rectangle grows by 5 units a side and the stroke of 5 lies inside its edge, so the ring
  // runs up to the view without covering it. The clear fill leaves the view visible.
  fillRound({r.x - 5, r.y - 5, r.w + 10, r.h + 10}, 14, {0, 0, 0, 0}, kFocus, 5);
}

}  // namespace zk
