/*
 * Logs the current clip, then hands it to any attached player.
 */
#include "AudioSource.h"

namespace zk {

void AudioSource::play() {
  played_.push_back(clip_);
  if (player_) player_(clip_);
}

}  // namespace zk
