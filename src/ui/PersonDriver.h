#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "bot/PersonPolicy.h"

namespace zk {

class GameScene;
class Host;
class View;
struct GameAction;

// Plays every person of a game scene through its views: the person policy chooses, and the
// driver clicks what a person would click to do it (the roll button, the deed card's buttons
// after a touch on the square, the dialogs' buttons, toggles and sliders). Between clicks it
// lets virtual time run to the next moment anything happens, so a whole game takes
// milliseconds.
class PersonDriver {
 public:
  enum class Step { Clicked, Advanced, GameOver, Stalled };

  PersonDriver(Host& host, GameScene& scene);
  // One action's clicks, or one frame of time when nothing is to be clicked.
  Step step();
  // Steps until the game is over, stalls, or `throws` throws were made (0: no limit).
  Step playUntil(std::uint64_t throws);

  // How a press reaches a view and how a slider is moved: directly by default; the window's
  // tests send them as mouse or keyboard events instead.
  using Press = std::function<void(View&)>;
  using Slide = std::function<void(View&, float)>;
  void setPress(Press press) { press_ = std::move(press); }
  void setSlide(Slide slide) { slide_ = std::move(slide); }

  std::uint64_t throws() const { return policy_.throws(); }
  // Lets virtual time run to the next moment anything happens (or one frame); Stalled when
  // nothing has waited for a few frames running.
  static Step letTimeRun(Host& host, int& idleFrames, double frame);
  const std::string& lastAction() const { return lastAction_; }
  // Seconds of one frame while something walks or waits for a condition.
  double walkFrame = 0.25;

 private:
  bool perform(const GameAction& action);
  bool click(View* view);
  bool clickDeed(int icon);
  bool onEstate(const GameAction& action);
  View* find(const std::string& name) const;
  View* deedButton(int icon) const;

  Host& host_;
  GameScene& scene_;
  PersonPolicy policy_;
  static constexpr int kIdleFramesBeforeStall = 3;
  int idleFrames_ = 0;
  std::string lastAction_;
  Press press_;
  Slide slide_;
};

}  // namespace zk
