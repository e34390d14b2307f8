#include "ui/WorthHistory.h"

#include "model/Board.h"
#include "start/Game.h"

namespace zk {

void WorthHistory::record(const Game& game, const Board& board) {
  if (samples_.size() < game.players.size()) samples_.resize(game.players.size());
  for (std::size_t i = 0; i < game.players.size(); ++i) {
    const Player& player = *game.players[i];
    // A line continues only from the sample before: a bankrupt player's stays stopped.
    if (player.isBankrupt() || samples_[i].size() != count_) continue;
    samples_[i].push_back(static_cast<std::int64_t>(player.getBudget()) +
                          player.getPlayerEstatePrice(board));
  }
  ++count_;
}

}  // namespace zk
