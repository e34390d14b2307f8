#pragma once
#include <cstdint>
#include <vector>

namespace zk {

class Board;
class Game;

// The players at the end of a game, best first: the winner, the others still in by worth
// (ties keep the seat order, as the choice of the winner does), then the bankrupt ones, the
// last to leave first.
struct Ranking {
  struct Row {
    int seat = -1;
    int budget = 0;
    int estates = 0;    // what mortgaging every estate and selling every building would raise
    int buildings = 0;  // houses and hotels standing, a hotel counting as one
    std::int64_t worth = 0;
    bool bankrupt = false;
  };

  // `left`: the seats in the order they went bankrupt, as far as this presentation saw it
  // (a resumed game did not see the earlier ones; those follow by seat).
  static std::vector<Row> of(const Game& game, const Board& board, int winner,
                             const std::vector<int>& left);
  // The winner's gain: the worth at the end minus the start money.
  static std::int64_t gain(const Row& winner, int startMoney);
};

}  // namespace zk
