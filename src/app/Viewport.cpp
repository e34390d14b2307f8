/*
 * Derives one scale and two offsets from a design rectangle and a drawable size; the conversions
 * reuse them until the next fit.
 */
#include "app/Viewport.h"

#include <algorithm>
#include <cmath>

namespace zk {

void Viewport::fit(const Rect& design, int pixelWidth, int pixelHeight) {
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  if (design.w <= 0 || design.h <= 0 || pixelWidth <= 0 || pixelHeight <= 0) {
    scale_ = 1;
    offsetX_ = offsetY_ = 0;
    return;
  }
  scale_ = std::min(pixelWidth / design.w, pixelHeight / design.h);
  offsetX_ = (pixelWidth - design.w * scale_) / 2 - design.x * scale_;
  offsetY_ = (pixelHeight - design.h * scale_) / 2 - design.y * scale_;
}

Rect Viewport::toPixels(const Rect& r) const {
  const float x0 = std::floor(toPixelsX(r.x));
  const float y0 = std::floor(toPixelsY(r.y));
  // The 0.001 keeps float noise from adding a pixel: a far edge at 100.0004 ends at 100, not 101.
  const float x1 = std::ceil(toPixelsX(r.x + r.w) - 0.001f);
  const float y1 = std::ceil(toPixelsY(r.y + r.h) - 0.001f);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace zk
