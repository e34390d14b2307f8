#pragma once
#include "host/SceneManager.h"
#include "ui/SavedGameInfo.h"

namespace zk {

class Host;

// Scene 0, the main menu: writes the first-start preferences, starts a new game or continues
// the saved one (naming it, or saying why it cannot be read), opens the rules and the
// settings, and ends the application.
class MenuScene : public SceneController {
 public:
  MenuScene(Host& host, View& root);
  static void buildViews(View& root);
  void startScene() override;
  void layout(View& root, float aspect) override;

  const SavedGameInfo& savedGame() const { return saved_; }

  void OpenNewGame();
  void OpenLoadGame();
  void OpenRules();
  void OpenSettings();
  void ExitGame();

 private:
  void SetButtonTexts();
  Host& host_;
  View& root_;
  SavedGameInfo saved_;
};

}  // namespace zk
