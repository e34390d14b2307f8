#pragma once
#include "host/GameShell.h"

namespace zk {

// The game's side of a front-end: scene 1 is the game scene; a scripted start is a game of
// persons named Ada, Bora, Chen and Dilek (who begins is drawn from the seed); scripts are
// played by the person driver.
class ZelkaroShell : public GameShell {
 public:
  void installScenes(Host& host) override;
  std::string preparePreferences(Host& host, const std::optional<ScriptedStart>& scripted) override;
  std::unique_ptr<ScenePlayer> player(Host& host, std::string& problem) override;
  std::string setupProblem(Host& host) override;
};

}  // namespace zk
