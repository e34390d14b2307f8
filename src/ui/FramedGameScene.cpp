#include "ui/FramedGameScene.h"

#include "host/Host.h"

namespace zk {

FramedGameScene::FramedGameScene(Host& host, View& root)
    : GameScene(host, root), exit_(host, *this), autosave_(host, *this), host_(host) {}

FramedGameScene::~FramedGameScene() {
  if (frameCallback_) host_.scheduler.removeFrameCallback(frameCallback_);
}

void FramedGameScene::buildViews(View& root) {
  GameScene::buildViews(root);
  ExitDialog::build(root);
}

void FramedGameScene::startScene() {
  GameScene::startScene();
  exit_.bind();
  autosave_.check();
  // Every frame, in the window and headless alike, the turn may have passed.
  frameCallback_ = host_.scheduler.addFrameCallback([this](double) { autosave_.check(); });
}

void FramedGameScene::onEscape() {
  if (exit_.isOpen()) {
    exit_.OnBtnExitNoClick();
  } else {
    exit_.open();
  }
}

}  // namespace zk
