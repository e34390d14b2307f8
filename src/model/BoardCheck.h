#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zk {

class Board;

// Whether a board read from its definition files makes sense to play on: what the readers
// cannot see square by square. Each problem is one line naming the file and the square or
// card.
class BoardCheck {
 public:
  // Prices, rents, mortgages, building costs and taxes: 40 squares at the cap, every
  // building sold and every estate mortgaged, still sum well inside int.
  static constexpr int kMaxAmount = 1000000;
  // The amount of a money card.
  static constexpr int kMaxCardMoney = 1000000;
  // A square's name or a card's text, in bytes (a text key or a short display text).
  static constexpr std::size_t kMaxText = 200;

  // Every problem found: files that could not be read first, then squares in board order,
  // then cards; empty for a playable board. A board in play (a resumed game) may carry
  // buildings; a new game's board starts without.
  static std::vector<std::string> problems(const Board& board, bool inPlay = false);
};

}  // namespace zk
