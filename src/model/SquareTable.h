#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/ModelEnums.h"

namespace zk {

class Board;
class BoardItem;
class Player;

// What the walks of the board read of one square, small enough that the whole board fits in
// a few cache lines.
struct SquareState {
  const Player* owner = nullptr;
  // The rent at the square's building level: bare land doubled for a whole group.
  int rent = 0;
  // The rent a visitor pays now after a throw of eight (both dice showing four).
  int visitRent = 0;
  std::uint8_t kind = 0;
  std::uint8_t building = 0;
  bool mortgaged = false;
  // The owner holds every related square (true for an empty related list).
  bool allOwner = true;

  ItemType type() const { return static_cast<ItemType>(kind); }
  BuildingType level() const { return static_cast<BuildingType>(building); }
  static SquareState of(const BoardItem& item);
  bool operator==(const SquareState&) const = default;
};

// The play state of every square in board order, brought up to date on read for only the
// squares marked changed since the last read.
class SquareTable {
 public:
  using Squares = std::vector<std::unique_ptr<BoardItem>>;

  const SquareTable& upToDate(const Board& board, const Squares& items) {
    if ((stale_ | static_cast<std::uint64_t>(everything_)) != 0 || entries_.size() != items.size())
      refresh(board, items);
    return *this;
  }
  static constexpr int kSquares = 40;
  // The place 0 … 39 of a location, a location above 39 reduced by 40 once; -1 outside 0 … 79.
  static int placeOf(int boardLocation) {
    if (boardLocation < 0 || boardLocation >= 2 * kSquares) return -1;
    return boardLocation >= kSquares ? boardLocation - kSquares : boardLocation;
  }
  // The entry of the square at a location; outside or past the squares an entry of no square
  // (no owner, no estate, bare), so that a walk ahead needs no test for it.
  const SquareState& at(int boardLocation) const {
    const int place = placeOf(boardLocation);
    const auto index = static_cast<std::size_t>(place);
    return place >= 0 && index < entries_.size() ? entries_[index] : kNoSquare;
  }
  static constexpr SquareState kNoSquare{};
  // A bit per place 0 … 39 (the places a location reaches) for each of these, so that a walk
  // of the squares a throw reaches reads a few words instead of the entries.
  struct PlaceBits {
    std::uint64_t land = 0;
    std::uint64_t owned = 0;
    std::uint64_t mortgaged = 0;
    std::uint64_t built = 0;
  };
  const PlaceBits& placeBits() const { return bits_; }
  // The bits 2 … 12 of the distances a throw goes.
  static constexpr std::uint64_t kThrowBits = 0x1FFC;
  // Bit d (2 … 12) for each distance whose square, as at(location + d) finds it, has its bit
  // in `places` (bits of places 0 … 39 only).
  static std::uint64_t ahead(std::uint64_t places, int location) {
    std::uint64_t bits = 0;
    if (location >= 0 && location < kSquares) {
      // Round the end of the board back to its start.
      bits = places >> location | places << (kSquares - location);
    } else if (location >= kSquares && location < 2 * kSquares) {
      // Reduced by 40 once; past 79 no square.
      bits = places >> (location - kSquares);
    } else if (location < 0 && location > -13) {
      // Only the distances that reach 0 or beyond.
      bits = places << -location;
    }
    return bits & kThrowBits;
  }
  const std::vector<SquareState>& entries() const { return entries_; }
  // visit(place, entry) for each square with an owner, in board order: the walks of owned
  // squares skip the others without reading them.
  template <class Visit>
  void forEachOwned(Visit visit) const {
    for (std::size_t word = 0; word < owned_.size(); ++word) {
      for (std::uint64_t left = owned_[word]; left != 0; left &= left - 1) {
        const std::size_t place = word * kMarks + static_cast<std::size_t>(std::countr_zero(left));
        visit(place, entries_[place]);
      }
    }
  }
  void mark(std::size_t place) {
    if (place < kMarks) {
      stale_ |= std::uint64_t{1} << place;
    } else {
      everything_ = true;
    }
  }
  void markAll() { everything_ = true; }
  bool allMarked() const { return everything_; }

 private:
  static constexpr std::size_t kMarks = 64;
  void refresh(const Board& board, const Squares& items);
  // Works the entry at a place out again, and its bit of owned_.
  void refreshAt(std::size_t place, const BoardItem& item);
  // Every square lies on the board and every related square relates back, so that a square's
  // change reaches the marks of each square reading it.
  static bool marksReachReaders(const Board& board, const Squares& items);

  std::vector<SquareState> entries_;
  // One bit per place, set where the entry has an owner.
  std::vector<std::uint64_t> owned_;
  PlaceBits bits_;
  std::uint64_t stale_ = 0;
  bool everything_ = true;
};

}  // namespace zk
