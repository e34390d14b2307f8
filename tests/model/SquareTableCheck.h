#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/SquareTable.h"

namespace zk::test {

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
    if (board.getItems()[i]->getOwner()) fresh.push_back(i);
  }
  if (owned != fresh) found += "owned squares differ\n";
  return found;
}

}  // namespace zk::test
