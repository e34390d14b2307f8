#pragma once
#include <memory>
#include <optional>
#include <string>

namespace zk {

class Host;

// What a scripted start asks for: who plays, on which board.
struct ScriptedStart {
  int players = 4;
  int edition = 0;  // 0 the world board, 1 the themed one
  int bots = 0;     // computer players in seats 1 … bots
};

// Plays the loaded scene as a person would, for screenshots, tests and demos.
class ScenePlayer {
 public:
  virtual ~ScenePlayer() = default;
  // One click, or time run on to the next moment anything happens; false once nothing is
  // left to play (the game is over, or it stalled).
  virtual bool step() = 0;
  // Plays `throws` throws, then on until `show` is shown ("": nothing more); false with the
  // reason when that moment never comes.
  virtual bool playTo(int throws, const std::string& show, std::string& problem) = 0;
};

// The game as a front-end sees it, without knowing its rules: it registers its scenes, sets
// up its preferences and plays itself for scripts. The game defines makeGameShell(), so a
// front-end that links the game reaches it through this interface alone.
class GameShell {
 public:
  virtual ~GameShell() = default;
  // Registers the builders of the game's scenes.
  virtual void installScenes(Host& host) = 0;
  // Completes the stored preferences for a start or, scripted, sets a fixed game of persons;
  // returns the language code the preferences choose.
  virtual std::string preparePreferences(Host& host,
                                         const std::optional<ScriptedStart>& scripted) = 0;
  // A player of the scene now loaded; none, and why, when that scene has no game to play.
  virtual std::unique_ptr<ScenePlayer> player(Host& host, std::string& problem) = 0;
  // Why the game of the scene now loaded cannot start; "" when it can (or no game is loaded).
  virtual std::string setupProblem(Host& host) = 0;
  // The window is being closed (its close button, the end of the process): true when it may
  // close now. A game under way is saved first; when that fails the game says so and stays.
  virtual bool mayClose(Host& /*host*/) { return true; }
};

std::unique_ptr<GameShell> makeGameShell();

}  // namespace zk
