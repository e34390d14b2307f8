/*
 * Gives the root a design space whose short side is fixed, while the long side follows the aspect
 * down to a minimum.
 */
#include "ui/SceneSpace.h"

#include <algorithm>

namespace zk {

Rect SceneSpace::fit(View& root, float aspect) {
  // Written as a negation so that NaN takes the portrait default too.
  if (!(aspect > 0)) aspect = kShort / kPortraitLong;
  const Rect space = isLandscape(aspect)
                         ? Rect{0, 0, std::max(kLandscapeLong, kShort * aspect), kShort}
                         : Rect{0, 0, kShort, std::max(kPortraitLong, kShort / aspect)};
  root.setRect(space);
  return space;
}

}  // namespace zk
