#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "host/Random.h"
#include "start/Game.h"
#include "turn/CardRules.h"
#include "turn/EventLog.h"
#include "turn/Outcome.h"
#include "turn/Payments.h"
#include "turn/TurnState.h"

namespace zk {

class Board;
class BoardItem;
class DealingHooks;

// The course of a turn as actions on the game: the throw, the move and its salary, the
// landing, the jail, and who plays next. Each action checks that the current step allows it,
// changes the model, records its events and moves the state on. Nothing here knows a view.
class TurnRules {
 public:
  static constexpr int kJailSquare = 10;
  static constexpr int kFine = 5000;
  static constexpr int kSpins = 21;

  TurnRules(Game& game, Random& random, EventLog& events);
  TurnRules(const TurnRules&) = delete;
  TurnRules& operator=(const TurnRules&) = delete;

  // The game is set up: the active player's turn starts.
  void begin();

  // The active person throws: the dice make all their spins' draws and the last counts.
  Outcome roll();
  // The shown step (dice, walk, salary, money) has been presented; the turn goes on.
  Outcome acknowledge();
  // On an unowned estate landed on: buy it now, or (short of money) raise the money first.
  Outcome buy();
  // Let the estate go: to auction, or on when nobody can pay it.
  Outcome declineBuy();
  Outcome payRent();
  // Closes the card on screen (its action follows) or confirms the message on screen.
  Outcome closeDialog();
  Outcome payFine();
  Outcome useJailCard();
  Outcome stayInJail();

  // Loaded dice for scenarios: the next throw still spins and draws as usual, then this pair
  // (values 0 … 5) stands instead of the last draw.
  void loadDice(int dice1, int dice2) { loaded_.emplace_back(dice1, dice2); }
  // The faces the last throw showed while it spun (0 … 5 each), for its presentation.
  const std::array<std::pair<int, int>, kSpins>& spins() const;

  // Steps shared with dealing.
  void setNextOrder();
  void nextPlayer();
  void startMove();
  void movePoliceSprite(JailReason why);
  // Shows money moving: the event, and when `waits`, the turn stops until it is presented.
  void money(int square, int amount, MoneyType type, bool waits);
  // Inline: most kinds go unheard in a headless game, and then the event is never composed.
  void record(const GameEvent& event) {
    if (events.wanted(event.kind)) events.add(event, game);
  }
  // The same for an event of plain numbers, built only when it is heard.
  void record(EventKind kind, int seat, int square = -1, int amount = 0, int a = 0, int b = 0) {
    if (events.wanted(kind)) events.add(GameEvent(kind, seat, square, amount, a, b), game);
  }
  // Writes a payment the model has just made into the game's ledger (seats; -1 the bank).
  void paid(int from, int to, long long amount);
  void ownerChanged(const BoardItem& item);

  // Inline: nearly every step asks for the active player.
  Player& active() const {
    Player* player = game.getActivePlayer();
    if (!player) noActivePlayer();
    return *player;
  }
  int activeSeat() const { return game.activePlayer; }
  int seatOf(const Player* player) const;
  Player* player(int seat) const;

  TurnState state;
  Game& game;
  Board& board;
  Random& random;
  EventLog& events;
  DealingHooks* dealing = nullptr;
  CardRules cards;
  Payments bank;

 private:
  [[noreturn]] static void noActivePlayer();
  void movePlayer();
  void afterWalk();
  // The active player stands in jail; the turn passes.
  void jailed();
  void applyActionOnItem();
  void setAction();
  void leaveJail(Player& player);
  void letGo(BoardItem& item);
  Outcome inStep(Step step) const;
  // A throw's draws: first and second face of each spin in turn. The faces before the last
  // spin's go to spun(i, face), the last spin's to last(i, face), i counting all faces.
  template <class Spun, class Last>
  static void throwDice(Random& source, Spun spun, Last last);

  // Most throws are never watched, so a throw keeps only the generator as it stood before
  // it; the faces of its spins are drawn again from that copy the first time they are asked
  // for, the same draws from the same state.
  mutable std::optional<Random> unseenThrow_;
  mutable std::array<std::pair<int, int>, kSpins> spins_{};
  std::deque<std::pair<int, int>> loaded_;
};

}  // namespace zk
