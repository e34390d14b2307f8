/*
 * Connects the host's numbered scenes, preferences and scripted play to the game. Each scene
 * builder first creates the views under the root and then the controller that works on them. The
 * script and set-up queries look at whichever controller the host holds at that moment, so they
 * depend on a game scene having been loaded. One GameUIManager serves both the settings scene and
 * the language lookup.
 */
#include "ui/ZelkaroShell.h"

#include "host/Host.h"
#include "start/GamePrefs.h"
#include "ui/FramedGameScene.h"
#include "ui/MenuScene.h"
#include "ui/RulesScene.h"
#include "ui/ScriptedPlay.h"
#include "ui/SettingsScene.h"

namespace zk {

std::unique_ptr<GameShell> makeGameShell() {
  return std::make_unique<ZelkaroShell>();
}

// Bound to the host of the first call; later calls return the same manager whatever host they
// pass.
GameUIManager& ZelkaroShell::ui(Host& host) {
  if (!ui_) ui_ = std::make_unique<GameUIManager>(host);
  return *ui_;
}

void ZelkaroShell::installScenes(Host& host) {
  ui(host);
  // The builders keep a reference to the host, so it must outlive them.
  host.scenes.setBuilder(0, [&host](View& root) {
    MenuScene::buildViews(root);
    return std::make_unique<MenuScene>(host, root);
  });
  host.scenes.setBuilder(1, [&host](View& root) {
    FramedGameScene::buildViews(root);
    return std::make_unique<FramedGameScene>(host, root);
  });
  host.scenes.setBuilder(2, [&host](View& root) {
    RulesScene::buildViews(root);
    return std::make_unique<RulesScene>(host, root);
  });
  host.scenes.setBuilder(3, [this, &host](View& root) {
    SettingsScene::buildViews(root);
    return std::make_unique<SettingsScene>(host, ui(host), root);
  });
}

bool ZelkaroShell::mayClose(Host& host) {
  auto* scene = dynamic_cast<FramedGameScene*>(host.scenes.controller());
  // The cast gives null for any other scene or none, and then closing is allowed. In a game, a
  // non-empty result from saveGame refuses it.
  return !scene || scene->exitDialog().saveGame().empty();
}

std::string ZelkaroShell::preparePreferences(Host& host,
                                             const std::optional<ScriptedStart>& scripted) {
  Preferences& prefs = host.prefs;
  GamePrefs::SetDefaultPrefs(prefs);
  if (scripted) {
    // The count is stored as an offset from two: four players give 2.
    prefs.setInt(GamePrefs::PLAYER_COUNT, scripted->players - 2);
    const char* types[] = {GamePrefs::FP_TYPE, GamePrefs::SP_TYPE, GamePrefs::TP_TYPE};
    // With one bot, seat 1 gets 1 and seats 2 and 3 get 0.
    for (int seat = 1; seat <= 3; ++seat) prefs.setInt(types[seat - 1], seat <= scripted->bots);
    prefs.setInt(GamePrefs::BOARD_TYPE, scripted->edition);
    prefs.setInt(GamePrefs::START_WITH_PLAYER, 0);
    prefs.setText(GamePrefs::PLAYER_NAME, "Ada");
    prefs.setText(GamePrefs::FP_NAME, "Bora");
    prefs.setText(GamePrefs::SP_NAME, "Chen");
    prefs.setText(GamePrefs::TP_NAME, "Dilek");
    // A scripted game never writes over a saved one.
    prefs.setInt(GamePrefs::AUTO_SAVE, 0);
  }
  GamePrefs::mendChoices(prefs, host.log);
  // Only the menu's continue button resumes; a scene opened straight away starts anew.
  prefs.setText(GamePrefs::GAME_TYPE, "newGame");
  return ui(host).storedLanguage();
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

// An empty result means either no start error or no game scene.
std::string ZelkaroShell::setupProblem(Host& host) {
  auto* scene = dynamic_cast<GameScene*>(host.scenes.controller());
  return scene ? scene->creator().startError() : "";
}

}  // namespace zk
