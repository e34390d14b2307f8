#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/Board.h"
#include "model/BreakEven.h"

namespace zk {

// The lowest break-even factor of a group's building levels and its level, as the board
// answers them. The records are read once per game while the board's version moves with every
// build and sale, so the answers are kept as long as the records stay the same; that is looked
// at once per version of the board.
class BreakEvenMemo {
 public:
  struct Lowest {
    double factor = 0;
    int count = 0;
  };

  Lowest of(const Board& board, const std::string& groupCode) {
    if (&board != board_ || board.stateVersion() != version_) {
      if (!sameRecords(board.getBreakEvenList())) {
        records_ = board.getBreakEvenList();
        lowest_.clear();
      }
      board_ = &board;
      version_ = board.stateVersion();
    }
    for (const auto& [code, lowest] : lowest_) {
      if (code == groupCode) return lowest;
    }
    const Lowest lowest{board.getMinBreakEvenFactor(groupCode),
                        board.getMinBuildingCountByBreakEven(groupCode)};
    lowest_.emplace_back(groupCode, lowest);
    return lowest;
  }

 private:
  bool sameRecords(const std::vector<BreakEven>& records) const {
    auto same = [](const BreakEven& a, const BreakEven& b) {
      return a.getGroupCode() == b.getGroupCode() && a.getOneLand() == b.getOneLand() &&
             a.getAllLand() == b.getAllLand() && a.getOneHouse() == b.getOneHouse() &&
             a.getTwoHouse() == b.getTwoHouse() && a.getThreeHouse() == b.getThreeHouse() &&
             a.getFourHouse() == b.getFourHouse() && a.getHotel() == b.getHotel();
    };
    if (records.size() != records_.size()) return false;
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (!same(records[i], records_[i])) return false;
    }
    return true;
  }

  const Board* board_ = nullptr;
  std::uint64_t version_ = 0;
  std::vector<BreakEven> records_;
  std::vector<std::pair<std::string, Lowest>> lowest_;
};

}  // namespace zk
