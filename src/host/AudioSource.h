#pragma once
#include <functional>
#include <string>
#include <vector>

namespace zk {

// One audio source: a clip is set, then played; a new play cuts the previous one.
// Headless it only records; the window front-end attaches a player.
class AudioSource {
 public:
  void setClip(const std::string& clip) { clip_ = clip; }
  const std::string& clip() const { return clip_; }
  void play();
  const std::vector<std::string>& played() const { return played_; }
  void clearPlayed() { played_.clear(); }
  void setPlayer(std::function<void(const std::string&)> player) { player_ = std::move(player); }

 private:
  std::string clip_;
  std::vector<std::string> played_;
  std::function<void(const std::string&)> player_;
};

}  // namespace zk
