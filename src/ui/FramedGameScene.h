#pragma once
#include "ui/Autosave.h"
#include "ui/ExitDialog.h"
#include "ui/GameScene.h"

namespace zk {

// The game scene as the application shows it: with the exit dialog on Escape (which first
// closes a deed card, an estate list, a trade offer or the game log that is open) and the
// autosave at the start of every person's turn.
class FramedGameScene : public GameScene {
 public:
  FramedGameScene(Host& host, View& root);
  ~FramedGameScene() override;
  static void buildViews(View& root);
  void startScene() override;
  void onEscape() override;

  ExitDialog& exitDialog() { return exit_; }
  Autosave& autosave() { return autosave_; }

 private:
  // The close or cancel button of the open view that Escape closes first; none when no
  // such view is open.
  View* openCloser() const;

  ExitDialog exit_;
  Autosave autosave_;
  Host& host_;
  int frameCallback_ = 0;
};

}  // namespace zk
