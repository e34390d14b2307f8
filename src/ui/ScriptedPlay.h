#pragma once
#include <string>

#include "host/GameShell.h"
#include "ui/PersonDriver.h"

namespace zk {

class GameScene;
class Host;
class View;

// The game scene played by the person driver for a script: a number of throws, then on to
// a moment worth a picture: a view of that name shown with no dialog over it (or a dialog
// itself), "buy" (a buy offer on the deed card), "midgame" (buildings and a mortgage on the
// board, at a quiet moment) or "end" (the game decided).
class ScriptedPlay : public ScenePlayer {
 public:
  ScriptedPlay(Host& host, GameScene& scene);
  bool step() override;
  bool playTo(int throws, const std::string& show, std::string& problem) override;
  // Whether the moment named is on screen now.
  bool shows(const std::string& show) const;

 private:
  bool boardShows(const std::string& prefix) const;
  // The active person may throw and nothing else waits.
  bool quiet() const;

  Host& host_;
  GameScene& scene_;
  View& root_;
  PersonDriver driver_;
};

}  // namespace zk
