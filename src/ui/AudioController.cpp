/*
 * Plays clips from soundList on one shared source, provided the matching game setting is the text
 * "true". The numbers passed to play are positions in that list.
 */
#include "ui/AudioController.h"

#include "host/AudioSource.h"
#include "start/Game.h"

namespace zk {

void AudioController::play(int clip) {
  source.setClip(soundList[clip]);
  source.play();
}

void AudioController::PlayDiceRoll(const Game& game) {
  if (game.SOUND_DICE_ROLL == "true") play(0);
}

void AudioController::PlayPayment(const Game& game) {
  if (game.SOUND_PAY_MONEY != "true") return;
  if (game.PAY_TYPE == 0) {
    play(1);
  } else if (game.PAY_TYPE == 1) {
    play(4);
  } else {
    // No clip is set for other pay types, so the source plays whatever it was last given.
    source.play();
  }
}

void AudioController::PlayBuildHouse(const Game& game) {
  if (game.SOUND_BUILD_HOUSE == "true") play(2);
}

void AudioController::PlayDestroyHouse(const Game& game) {
  if (game.SOUND_SELL_HOUSE == "true") play(3);
}

}  // namespace zk
