#pragma once
#include "ui/Autosave.h"
#include "ui/ExitDialog.h"
#include "ui/GameScene.h"

namespace zk {

// The game scene as the application shows it: with the exit dialog on Escape and the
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
  ExitDialog exit_;
  Autosave autosave_;
  Host& host_;
  int frameCallback_ = 0;
};

}  // namespace zk
