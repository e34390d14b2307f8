/*
 * Compares the square table a board keeps with values computed afresh from its squares, and
 * describes the differences as text for test messages. misread goes through the entries first,
 * then the list of owned squares, then the bit masks. A table of the wrong size ends the check at
 * once, because the later steps index squares and entries by the same place.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/SquareTable.h"

namespace zk::test {

// The owner's address modulo 4096 is only a short tag that two players could share, so equality is
// decided on the SquareState, not on this text.
inline std::string describe(const SquareState& s) {
  return "owner " + std::to_string(reinterpret_cast<std::uintptr_t>(s.owner) % 4096) + " rent " +
         std::to_string(s.rent) + " visit " + std::to_string(s.visitRent) + " kind " +
         std::to_string(s.kind) + " level " + std::to_string(s.building) +
         (s.mortgaged ? " mortgaged" : "") + (s.allOwner ? " whole" : "");
}

// Every square the table misreads, by its place: "" when it reads as a fresh computation.
inline std::string misread(const Board& board) {
  const std::vector<SquareState>& entries = board.squareTable().entries();
  std::string found;
  if (entries.size() != board.getItems().size())
    return "table of " + std::to_string(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SquareState fresh = SquareState::of(*board.getItems()[i]);
    if (!(entries[i] == fresh)) {
      found += "square " + std::to_string(i) + ": " + describe(entries[i]) + " for " +
               describe(fresh) + "\n";
    }
  }
  std::vector<std::size_t> owned;
  board.squareTable().forEachOwned(
      [&owned](std::size_t place, const SquareState&) { owned.push_back(place); });
  std::vector<std::size_t> fresh;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Gathered in ascending order, so forEachOwned must visit the places in that order too.
    if (board.getItems()[i]->getOwner()) fresh.push_back(i);
  }
  if (owned != fresh) found += "owned squares differ\n";
  SquareTable::PlaceBits bits;
  for (std::size_t i = 0; i < entries.size() && i < SquareTable::kSquares; ++i) {
    const SquareState square = SquareState::of(*board.getItems()[i]);
    // Bit i stands for place i: square 6 is 64 in each mask.
    const std::uint64_t at = std::uint64_t{1} << i;
    if (square.type() == ItemType::LAND) bits.land |= at;
    if (square.owner) bits.owned |= at;
    if (square.mortgaged) bits.mortgaged |= at;
    if (square.level() != BuildingType::NONE) bits.built |= at;
  }
  const SquareTable::PlaceBits& kept = board.squareTable().placeBits();
  if (kept.land != bits.land || kept.owned != bits.owned || kept.mortgaged != bits.mortgaged ||
      kept.built != bits.built) {
    found += "place bits differ\n";
  }
  return found;
}

}  // namespace zk::test
