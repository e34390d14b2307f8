/*
 * Brings a game from loading to play: startScene() has the creator load it, builds the rules on
 * it, puts them at their first or resumed step, and only then starts a presenter over them. If
 * loading fails, neither object is created, so rules() and presenter() throw and started() stays
 * false.
 */
#include "ui/GameScene.h"

#include <stdexcept>

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "save/BackupManager.h"
#include "ui/BoardFaceViews.h"
#include "ui/GamePresenter.h"
#include "ui/GameSceneViews.h"

namespace zk {

GameScene::GameScene(Host& host, View& root) : GameScene(host, root, Options{}) {}

GameScene::GameScene(Host& host, View& root, Options options)
    : host_(host), options_(options), creator_(host, root) {}

// The scene's waiting routines point into it: none may outlive it.
GameScene::~GameScene() {
  host_.scheduler.stopAll();
  // The presenter holds a reference to the rules, so it has to go first.
  presenter_.reset();
  rules_.reset();
}

void GameScene::buildViews(View& root) {
  GameSceneViews::build(root);
}

GameRules& GameScene::rules() {
  if (!rules_) throw std::logic_error("no game is set up");
  return *rules_;
}

GamePresenter& GameScene::presenter() {
  if (!presenter_) throw std::logic_error("no game is set up");
  return *presenter_;
}

int GameScene::seatCount() const {
  // A loaded game whose count is still 0 also gives four, so the layout never gets zero seats.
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
  const GameBoardCreator::Restore restore = [this](Game& game, Board& board) {
    ResumePoint point;
    std::string problem = BackupManager(host_.files).readFromFile(game, board, point);
    // Stays empty when reading fails, so a half-read save is never resumed; the problem text goes
    // back to loadGame.
    if (problem.empty()) resumed_ = point;
    return problem;
  };
  if (!creator_.loadGame(options_.parsed, restore)) {
    if (View* error = creator_.scene.find("StartError")) {
      error->setText(creator_.startError());
      error->setShown(true);
    }
    if (View* panel = creator_.scene.find("StartErrorPanel")) panel->setShown(true);
    return;
  }
  rules_ = std::make_unique<GameRules>(*creator_.myGame, host_.random);
  rules_->events().setEnabled(options_.eventLog);
  if (resumed_) {
    GameRestorer::resume(*rules_, *resumed_);
  } else {
    rules_->turn.begin();
  }
  // Comes after begin or resume because start() shows the step the rules are already at.
  presenter_ = std::make_unique<GamePresenter>(creator_, *rules_, options_.instant);
  presenter_->start();
}

}  // namespace zk
