#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../host/TestSupport.h"
#include "bot/PersonPolicy.h"
#include "dealing/GameRules.h"
#include "host/Host.h"
#include "model/Board.h"
#include "save/BackupManager.h"
#include "start/Game.h"

namespace zk::test {

// A game of persons with no views, played by the simulator's policy: either a new game from
// a seed, or one resumed from a saved-game text.
class HeadlessGame {
 public:
  HeadlessGame(const std::string& dataDir, std::uint64_t seed, int players = 4);
  // Resumed from `text`; error() says why when it could not be.
  HeadlessGame(const std::string& dataDir, const std::string& text, std::uint64_t seed);

  const std::string& error() const { return error_; }
  // One action of the policy, as the simulator takes it; false once the game is over or
  // nothing is allowed (stalled() then says which).
  bool step();
  bool stalled() const { return stalled_; }
  std::string save() const;

  Host host;
  Board board;
  Game game;
  std::unique_ptr<GameRules> rules;
  PersonPolicy policy;

 private:
  std::string error_;
  bool stalled_ = false;
  bool moneyShown_ = false;
};

// Every field the saved game holds, compared one by one.
void expectSameGame(const HeadlessGame& a, const HeadlessGame& b);

}  // namespace zk::test
