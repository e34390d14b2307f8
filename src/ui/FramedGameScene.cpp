/*
 * Adds the exit dialog and the autosave to the plain game scene. startScene lets the base scene
 * start first, then binds the dialog and checks the autosave, at once and on every frame after
 * that. Escape closes the exit dialog if it is open, otherwise an open view that can be closed,
 * and only then opens the exit dialog.
 */
#include "ui/FramedGameScene.h"

#include "dealing/EstateRules.h"
#include "host/Host.h"
#include "ui/DeedPresenter.h"

namespace zk {

FramedGameScene::FramedGameScene(Host& host, View& root)
    : GameScene(host, root), exit_(host, *this), autosave_(host, *this), host_(host) {}

FramedGameScene::~FramedGameScene() {
  // The callback holds this, so it must not outlive the scene. Zero means that startScene never
  // registered one.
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

View* FramedGameScene::openCloser() const {
  View* root = host_.scenes.root();
  if (!root) return nullptr;
  // Views a person opened to look or to plan, topmost first; closing them decides nothing.
  for (const char* name : {"LogClose", "PlayerViewClose", "BtnSwapCancel"}) {
    if (View* closer = root->find(name); closer && closer->isClickable()) return closer;
  }
  const std::string cancel =
      std::string("Textures/Deed/") + DeedPresenter::DeedSprites[EstateRules::CANCEL];
  // The deed's buttons have numbered names that do not tell their role, so the cancel button is
  // recognised by the sprite of its icon, child 1.
  for (int i = 0; i < 4; ++i) {
    View* button = root->find("DeedButton" + std::to_string(i));
    const View* icon = button ? button->child(1) : nullptr;
    if (icon && icon->sprite() == cancel && button->isClickable()) return button;
  }
  return nullptr;
}

void FramedGameScene::onEscape() {
  if (exit_.isOpen()) {
    exit_.OnBtnExitNoClick();
  } else if (View* closer = openCloser()) {
    closer->click();
  } else {
    exit_.open();
  }
}

}  // namespace zk
