#pragma once
#include <cstdint>
#include <string>

#include "host/Random.h"
#include "ui/PersonDriver.h"

namespace zk {

class GameScene;
class Host;

// Plays a game scene by clicking, at each step, one view chosen at random among those that
// take input now (a slider is set to a random amount in its range): a soak test of every
// dialog and rule, reproducible from its seed. Its draws come from a source of its own, so
// the game's own draws stay the game's.
class MonkeyDriver {
 public:
  MonkeyDriver(Host& host, GameScene& scene, std::uint64_t seed);
  PersonDriver::Step step();

  std::uint64_t throws() const;
  const std::string& lastAction() const { return lastAction_; }
  double frame = 0.25;

 private:
  Host& host_;
  GameScene& scene_;
  Random random_;
  int idleFrames_ = 0;
  std::string lastAction_;
};

}  // namespace zk
