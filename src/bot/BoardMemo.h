#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Board.h"

namespace zk {

class Player;

// Figures worked out from the board alone, kept per player (none for the whole board) until
// the board changes. `Figures` holds its `player`, says which figures it `has`, can `mark` one
// and `forget` them all. Each player's figures stay in their own place, so what is handed out
// for one player stays valid while another player's figures are worked out.
template <typename Figures>
class BoardMemo {
 public:
  // `players` bounds the players a game asks about; past it the memo starts afresh.
  Figures& of(const Board& board, const Player* player, std::size_t players) const {
    if (&board != board_ || board.stateVersion() != version_) {
      if (&board != board_ || slots_.size() > players + 1) slots_.clear();
      for (auto& figures : slots_) figures->forget();
      board_ = &board;
      version_ = board.stateVersion();
    } else if (last_ && last_->player == player) {
      return *last_;
    }
    for (auto& figures : slots_) {
      if (figures->player == player) return *(last_ = figures.get());
    }
    slots_.push_back(std::make_unique<Figures>(player));
    return *(last_ = slots_.back().get());
  }

 private:
  mutable std::vector<std::unique_ptr<Figures>> slots_;
  mutable const Board* board_ = nullptr;
  mutable std::uint64_t version_ = 0;
  mutable Figures* last_ = nullptr;
};

// The figure in `slot`, computed on its first question for this state of the board.
template <typename Figures, typename T, typename Compute>
const T& remembered(Figures& figures, typename Figures::Figure figure, T Figures::*slot,
                    Compute compute) {
  if (!figures.has(figure)) {
    figures.*slot = compute();
    figures.mark(figure);
  }
  return figures.*slot;
}

// The list or map in `slot`, filled on its first question for this state of the board into
// the buffer of the last state, which saves an allocation per figure and change.
template <typename Figures, typename T, typename Fill>
const T& refilled(Figures& figures, typename Figures::Figure figure, T Figures::*slot, Fill fill) {
  if (!figures.has(figure)) {
    T& out = figures.*slot;
    out.clear();
    fill(out);
    figures.mark(figure);
  }
  return figures.*slot;
}

}  // namespace zk
