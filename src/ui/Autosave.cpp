/*
 * Judges from the game's current state whether the backup is to be written or removed. Nothing
 * happens before the scene has started, and a decided game never gets as far as saving.
 */
#include "ui/Autosave.h"

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "save/BackupManager.h"
#include "start/GamePrefs.h"
#include "ui/GameScene.h"

namespace zk {

void Autosave::check() {
  if (!scene_.started()) return;
  const TurnState& state = scene_.rules().state();
  const BackupManager backup(host_.files);
  if (state.winner >= 0) {
    // A game that wrote no backup leaves an existing file alone.
    if (saves_ > 0 && !removed_) {
      removed_ = true;
      backup.deleteFile();
    }
    return;
  }
  // A missing preference counts as on.
  if (host_.prefs.getInt(GamePrefs::AUTO_SAVE, 1) != 1) return;
  if (state.step != Step::AwaitThrow && state.step != Step::JailChoice) return;
  const Game& game = *scene_.creator().myGame;
  const Player* active = game.getActivePlayer();
  if (!active || active->getType() != PlayerType::USER || game.activePlayer == savedSeat_) return;
  // Tried once a turn: a failing disk is not asked again every frame.
  savedSeat_ = game.activePlayer;
  const std::string problem = backup.writeToFile(scene_.rules());
  // An empty text means success. Failed writes are not counted, so they do not entitle this game
  // to delete the file.
  if (problem.empty()) {
    ++saves_;
  } else {
    host_.log.line("the game could not be saved at the start of the turn: " + problem);
  }
}

}  // namespace zk
