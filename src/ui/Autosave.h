#pragma once

namespace zk {

class GameScene;
class Host;

// Saves the game at the start of every person's turn while the "AutoSave" preference is on,
// the same way the exit dialog does, so that a crash loses at most the turn under way. Once
// the game is decided the file this game wrote is removed: it would continue a game that
// has ended.
class Autosave {
 public:
  Autosave(Host& host, GameScene& scene) : host_(host), scene_(scene) {}
  // Looks at where the game stands; saves when a person's turn has just begun.
  void check();
  int saves() const { return saves_; }

 private:
  Host& host_;
  GameScene& scene_;
  int savedSeat_ = -1;
  int saves_ = 0;
  bool removed_ = false;
};

}  // namespace zk
