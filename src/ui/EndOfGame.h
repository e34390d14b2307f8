#pragma once
#include <cstdint>
#include <vector>

#include "ui/Ranking.h"
#include "ui/WorthHistory.h"

namespace zk {

class GamePresenter;
class View;
struct GameEvent;

// The end of a game in the window: the ranking, the winner's gain, the worth chart and the
// choice of a new game with the same settings or the menu. It follows each player's worth
// from the start, a sample before every throw.
class EndOfGame {
 public:
  // Points of each line in the chart at most; a longer game is sampled down.
  static constexpr int kChartColumns = 160;

  explicit EndOfGame(GamePresenter& presenter) : e(presenter) {}

  // Takes the first sample.
  void start();
  // Follows the throws and the bankruptcies.
  void onEvent(const GameEvent& event);
  // Shows the ranking of the game just decided.
  void show();
  void OnNewGameClick();
  void OnLeaveClick();

  const WorthHistory& history() const { return history_; }
  const std::vector<Ranking::Row>& rows() const { return rows_; }

 private:
  void showRow(View& row, int place, const Ranking::Row& rank);
  void drawChart();

  GamePresenter& e;
  WorthHistory history_;
  // Seats in the order they went bankrupt.
  std::vector<int> left_;
  std::vector<Ranking::Row> rows_;
};

}  // namespace zk
