#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Board.h"
#include "model/Player.h"

namespace zk {

// Figures worked out from the board alone, kept per player (none for the whole board) until
// the board changes. `Figures` holds its `player`, says which figures it `has`, can `mark` one
// and `forget(owners)` them: all when ownership changed (Board::ownershipVersion), else only
// those that read more than who owns what. Each player's figures stay in their own place, so
// what is handed out for one player stays valid while another player's figures are worked out.
template <typename Figures>
class BoardMemo {
 public:
  // `players` bounds the players a game asks about; past it the memo starts afresh.
  Figures& of(const Board& board, const Player* player, std::size_t players) const {
    if (Figures* figures = kept(board, player)) return *figures;
    return find(board, player, players);
  }
  // The player's figures when they are at hand for this state of the board, else none: the
  // question asked millions of times a game, small enough to be inlined at every caller.
  Figures* kept(const Board& board, const Player* player) const {
    if (&board != board_ || board.stateVersion() != version_) return nullptr;
    const auto number = static_cast<std::size_t>(player ? player->getPlayerNo() : 0);
    if (number >= byNumber_.size()) return nullptr;
    Figures* quick = byNumber_[number];
    return quick && quick->player == player ? quick : nullptr;
  }

 private:
  Figures& find(const Board& board, const Player* player, std::size_t players) const {
    if (&board != board_ || board.stateVersion() != version_) {
      if (&board != board_ || slots_.size() > players + 1) [[unlikely]]
        startAfresh();
      const bool owners = &board != board_ || board.ownershipVersion() != owners_;
      for (auto& figures : slots_) figures->forget(owners);
      board_ = &board;
      version_ = board.stateVersion();
      owners_ = board.ownershipVersion();
    }
    // A player's figures are found by its number (the whole board's at 0), the list walked
    // only on a miss.
    const auto number = static_cast<std::size_t>(player ? player->getPlayerNo() : 0);
    Figures** quick = number < byNumber_.size() ? &byNumber_[number] : nullptr;
    if (quick && *quick && (*quick)->player == player) [[likely]]
      return **quick;
    return slotOf(player, quick);
  }

  // The two rare steps of find, out of line: they hold the figures' constructor and
  // destructor, far larger than the common path.
  [[gnu::noinline]] void startAfresh() const {
    slots_.clear();
    byNumber_.fill(nullptr);
  }
  [[gnu::noinline]] Figures& slotOf(const Player* player, Figures** quick) const {
    Figures* found = nullptr;
    for (auto& figures : slots_) {
      if (figures->player == player) {
        found = figures.get();
        break;
      }
    }
    if (!found) {
      slots_.push_back(std::make_unique<Figures>(player));
      found = slots_.back().get();
    }
    if (quick) *quick = found;
    return *found;
  }

  mutable std::vector<std::unique_ptr<Figures>> slots_;
  mutable std::array<Figures*, 9> byNumber_{};
  mutable const Board* board_ = nullptr;
  mutable std::uint64_t version_ = 0;
  mutable std::uint64_t owners_ = 0;
};

// The figure in `slot`, computed on its first question for this state of the board.
template <typename Figures, typename T, typename Compute>
const T& remembered(Figures& figures, typename Figures::Figure figure, T Figures::*slot,
                    Compute compute) {
  // Most asks find the figure kept: its computation is placed off the common path.
  if (!figures.has(figure)) [[unlikely]] {
    figures.*slot = compute();
    figures.mark(figure);
  }
  return figures.*slot;
}

// The list or map in `slot`, filled on its first question for this state of the board into
// the buffer of the last state, which saves an allocation per figure and change.
template <typename Figures, typename T, typename Fill>
const T& refilled(Figures& figures, typename Figures::Figure figure, T Figures::*slot, Fill fill) {
  if (!figures.has(figure)) [[unlikely]] {
    T& out = figures.*slot;
    out.clear();
    fill(out);
    figures.mark(figure);
  }
  return figures.*slot;
}

}  // namespace zk
