#pragma once
#include <memory>

#include "host/GameShell.h"
#include "ui/GameUIManager.h"

namespace zk {

// The game's side of a front-end: scene 0 the main menu, 1 the game, 2 the rules, 3 the
// settings; a scripted start is a game of persons named Ada, Bora, Chen and Dilek (who
// begins is drawn from the seed); scripts are played by the person driver.
class ZelkaroShell : public GameShell {
 public:
  void installScenes(Host& host) override;
  std::string preparePreferences(Host& host, const std::optional<ScriptedStart>& scripted) override;
  std::unique_ptr<ScenePlayer> player(Host& host, std::string& problem) override;
  std::string setupProblem(Host& host) override;
  bool mayClose(Host& host) override;

  // The holder that lasts the whole run; made by the first call that needs it.
  GameUIManager& ui(Host& host);

 private:
  std::unique_ptr<GameUIManager> ui_;
};

}  // namespace zk
