#pragma once
#include <memory>
#include <optional>

#include "host/SceneManager.h"
#include "save/GameRestorer.h"
#include "start/GameBoardCreator.h"

namespace zk {

class Board;
class GamePresenter;
class GameRules;
class Host;

// Scene 1: the game's named views, the scene controller, the rules and their presentation.
class GameScene : public SceneController {
 public:
  struct Options {
    // Shown steps (dice, walk, money) are acknowledged at once instead of animated.
    bool instant = false;
    // The event log keeps its text lines.
    bool eventLog = false;
    // The edition's board read once with its decks recorded: each game plays on a copy.
    const Board* parsed = nullptr;
  };

  GameScene(Host& host, View& root);
  GameScene(Host& host, View& root, Options options);
  ~GameScene() override;
  void startScene() override;
  void layout(View& root, float aspect) override;
  void present() override;
  GameBoardCreator& creator() { return creator_; }
  // The rules and their presentation exist once a game has been set up.
  GameRules& rules();
  GamePresenter& presenter();
  bool started() const { return rules_ != nullptr; }
  // The seats in play; four until a game is set up.
  int seatCount() const;

  static void buildViews(View& root);

 private:
  Host& host_;
  Options options_;
  GameBoardCreator creator_;
  std::unique_ptr<GameRules> rules_;
  std::unique_ptr<GamePresenter> presenter_;
  // Where a resumed game goes on, once its file has been read.
  std::optional<ResumePoint> resumed_;
};

}  // namespace zk
