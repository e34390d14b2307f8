#include "ui/GameScene.h"

#include "host/Host.h"
#include "ui/GameSceneViews.h"

namespace zk {

GameScene::GameScene(Host& host, View& root)
    : host_(host), creator_(host, root), turn_(creator_), properties_(turn_) {}

// The scene's waiting routines point into it: none may outlive it.
GameScene::~GameScene() {
  host_.scheduler.stopAll();
}

void GameScene::buildViews(View& root) {
  GameSceneViews::build(root);
}

void GameScene::startScene() {
  creator_.prepareScene();
  if (!creator_.loadGame()) {
    if (View* error = creator_.scene.find("StartError")) {
      error->setText(creator_.startError());
      error->setShown(true);
    }
    return;
  }
  turn_.start(properties_);
  properties_.start();
  turn_.flow.GameIsTouchable();
}

}  // namespace zk
