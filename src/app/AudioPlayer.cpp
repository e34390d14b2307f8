#include "app/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "host/Files.h"
#include "host/Log.h"
#include "ui/AudioController.h"

namespace zk {

AudioPlayer::~AudioPlayer() {
  for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
  if (open_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool AudioPlayer::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_.line(std::string("no audio device, the game plays silently: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    log_.line(std::string("no audio device, the game plays silently: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  Mix_AllocateChannels(1);
  for (const char* clip : AudioController::soundList) {
    const std::string path = files_.assetDir() + "/Sounds/" + clip + ".wav";
    if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
      chunks_[clip] = chunk;
    } else {
      log_.line("sound " + path + " could not be read; that clip stays silent");
    }
  }
  return true;
}

void AudioPlayer::play(const std::string& clip) {
  if (!open_) return;
  const auto it = chunks_.find(clip);
  if (it == chunks_.end()) return;
  Mix_HaltChannel(0);
  Mix_PlayChannel(0, it->second, 0);
}

}  // namespace zk
