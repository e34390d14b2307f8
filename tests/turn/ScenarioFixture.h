#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/Host.h"
#include "model/ModelEnums.h"
#include "ui/DeedPresenter.h"

namespace zk {

class Board;
class BoardItem;
class Card;
class Game;
class Invariants;
class GameBoardCreator;
class GamePresenter;
class GameRules;
class GameScene;
struct TurnState;
class Player;
class View;

namespace test {

// A game scene on the world board, seat 0 first (seats 1 … bots computer players, the others
// persons), played the way a person plays it:
// by clicking its views while virtual time runs. Positions, ownership, budgets and deck order
// may be arranged on the model before a throw; everything under test goes through clicks.
class Scenario {
 public:
  using Icon = DeedPresenter::Icon;

  explicit Scenario(int players = 2, std::uint64_t seed = 1, int bots = 0);
  ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  GameBoardCreator& creator();
  GameRules& rules();
  const TurnState& state();
  GamePresenter& presenter();
  GameScene& scene() { return *scene_; }
  Game& game();
  Board& board();
  Player& player(int seat);
  int activeSeat();
  BoardItem& square(int n);
  // A view of the game scene; a missing one fails the test at once.
  View& view(const std::string& name);
  bool shown(const std::string& name) { return view(name).isShown(); }

  // Arranging.
  // Puts the seat's pawn on the square, standing (the next walk starts from there).
  void place(int seat, int square);
  void own(int seat, std::initializer_list<int> squares);
  // The next card drawn from that deck.
  Card& stackCard(CardType deck, ActionType kind, ActionOperator op, int value);
  // JAIL cards now lying in the deck.
  int jailCardsIn(CardType deck);
  void removeJailCards();

  // Acting, as a person would.
  // Clicks the view, in a frame of its own, when a person could (shown, enabled, with a
  // handler); false otherwise.
  bool click(const std::string& name);
  bool click(View& view);
  // Everybody sits at the one device: whoever the hand-over panel names takes it.
  void passDevice();
  // Loads the dice (faces 1 … 6) and presses the roll button; false when it refuses.
  bool startRoll(int face1, int face2);
  // startRoll, then time runs until nothing waits.
  bool roll(int face1, int face2);
  // A touch on the board's square; true when it opened the deed card.
  bool touch(int square);
  // The deed card's button with that icon, clicked when it is offered.
  bool clickDeed(Icon icon);
  bool deedOffers(Icon icon);
  // Closes the chance or chest card on screen.
  bool closeCard();

  // Time. Runs frames until no routine waits (the input lock then catches up); every stop
  // checks the game's invariants.
  void settle();
  void advance(double seconds);
  // Runs frames until the condition holds; false when it never does.
  bool runUntil(const std::function<bool()>& condition);

  // The text of a key in the game's language.
  std::string text(const std::string& key);
  // The event log lines that contain the text.
  int events(const std::string& text);
  const std::vector<std::string>& eventLines();
  // Money labels of running animations (copies of "p<n>Budget<In|Out>"), by name.
  View* animatedLabel(const std::string& label);
  int animatedLabelCount();

  static constexpr double kFrame = 1.0 / 30.0;

 private:
  std::string dataDir_;
  Host host_;
  std::unique_ptr<Invariants> invariants_;
  GameScene* scene_ = nullptr;
};

// Names parameterised cases by their `name` field, spaces made underscores.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    std::string name = info.param.name;
    for (char& ch : name) {
      if (ch == ' ') ch = '_';
    }
    return name;
  }
};

}  // namespace test
}  // namespace zk
