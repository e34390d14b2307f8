#pragma once
#include <cstdint>
#include <vector>

namespace zk {

class Board;
class Game;

// Each player's worth (budget plus estate value) through the game, one sample before every
// throw and one at the end, for the chart at the end of the game. A bankrupt player's line
// stops where the player left.
class WorthHistory {
 public:
  // Takes a sample of every player still in.
  void record(const Game& game, const Board& board);
  // Samples taken; a seat's line holds the first of them, up to where it stopped.
  std::size_t count() const { return count_; }
  const std::vector<std::vector<std::int64_t>>& lines() const { return samples_; }

 private:
  std::vector<std::vector<std::int64_t>> samples_;
  std::size_t count_ = 0;
};

}  // namespace zk
