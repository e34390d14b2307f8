#pragma once
#include <string>

namespace zk {

class GameScene;
class Host;
class View;

// The game scene's exit dialog: Escape opens it over whatever is shown; its confirm button
// saves the game under way and returns to the main menu. A save that fails is reported in
// the dialog and the player stays in the game, the previous file untouched. A game that is
// decided, or that never started, is left without saving.
class ExitDialog {
 public:
  static constexpr const char* kName = "ExitView";

  ExitDialog(Host& host, GameScene& scene);
  static void build(View& root);
  // Binds the buttons; once the scene's views exist.
  void bind();

  void setExitViewTextValues();
  void open();
  bool isOpen() const;
  void OnBtnExitYesClick();
  void OnBtnExitNoClick();
  // Saves the game under way, when there is one that may be saved; "" when saved or when
  // there was nothing to save, otherwise why it failed (also shown in the dialog).
  std::string saveGame();
  // True while a game is under way that a save would keep.
  bool mustSave() const;

 private:
  View* view(const char* name) const;
  Host& host_;
  GameScene& scene_;
};

}  // namespace zk
