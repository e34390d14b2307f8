// The saved-game readers on any bytes: none may crash; a refused text builds nothing, and a
// game that is accepted can be written again and resumed, and takes its next actions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "bot/PersonPolicy.h"
#include "dealing/GameRules.h"
#include "host/Files.h"
#include "host/Log.h"
#include "host/Random.h"
#include "model/Board.h"
#include "save/BackupManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const zk::Files files = zk::Files::fromEnvironment();
  zk::Random random(3);
  zk::Log log;
  zk::Board board(files, random, log);
  zk::Game game;
  zk::ResumePoint point;
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!zk::BackupManager::readText(text, game, board, point).empty()) {
    if (!board.getItems().empty() || !game.players.empty()) std::abort();
    return 0;
  }
  zk::GameRules rules(game, random);
  zk::GameRestorer::resume(rules, point);
  if (zk::BackupManager::returnGame(game, rules.state(), point.kept).empty()) std::abort();
  zk::PersonPolicy policy;
  for (int step = 0; step < 200 && !rules.state().gameOver(); ++step) {
    std::optional<zk::GameAction> action = policy.choose(rules);
    if (!action) break;
    rules.perform(*action);
  }
  return 0;
}
