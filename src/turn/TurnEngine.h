#pragma once
#include <functional>
#include <string>

#include "turn/AudioController.h"
#include "turn/Bankruptcy.h"
#include "turn/CardPlay.h"
#include "turn/DiceRoll.h"
#include "turn/Jail.h"
#include "turn/LandingActions.h"
#include "turn/MoneyAnimation.h"
#include "turn/PawnWalk.h"
#include "turn/TurnFlow.h"

namespace zk {

class Board;
class DealingHooks;
class Game;
class Player;
class GameBoardCreator;
class Host;
class View;

// The turn of the game scene: the steps from the throw to the next player, each in the part
// that owns it, sharing the scene controller's state.
class TurnEngine {
 public:
  explicit TurnEngine(GameBoardCreator& creator);
  ~TurnEngine();
  TurnEngine(const TurnEngine&) = delete;
  TurnEngine& operator=(const TurnEngine&) = delete;

  // Binds the roll button, the squares and the per-frame input lock.
  void start(DealingHooks& dealing);

  // Runs a step; a failure is logged and the turn is handed on so the game cannot stall.
  void guard(const char* step, const std::function<void()>& body);
  // The view of that name in the game scene; a missing view is a failure of the step.
  View& need(const std::string& name) const;
  View* find(const std::string& name) const;
  // The text of a key in the current language (the key itself when the table lacks it).
  std::string text(const std::string& key) const;
  void event(const std::string& line);
  Game& game() const;
  Board& board() const;
  Player& active() const;

  GameBoardCreator& c;
  Host& host;
  DealingHooks* dealing = nullptr;
  AudioController audio;
  MoneyAnimation money;
  PawnWalk walk;
  DiceRoll diceRoll;
  TurnFlow flow;
  LandingActions landing;
  CardPlay cards;
  Jail jail;
  Bankruptcy bank;

 private:
  int frameCallback_ = 0;
};

}  // namespace zk
