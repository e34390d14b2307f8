#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "../start/NewGamePrefs.h"
#include "dealing/GameRules.h"
#include "host/Host.h"
#include "model/Board.h"
#include "start/Game.h"
#include "start/GameBoardCreator.h"

namespace zk::test {

// A new game on the world board from the stored defaults (see newGamePrefs), to be driven
// through the rules alone: no scene, no view. Its turn is not begun yet, so that a test can
// set the game up first.
struct RulesTable {
  RulesTable(int players, int seatType, bool fixedStart, std::uint64_t seed)
      : host(Host::testOptions(std::filesystem::temp_directory_path().string(), seed)),
        board(host.files, host.random, host.log) {
    newGamePrefs(host.prefs, players, seatType, fixedStart);
    error = GameBoardCreator::newGame(game, board, host.prefs, host.random);
    rules = std::make_unique<GameRules>(game, host.random);
  }

  Host host;
  Board board;
  Game game;
  // Why the game could not be set up; empty when it could.
  std::string error;
  std::unique_ptr<GameRules> rules;
};

}  // namespace zk::test
