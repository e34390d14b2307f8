/*
 * Keeps a compact copy of what the board walks read of each square, plus bit words that answer the
 * common yes/no questions. Places are marked as changed, and the next upToDate call has refresh
 * work out just those, or the whole table when everything_ is set or the square count differs.
 * refreshAt writes the entry first and derives the bits from it, so the two agree.
 */
#include "model/SquareTable.h"

#include <algorithm>

#include "model/Board.h"
#include "model/BoardItem.h"

namespace zk {

SquareState SquareState::of(const BoardItem& item) {
  SquareState state;
  state.owner = item.getOwner();
  state.rent = item.getLevelRent();
  state.visitRent = item.getItemRent(3, 3);
  state.kind = static_cast<std::uint8_t>(item.getType());
  state.building = static_cast<std::uint8_t>(item.getBuildingType());
  state.mortgaged = item.getIsMortgaged();
  state.allOwner = item.isAllOwner();
  return state;
}

bool SquareTable::marksReachReaders(const Board& board, const Squares& items) {
  for (const auto& item : items) {
    if (item->getBoard() != &board) return false;
    const auto& related = item->getRelatedItems();
    if (!related) continue;
    for (const BoardItem* other : *related) {
      if (!other) continue;
      if (other->getBoard() != &board || !other->getRelatedItems()) return false;
      const auto& back = *other->getRelatedItems();
      if (std::find(back.begin(), back.end(), item.get()) == back.end()) return false;
    }
  }
  return true;
}

void SquareTable::refresh(const Board& board, const Squares& items) {
  if (everything_ || entries_.size() != items.size()) {
    entries_.resize(items.size());
    // Rounded up to whole words: 40 squares need (40 + 63) / 64 = 1 word, 65 squares need 2.
    owned_.assign((items.size() + kMarks - 1) / kMarks, 0);
    bits_ = PlaceBits{};
    for (std::size_t i = 0; i < items.size(); ++i) refreshAt(i, *items[i]);
    stale_ = 0;
    // Where a change could miss a reader's mark, every read works the whole table out.
    everything_ = !marksReachReaders(board, items);
    return;
  }
  // left & (left - 1) drops the lowest set bit, so marks 0b1010 refresh places 1 and 3 and then
  // stop.
  for (std::uint64_t left = stale_; left != 0; left &= left - 1) {
    const auto index = static_cast<std::size_t>(std::countr_zero(left));
    refreshAt(index, *items[index]);
  }
  stale_ = 0;
}

void SquareTable::refreshAt(std::size_t place, const BoardItem& item) {
  entries_[place] = SquareState::of(item);
  const std::uint64_t bit = std::uint64_t{1} << (place % kMarks);
  std::uint64_t& word = owned_[place / kMarks];
  word = entries_[place].owner ? word | bit : word & ~bit;
  // Later places have an entry and an owned_ bit but no place bits; returning here also keeps the
  // shift below under 64.
  if (place >= static_cast<std::size_t>(kSquares)) return;
  const SquareState& entry = entries_[place];
  const std::uint64_t at = std::uint64_t{1} << place;
  auto put = [at](std::uint64_t& bits, bool on) { bits = on ? bits | at : bits & ~at; };
  put(bits_.land, entry.type() == ItemType::LAND);
  put(bits_.owned, entry.owner != nullptr);
  put(bits_.mortgaged, entry.mortgaged);
  put(bits_.built, entry.level() != BuildingType::NONE);
}

}  // namespace zk
