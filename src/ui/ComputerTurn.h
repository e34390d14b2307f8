#pragma once
#include <cstdint>
#include <optional>
#include <utility>

#include "bot/BotPolicy.h"
#include "dealing/GameAction.h"
#include "host/Scheduler.h"

namespace zk {

class GamePresenter;

// The computer players' part of the game in the window. Whenever the game waits for a
// computer player's decision, it is asked after a short pause (so the people at the device
// can follow), and carried out through the same actions a person's clicks become. What it
// builds, and what it sells and mortgages to pay a debt, is shown first in its summary
// dialog and carried out when a person closes it; its answer to a trade offer is shown the
// same way. Its pauses and the time its cards stay on screen follow the game's speed.
class ComputerTurn {
 public:
  static constexpr const char* kRoutine = "computer turn";

  explicit ComputerTurn(GamePresenter& presenter);
  ~ComputerTurn();
  ComputerTurn(const ComputerTurn&) = delete;
  ComputerTurn& operator=(const ComputerTurn&) = delete;

  // Whether the seat the game waits for is a computer player's.
  bool actsNow() const;
  // After the game moved: a computer player that is to act now gets its decision due.
  void consider();
  // A summary or an answer is on screen, waiting for a person to close it.
  bool waitsForPerson() const { return shown_.has_value() || answerShown_; }
  // The plan its summary shows now; none when no summary is open.
  const std::optional<GameAction>& shownPlan() const { return shown_; }
  // The build or raising summary of the active computer player; its close button carries
  // the plan out.
  void showPlan(const GameAction& plan);

 private:
  Routine decide();
  // Some view the people opened (the exit dialog, the game log) holds the game.
  bool held() const;
  double pauseFor() const;
  void carryOut(const GameAction& action);
  void closePlan();
  void answer(const GameAction& action);
  void answerClosed();

  // An action that cannot fail at the step, for a computer player whose decision there was
  // refused: it never asks for the same refused decision again.
  std::optional<GameAction> fallback() const;

  GamePresenter& e;
  BotPolicy policy_;
  // Where its last decision was refused: the throw and the step.
  std::optional<std::pair<std::uint64_t, Step>> refused_;
  bool due_ = false;
  std::optional<GameAction> shown_;
  bool answerShown_ = false;
};

}  // namespace zk
