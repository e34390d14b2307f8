/*
 * Plays one clip at a time through SDL_mixer, loading each WAV file on its first use and keeping
 * it until the player goes. Without a successful open(), play() does nothing.
 */
#include "app/AudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "host/Files.h"
#include "host/Log.h"

namespace zk {

AudioPlayer::~AudioPlayer() {
  // Chunks are freed while the mixer is still open; clips that failed to load are null entries and
  // are skipped.
  for (auto& entry : chunks_) {
    if (entry.second) Mix_FreeChunk(entry.second);
  }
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
    // Undoes the SDL_InitSubSystem above, since the destructor does so only when open_ is set.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  Mix_AllocateChannels(1);
  return true;
}

Mix_Chunk* AudioPlayer::chunk(const std::string& clip) {
  const auto known = chunks_.find(clip);
  if (known != chunks_.end()) return known->second;
  const std::string path = files_.assetDir() + "/Sounds/" + clip + ".wav";
  Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
  if (!loaded) log_.line("sound " + path + " could not be read; that clip stays silent");
  // Remembered either way, so a clip that fails says so once.
  chunks_[clip] = loaded;
  return loaded;
}

void AudioPlayer::play(const std::string& clip) {
  if (!open_) return;
  Mix_Chunk* sound = chunk(clip);
  if (!sound) return;
  Mix_HaltChannel(0);
  Mix_PlayChannel(0, sound, 0);
}

}  // namespace zk
