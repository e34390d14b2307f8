#include "ui/GameScene.h"

#include "host/Host.h"
#include "ui/BoardFaceViews.h"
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

int GameScene::seatCount() const {
  return creator_.myGame && creator_.myGame->PLAYER_COUNT > 0 ? creator_.myGame->PLAYER_COUNT : 4;
}

void GameScene::layout(View& root, float aspect) {
  GameSceneViews::layout(root, aspect, seatCount());
}

void GameScene::present() {
  const int edition = creator_.myGame ? creator_.myGame->BOARD_TYPE : 0;
  BoardFaceViews::present(creator_.scene, creator_.myBoard, edition, host_.localization);
  GameSceneViews::showSeatPawns(creator_.scene);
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
  // The computer player is not built yet: until it is, a person plays every seat.
  for (const auto& player : creator_.myGame->players) {
    if (player->getType() == PlayerType::BOT) {
      player->setType(PlayerType::USER);
      host_.log.line("seat " + std::to_string(player->getPlayerNo() - 1) +
                     " is played by a person");
    }
  }
  creator_.isOneHuman = creator_.myGame->players.size() < 2;
  turn_.start(properties_);
  properties_.start();
  turn_.flow.GameIsTouchable();
}

}  // namespace zk
