#include "ui/GameSpeed.h"

#include <string>

#include "host/Host.h"
#include "start/Game.h"
#include "start/GameBoardCreator.h"
#include "start/GamePrefs.h"
#include "ui/GamePresenter.h"

namespace zk {

namespace {

// Per level: normal, fast, instant.
constexpr int kSpinsShownEvery[] = {1, 3, 1};
constexpr double kMoneySeconds[] = {1.2, 0.45, 0};
constexpr double kMoneyFadeSeconds[] = {0.2, 0.1, 0};
constexpr double kComputerPause[] = {0.6, 0.3, 0.25};
// Fast still leaves the card on screen long enough to read a short one; instant only
// flashes it, its line stays in the message line.
constexpr double kComputerCardPause[] = {2.0, 1.0, 0.25};
constexpr const char* kLabelKeys[] = {"speed_normal", "speed_fast", "speed_instant"};
constexpr const char* kIcons[] = {"Textures/UI/speed-normal", "Textures/UI/speed-fast",
                                  "Textures/UI/speed-instant"};

}  // namespace

void GameSpeed::start() {
  // With instant presentation there is nothing to speed up or skip, and a driver that
  // clicks any view it finds plays the same games as before the control existed.
  if (e.instant) {
    for (const char* name : {kButton, kSkip}) {
      if (View* view = e.find(name)) view->setShown(false);
    }
    return;
  }
  if (View* button = e.find(kButton)) button->setOnClick([this] { cycle(); });
  skip_ = e.find(kSkip);
  if (skip_) {
    skip_->setOnClick([this] { e.finishAnimation(); });
    if (View* text = skip_->child(0)) text->setText(e.text("skip_animation"));
    skip_->setEnabled(false);
  }
  label();
}

void GameSpeed::step() {
  if (skip_) skip_->setEnabled(e.animating());
}

void GameSpeed::cycle() {
  const int next = (level() + 1) % static_cast<int>(GamePrefs::pawnSpeedKeys.size());
  e.game().PAWN_SPEED = next;
  e.host.prefs.setInt(GamePrefs::PAWN_SPEED, next);
  e.c.setPawnSpeed();
  label();
  if (next == kInstant) e.finishAnimation();
}

int GameSpeed::level() const {
  const int stored = e.game().PAWN_SPEED;
  return stored >= kNormal && stored <= kInstant ? stored : kNormal;
}

bool GameSpeed::skipsAnimations() const {
  return e.instant || level() == kInstant;
}

int GameSpeed::spinsShownEvery() const {
  return kSpinsShownEvery[level()];
}

double GameSpeed::moneySeconds() const {
  return kMoneySeconds[level()];
}

double GameSpeed::moneyFadeSeconds() const {
  return kMoneyFadeSeconds[level()];
}

double GameSpeed::computerPause(bool card) const {
  if (e.instant) return 0;
  return card ? kComputerCardPause[level()] : kComputerPause[level()];
}

void GameSpeed::label() {
  View* button = e.find(kButton);
  if (!button) return;
  if (View* text = button->child(0)) text->setText(e.text(kLabelKeys[level()]));
  if (View* icon = button->child(1)) icon->setSprite(kIcons[level()]);
}

}  // namespace zk
