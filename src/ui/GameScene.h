#pragma once
#include <memory>

#include "dealing/PropertyManager.h"
#include "host/SceneManager.h"
#include "start/GameBoardCreator.h"
#include "turn/TurnEngine.h"

namespace zk {

class Host;

// Scene 1: the game's named views, the scene controller, the turn and the deed card.
class GameScene : public SceneController {
 public:
  GameScene(Host& host, View& root);
  ~GameScene() override;
  void startScene() override;
  void layout(View& root, float aspect) override;
  void present() override;
  GameBoardCreator& creator() { return creator_; }
  TurnEngine& turn() { return turn_; }
  PropertyManager& properties() { return properties_; }
  // The seats in play; four until a game is set up.
  int seatCount() const;

  static void buildViews(View& root);

 private:
  Host& host_;
  GameBoardCreator creator_;
  TurnEngine turn_;
  PropertyManager properties_;
};

}  // namespace zk
