#pragma once
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "turn/Outcome.h"
#include "turn/TurnState.h"
#include "ui/AuctionPresenter.h"
#include "ui/AudioController.h"
#include "ui/CardView.h"
#include "ui/ComputerTurn.h"
#include "ui/DeedPresenter.h"
#include "ui/Dialogs.h"
#include "ui/DiceRoll.h"
#include "ui/EndOfGame.h"
#include "ui/EventMessages.h"
#include "ui/GameLog.h"
#include "ui/GameSpeed.h"
#include "ui/HandOver.h"
#include "ui/HoverCard.h"
#include "ui/JailDialog.h"
#include "ui/MoneyAnimation.h"
#include "ui/PawnWalk.h"
#include "ui/TradePresenter.h"
#include "ui/TurnPresenter.h"

namespace zk {

class Board;
class Game;
class GameBoardCreator;
class GameRules;
class Host;
class Player;
class View;
struct GameEvent;

// The game scene's views as a presentation of the rules: each dialog shows the step the game
// is at, each click becomes an action, and events become animations and sounds. In the window
// the shown steps (dice, walk, money) run at their pace and are acknowledged when they end;
// with instant presentation they are acknowledged at once, so a game through the views takes
// milliseconds.
class GamePresenter {
 public:
  GamePresenter(GameBoardCreator& creator, GameRules& rules, bool instant);
  ~GamePresenter();
  GamePresenter(const GamePresenter&) = delete;
  GamePresenter& operator=(const GamePresenter&) = delete;

  // Binds the views and shows the step the game starts at.
  void start();
  // Runs an action from a click and presents whatever the game reached; a failure is logged
  // and the game stays where the action left it.
  void act(const char* what, const std::function<Outcome()>& action);
  // Shows the current step: opens its dialog when the game has come to it, starts its
  // presentation, and with instant presentation acknowledges shown steps at once.
  void sync();
  // A shown step's presentation has ended.
  void presented();
  // Whether the shown steps are acknowledged at once: instant presentation, or the instant
  // speed in the window.
  bool skipsAnimations() const { return speed.skipsAnimations(); }
  // Something is animated now: the dice, a walk or money.
  bool animating() const;
  // Ends the running animations at their final state and lets the game go on, as if they
  // had run to their end.
  void finishAnimation();

  View& need(const std::string& name) const;
  View* find(const std::string& name) const;
  // The text of a key in the current language (the key itself when the table lacks it).
  std::string text(const std::string& key) const;
  // The same for a key written in the code, remembered for the language: the deed card and
  // the dialogs ask for the same few texts at every opening.
  const std::string& text(const char* key) const;
  const TurnState& state() const;
  Game& game() const;
  Board& board() const;
  Player& active() const;

  // The views the board's input lock and the deed card use on every frame and click, found
  // once.
  struct Views {
    View* roll = nullptr;
    View* deed = nullptr;
    View* deedButtons[4] = {};
    View* pending = nullptr;
    View* cancelBuy = nullptr;
    View* squares = nullptr;
    View* locking[std::size(TurnPresenter::kLockingViews)] = {};
  };

  GameBoardCreator& c;
  Host& host;
  Views views;
  GameRules& rules;
  const bool instant;
  // Money animations running now; the board stays locked while any runs.
  int runningMoneyAnimations = 0;
  AudioController audio;
  GameSpeed speed;
  MoneyAnimation money;
  PawnWalk walk;
  DiceRoll dice;
  TurnPresenter flow;
  Dialogs dialogs;
  CardView cards;
  JailDialog jail;
  DeedPresenter properties;
  EventMessages messages;
  GameLog log;
  ComputerTurn computer;
  HandOver handOver;
  EndOfGame ending;
  HoverCard hover;

 private:
  void onEvent(const GameEvent& event);
  void enter(Step step);
  void leave(Step step);
  void present(Step step);
  void endGame();

  void findViews();

  mutable std::unordered_map<const char*, std::string> texts_;
  mutable std::string textsLanguage_;
  std::optional<Step> shownStep_;
  bool syncing_ = false;
  bool presenting_ = false;
  int frameCallback_ = 0;
  int listener_ = 0;
};

}  // namespace zk
