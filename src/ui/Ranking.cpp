/*
 * Builds one row per player from the game and the board, splits the rows into players still in and
 * bankrupt ones, sorts each group by its own rule and joins the two. Only the rows are reordered,
 * so seat still tells which player a row belongs to.
 */
#include "ui/Ranking.h"

#include <algorithm>

#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"

namespace zk {

namespace {

Ranking::Row rowOf(const Player& player, int seat, const Board& board) {
  Ranking::Row row;
  row.seat = seat;
  row.budget = player.getBudget();
  row.estates = player.getPlayerEstatePrice(board);
  // Widening one term first makes the whole sum 64-bit, so two large int values cannot overflow.
  row.worth = static_cast<std::int64_t>(row.budget) + row.estates;
  row.bankrupt = player.isBankrupt();
  for (const auto& item : board.getItems()) {
    if (item->getOwner() != &player) continue;
    const BuildingType level = item->getBuildingType();
    row.buildings += level == BuildingType::HOTEL ? 1 : item->getBuildingCount();
  }
  return row;
}

}  // namespace

std::vector<Ranking::Row> Ranking::of(const Game& game, const Board& board, int winner,
                                      const std::vector<int>& left) {
  std::vector<Row> in, out;
  for (std::size_t i = 0; i < game.players.size(); ++i) {
    const int seat = static_cast<int>(i);
    Row row = rowOf(*game.players[i], seat, board);
    (row.bankrupt ? out : in).push_back(row);
  }
  std::stable_sort(in.begin(), in.end(), [winner](const Row& a, const Row& b) {
    // The winner goes first whatever the worth; if no row has that seat, worth alone decides.
    if ((a.seat == winner) != (b.seat == winner)) return a.seat == winner;
    return a.worth > b.worth;
  });
  // The later a player left, the better the place; those not seen leaving come last.
  auto leftAt = [&left](int seat) {
    // With left = {2, 0}, seat 2 gets 0 and seat 0 gets 1, so seat 0 ranks higher. A seat not in
    // the list gets -1 and falls below both.
    auto at = std::find(left.begin(), left.end(), seat);
    return at == left.end() ? -1 : static_cast<int>(at - left.begin());
  };
  std::stable_sort(out.begin(), out.end(),
                   [&](const Row& a, const Row& b) { return leftAt(a.seat) > leftAt(b.seat); });
  in.insert(in.end(), out.begin(), out.end());
  return in;
}

std::int64_t Ranking::gain(const Row& winner, int startMoney) {
  return winner.worth - startMoney;
}

}  // namespace zk
