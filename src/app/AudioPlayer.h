#pragma once
#include <map>
#include <string>

struct Mix_Chunk;

namespace zk {

class Files;
class Log;

// Plays the clips the host's audio source asks for ("Sounds/<clip>.wav", each read the first
// time it is asked for) on one channel, so a new clip cuts the previous one. Without an audio
// device it stays silent and says so once; a clip that cannot be read stays silent too.
class AudioPlayer {
 public:
  AudioPlayer(const Files& files, Log& log) : files_(files), log_(log) {}
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // Opens the device; false (after one log line) when silent.
  bool open();
  void play(const std::string& clip);
  bool isOpen() const { return open_; }

 private:
  // The clip, read on first use; null when it cannot be played.
  Mix_Chunk* chunk(const std::string& clip);

  const Files& files_;
  Log& log_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace zk
