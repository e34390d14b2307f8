#pragma once
#include "host/View.h"

namespace zk {

// Maps the scene's design space onto the window's pixels: one uniform scale, centred, so
// nothing is stretched; the margins are filled with the backdrop.
class Viewport {
 public:
  // design: the root view's rectangle; pixels: the drawable size (HiDPI pixels).
  void fit(const Rect& design, int pixelWidth, int pixelHeight);
  float scale() const { return scale_; }
  // Design units to pixels (rounded outwards so that touching rectangles leave no seam).
  Rect toPixels(const Rect& r) const;
  float toPixelsX(float x) const { return offsetX_ + x * scale_; }
  float toPixelsY(float y) const { return offsetY_ + y * scale_; }
  // Pixels to design units.
  float toDesignX(float px) const { return (px - offsetX_) / scale_; }
  float toDesignY(float py) const { return (py - offsetY_) / scale_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }

 private:
  float scale_ = 1;
  float offsetX_ = 0;
  float offsetY_ = 0;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
};

}  // namespace zk
