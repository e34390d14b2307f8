#pragma once
#include <map>
#include <string>

struct Mix_Chunk;

namespace zk {

class Files;
class Log;

// Plays the game's clips (AudioController::soundList, from "Sounds/<clip>.wav") on one
// channel, so a new clip cuts the previous one. Without an
// audio device it stays silent and says so once.
class AudioPlayer {
 public:
  AudioPlayer(const Files& files, Log& log) : files_(files), log_(log) {}
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  // Opens the device and loads the clips; false (after one log line) when silent.
  bool open();
  void play(const std::string& clip);
  bool isOpen() const { return open_; }

 private:
  const Files& files_;
  Log& log_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace zk
