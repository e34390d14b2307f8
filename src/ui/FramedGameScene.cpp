#include "ui/FramedGameScene.h"

namespace zk {

FramedGameScene::FramedGameScene(Host& host, View& root)
    : GameScene(host, root), exit_(host, *this), autosave_(host, *this) {}

void FramedGameScene::buildViews(View& root) {
  GameScene::buildViews(root);
  ExitDialog::build(root);
}

void FramedGameScene::startScene() {
  GameScene::startScene();
  exit_.bind();
  autosave_.check();
}

void FramedGameScene::onEscape() {
  if (exit_.isOpen()) {
    exit_.OnBtnExitNoClick();
  } else {
    exit_.open();
  }
}

void FramedGameScene::present() {
  autosave_.check();
  GameScene::present();
}

}  // namespace zk
