#pragma once
#include <array>
#include <string>

#include "host/SceneManager.h"

namespace zk {

class GameUIManager;
class Host;

// Scene 3, the settings: every preference with its options, filled from the store when the
// scene starts. The language and the seats' colours are stored the moment they change (the
// language switches at once); the rest is stored together when the player goes back to the
// menu.
class SettingsScene : public SceneController {
 public:
  SettingsScene(Host& host, GameUIManager& ui, View& root);
  static void buildViews(View& root);
  void startScene() override;
  void layout(View& root, float aspect) override;
  // Escape leaves the way the button does: nothing chosen is lost.
  void onEscape() override { SavePrefs(); }

  void SavePrefs();

  // A name as the input keeps it: no control characters, at most the name length.
  static std::string mendName(const std::string& typed);

 private:
  void SetUITextAndValues();
  void setTexts();
  void fillOptions();
  void fillValues();
  void bindHandlers();
  void onChangeColor(std::size_t seat);
  void onChangeLanguage();
  View& view(const char* name) const;

  Host& host_;
  GameUIManager& ui_;
  View& root_;
  // Each colour dropdown's value before its latest change.
  std::array<int, 4> firstColor_{};
};

}  // namespace zk
