#include "ui/ZelkaroShell.h"

#include "host/Host.h"
#include "start/GamePrefs.h"
#include "ui/GameScene.h"
#include "ui/ScriptedPlay.h"

namespace zk {

std::unique_ptr<GameShell> makeGameShell() {
  return std::make_unique<ZelkaroShell>();
}

void ZelkaroShell::installScenes(Host& host) {
  host.scenes.setBuilder(1, [&host](View& root) {
    GameScene::buildViews(root);
    return std::make_unique<GameScene>(host, root);
  });
}

std::string ZelkaroShell::preparePreferences(Host& host,
                                             const std::optional<ScriptedStart>& scripted) {
  Preferences& prefs = host.prefs;
  GamePrefs::SetDefaultPrefs(prefs);
  if (scripted) {
    prefs.setInt(GamePrefs::PLAYER_COUNT, scripted->players - 2);
    for (const char* type : {GamePrefs::FP_TYPE, GamePrefs::SP_TYPE, GamePrefs::TP_TYPE}) {
      prefs.setInt(type, 0);
    }
    prefs.setInt(GamePrefs::BOARD_TYPE, scripted->edition);
    prefs.setInt(GamePrefs::START_WITH_PLAYER, 0);
    prefs.setText(GamePrefs::PLAYER_NAME, "Ada");
    prefs.setText(GamePrefs::FP_NAME, "Bora");
    prefs.setText(GamePrefs::SP_NAME, "Chen");
    prefs.setText(GamePrefs::TP_NAME, "Dilek");
  }
  // Until the main menu exists, every start is a new game.
  prefs.setText(GamePrefs::GAME_TYPE, "newGame");
  const int position =
      GamePrefs::position(prefs, GamePrefs::LANGUAGE, 1, static_cast<int>(GamePrefs::langs.size()));
  return std::string(GamePrefs::langs[position]);
}

std::unique_ptr<ScenePlayer> ZelkaroShell::player(Host& host, std::string& problem) {
  auto* scene = dynamic_cast<GameScene*>(host.scenes.controller());
  if (!scene) {
    problem = "the scene has no game to play";
    return nullptr;
  }
  if (!scene->creator().startError().empty()) {
    problem = scene->creator().startError();
    return nullptr;
  }
  return std::make_unique<ScriptedPlay>(host, *scene);
}

std::string ZelkaroShell::setupProblem(Host& host) {
  auto* scene = dynamic_cast<GameScene*>(host.scenes.controller());
  return scene ? scene->creator().startError() : "";
}

}  // namespace zk
