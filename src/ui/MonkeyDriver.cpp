/*
 * Each step gathers the views that can take input, draws one from the driver's own random source,
 * and clicks it or slides it. When the scene is still loading or offers nothing to press, the step
 * hands over to PersonDriver's clock, which moves time on or reports a stall.
 */
#include "ui/MonkeyDriver.h"

#include <vector>

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "host/ViewTargets.h"
#include "ui/GameScene.h"

namespace zk {

MonkeyDriver::MonkeyDriver(Host& host, GameScene& scene, std::uint64_t seed)
    : host_(host), scene_(scene), random_(seed) {}

std::uint64_t MonkeyDriver::throws() const {
  return scene_.started() ? scene_.rules().state().throws : 0;
}

PersonDriver::Step MonkeyDriver::step() {
  if (scene_.started() && !scene_.creator().isGameLoading) {
    if (scene_.rules().state().gameOver()) return PersonDriver::Step::GameOver;
    std::vector<View*> views;
    for (View* view : inputTargets(scene_.creator().scene)) {
      // A visible slider counts even when it is not clickable, since it is moved by value.
      if (view->isClickable() || (view->kind() == ViewKind::Slider && view->isVisible())) {
        views.push_back(view);
      }
    }
    if (!views.empty()) {
      // The upper bound of range is exclusive: three views give index 0, 1 or 2, and the slider
      // below passes high + 1 so that its maximum can be drawn.
      View& chosen = *views[static_cast<std::size_t>(random_.range(0, int(views.size())))];
      lastAction_ = chosen.name();
      if (chosen.kind() == ViewKind::Slider) {
        const int low = static_cast<int>(chosen.minValue());
        const int high = static_cast<int>(chosen.maxValue());
        chosen.setValue(static_cast<float>(random_.range(low, high + 1)), true);
        lastAction_ += " slid";
      } else {
        chosen.click();
      }
      idleFrames_ = 0;
      // A person's clicks fall in frames of their own: what the click started moves on.
      host_.scheduler.frame(0);
      return PersonDriver::Step::Clicked;
    }
  }
  return PersonDriver::letTimeRun(host_, idleFrames_, frame);
}

}  // namespace zk
