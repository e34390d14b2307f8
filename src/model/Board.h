#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/BoardItem.h"
#include "model/BreakEven.h"
#include "model/Card.h"
#include "model/ModelEnums.h"
#include "model/SquareTable.h"

namespace zk {

class Files;
class Log;
class Random;

// The 40 squares in board order, the chance and chest decks with their draw positions and the
// break-even records, filled from the definition files under "BoardXML/".
class Board {
 public:
  using Deck = std::vector<std::shared_ptr<Card>>;
  static constexpr const char* subAssetFolder = "BoardXML/";
  static constexpr int kSquares = SquareTable::kSquares;

  Board(const Files& files, Random& random, Log& log);
  // The squares point back at their board.
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // A location above 39 is reduced by 40 once; none for a location outside 0 … 79 or past
  // the squares read.
  BoardItem* getItem(int boardLocation) const {
    const int place = SquareTable::placeOf(boardLocation);
    auto index = static_cast<std::size_t>(place);
    return place >= 0 && index < items.size() ? items[index].get() : nullptr;
  }
  // The play state of the squares in board order, worked out anew only for the squares
  // changed since the last read: the computer player walks it many times a turn.
  const SquareTable& squareTable() const { return table_.upToDate(*this, items); }
  // The square's entry (and, with `readers`, the entries of its related squares) asks anew.
  // Inline: every change of a square comes here. (A table nobody read since it was all marked,
  // as in games of persons alone, has nothing more to mark.)
  void markSquare(const BoardItem& item, bool readers) {
    const std::uint64_t bit = placeBit(item);
    changedPlaces_ |= bit;
    if (table_.allMarked()) return;
    // The same test as markPlace's: the place's bit, or every place.
    if (bit == kEveryPlace) {
      table_.markAll();
    } else {
      table_.mark(static_cast<std::size_t>(std::countr_zero(bit)));
    }
    if (readers) markReaders(item);
  }
  const std::vector<std::unique_ptr<BoardItem>>& getItems() const { return items; }
  // The square's place, if it stands there on this board.
  std::optional<std::size_t> placeOf(const BoardItem& square) const {
    const auto place = static_cast<std::size_t>(square.getBoardOrder());
    if (place >= items.size() || items[place].get() != &square) return std::nullopt;
    return place;
  }
  // Changes with every change of a square (owner, building level, mortgage, relations,
  // figures), of the squares themselves and of the break-even records, and differs between
  // boards: figures read off the board can be kept while it stays the same.
  // (A reference: a square keeps where to read it.)
  const std::uint64_t& stateVersion() const { return version; }
  void noteChange() { ++version; }
  // Moves only with who owns what, a square's kind and the groups (a change of stateVersion
  // too), not with buildings, mortgages or prices: figures of ownership alone outlive those.
  std::uint64_t ownershipVersion() const { return owners_; }
  // An owner or a square's kind changed.
  void noteOwnershipChange() {
    noteChange();
    owners_ = version;
  }
  // A square's group code or related squares changed, or the squares themselves.
  void noteRegrouping() {
    noteOwnershipChange();
    regroupedAt_ = version;
    if (!groupsAsked_.empty()) forgetGroups();
    table_.markAll();
    changedPlaces_ = kEveryPlace;
  }
  // One bit per place for every square whose changedAt passed changesFrom() (every bit once
  // a square changed off its place, beyond 64 places or by a regrouping), so that a reader
  // whose look held at changesFrom() or later need look again only at those.
  std::uint64_t changedPlaces() const { return changedPlaces_; }
  std::uint64_t changesFrom() const { return changesFrom_; }
  static constexpr std::uint64_t kEveryPlace = ~std::uint64_t{0};
  // The marks start again from now (a reader that has just looked at every marked square).
  void restartChanges() {
    changedPlaces_ = 0;
    changesFrom_ = version;
  }
  // The version at the last change of a square's group code or related squares.
  // (A reference, as stateVersion.)
  const std::uint64_t& regroupedAt() const { return regroupedAt_; }
  // Replaces the squares; each is given this board.
  void setItems(std::vector<std::unique_ptr<BoardItem>> squares);
  // Appends one square, given this board.
  BoardItem* addItem(std::unique_ptr<BoardItem> item);

  Deck& getChances() { return chances; }
  const Deck& getChances() const { return chances; }
  Deck& getChests() { return chests; }
  const Deck& getChests() const { return chests; }
  int getLastChanceNo() const { return lastChanceNo; }
  void setLastChanceNo(int value) { lastChanceNo = value; }
  int getLastChestNo() const { return lastChestNo; }
  void setLastChestNo(int value) { lastChestNo = value; }
  // "newGame" (decks shuffled as they are read) or "loadGame".
  const std::string& getGameType() const { return gameType; }
  void setGameType(const std::string& value) { gameType = value; }
  const std::vector<BreakEven>& getBreakEvenList() const { return breakEvenList; }
  // Moves whenever the break-even records are replaced or added to, and only then.
  std::uint64_t breakEvenVersion() const { return breakEvenVersion_; }
  void setBreakEvenList(std::vector<BreakEven> records) {
    breakEvenList = std::move(records);
    breakEvenChanged();
  }
  Log& getLog() const { return log; }
  // The definition files the parts of the board came from ("BoardXML/<name>.xml"; "" until
  // one is read), so that a problem found later can name its file.
  struct Sources {
    std::string squares;
    std::string relations;
    std::string chances;
    std::string chests;
  };
  const Sources& getSources() const { return sources; }
  // "board file <path>: <reason>" for each definition file that was missing or refused.
  const std::vector<std::string>& getReadProblems() const { return readProblems; }

  // The last square in board order with that group code, followed by its related squares;
  // none when no square has the code.
  std::optional<std::vector<BoardItem*>> getGroupItems(const std::string& groupCode) const;
  // The same list without a copy: it stays as it is until the squares' groups change.
  const std::optional<std::vector<BoardItem*>>& groupItems(const std::string& groupCode) const {
    return groupOf(groupCode);
  }

  // Readers of "BoardXML/" + is1 + ".xml". True when the file was read completely. A missing
  // or malformed file leaves the board unchanged; a malformed one is logged with its name.
  // Squares, cards and break-even records are appended to those already held.
  bool setBoardItems(const std::string& is1);
  bool setBoardItemRelations(const std::string& is1);
  bool setChanceCards(const std::string& is1);
  bool setChestCards(const std::string& is1);
  bool setGameBreakEven(const std::string& is1);

  // In place, one draw per step from the last position down to the second.
  void shuffleCards(Deck& cards);

  // While on, the reading of each deck is recorded (every shuffle, and the card read before
  // it), so that it can be replayed on another board with that board's draws.
  void setRecordDeckReading(bool on) { recordReading_ = on; }
  // Copies the squares, their relations and the break-even records onto an empty board and
  // reads the decks again from the recording, with that board's draws: the board and decks a
  // new game reading the same files would get, without reading them. Only a board whose files
  // were all read completely gives a whole copy.
  void copyTo(Board& board) const;
  // The same onto a board an earlier copyTo from this board made, whatever was played on it
  // since: its squares are overwritten in place (no square is made anew) and its decks and
  // draw positions start again. Any other board is left alone (false).
  bool copyOnto(Board& board) const;
  // The next card of the chance deck for CHANCE, of the chest deck for CHEST; none for any
  // other kind or an empty deck. A drawn JAIL or RORODAD card leaves the deck.
  std::shared_ptr<Card> getNextCard(ItemType itemType);

  // Break-even queries of the computer player.
  double getBreakEvenFactor(const std::string& groupCode, RentalType rentalType) const;
  // The sum (not the mean) of the five building factors of the group's records.
  double getAvgBreakEvenFactor(const std::string& groupCode) const;
  double getMinBreakEvenFactor(const std::string& groupCode) const;
  int getMinBuildingCountByBreakEven(const std::string& groupCode) const;
  // Both of the two above from one look-up: the computer asks them in pairs.
  struct MinBreakEven {
    double factor;
    int count;
  };
  const MinBreakEven& getMinBreakEven(const std::string& groupCode) const {
    return breakEvenOf(groupCode).min;
  }
  // Rent earned per money spent at that level over the whole group, in integer steps.
  double getBuildCostRate(const std::string& groupCode, BuildingType type) const;

 private:
  // What the break-even queries read of a group's records.
  // Memos are searched by the code's number (Board.cpp's codeKey), then by the code itself
  // where it is too long for one.
  struct BreakEvenAsked {
    std::uint64_t key;
    std::string code;
    MinBreakEven min;
    const BreakEven* last;
  };
  // A square out of its place (or off the board) is not looked for: the whole table asks anew.
  void markPlace(const BoardItem& square) {
    if (const std::optional<std::size_t> place = placeOf(square)) {
      table_.mark(*place);
    } else {
      table_.markAll();
    }
  }
  std::uint64_t placeBit(const BoardItem& square) const {
    const std::optional<std::size_t> place = placeOf(square);
    return place && *place < 64 ? std::uint64_t{1} << *place : kEveryPlace;
  }
  void markReaders(const BoardItem& item);
  const BreakEvenAsked& breakEvenOf(const std::string& groupCode) const;
  const std::optional<std::vector<BoardItem*>>& groupOf(const std::string& groupCode) const;
  // The searches behind the two above, once per code and change: out of line, so that the
  // answers by digit stay small.
  const BreakEvenAsked& askBreakEven(const std::string& groupCode) const;
  const std::optional<std::vector<BoardItem*>>& askGroup(const std::string& groupCode) const;
  void forgetGroups();
  void breakEvenChanged() {
    noteChange();
    ++breakEvenVersion_;
    breakEvenAsked_.clear();
    breakEvenByDigit_.fill(nullptr);
  }
  std::optional<std::string> readDefinition(const std::string& path) const;
  bool reject(const std::string& path, const std::string& reason) const;
  bool readCards(const std::string& is1, CardType type, Deck& deck, std::string& source);
  // One shuffle of a deck being read: the card read just before it, if any.
  using Reading = std::vector<std::optional<Card>>;
  void replay(const Reading& reading, Deck& deck);
  // A card with the record's face: one of the last game's spare cards where there is one.
  std::shared_ptr<Card> cardLike(const Card& record);
  // Empties a deck of the last game, keeping its cards nobody else holds for the next deal.
  void keepSpareCards(Deck& deck);
  // What copyTo and copyOnto share once the board holds its squares.
  void copySquaresAndDecks(Board& board) const;
  // One draw per step from the last place down to the second.
  template <class T>
  void shuffle(std::vector<T>& order);

  const Files& files;
  Random& random;
  Log& log;
  std::vector<std::unique_ptr<BoardItem>> items;
  std::uint64_t version;
  std::uint64_t regroupedAt_ = 0;
  // The version at the last change of ownership: as far from other boards' as version.
  std::uint64_t owners_ = version;
  std::uint64_t changedPlaces_ = kEveryPlace;
  std::uint64_t changesFrom_ = version;
  Deck chances;
  int lastChanceNo = 0;
  Deck chests;
  int lastChestNo = 0;
  std::vector<BreakEven> breakEvenList;
  std::uint64_t breakEvenVersion_ = 0;
  std::string gameType = "newGame";
  Sources sources;
  mutable std::vector<std::string> readProblems;
  bool recordReading_ = false;
  Reading* reading_ = nullptr;
  std::size_t readSize_ = 0;
  Reading chanceReading_;
  Reading chestReading_;
  // Kept between deals so that laying a board again allocates nothing.
  std::vector<std::uint32_t> places_;
  std::vector<const Card*> records_;
  Deck shuffled_;
  Deck spareCards_;
  // The board this one is a copy of (copyTo), so that a copy can be laid again.
  const Board* copiedFrom_ = nullptr;
  // The per-group answers the computer player asks for again and again: they change only
  // with the squares' groups and with the break-even records, and are dropped then.
  // (Deques: the answers handed out stay where they are while other groups are asked for.)
  struct GroupAsked {
    std::uint64_t key;
    std::string code;
    std::optional<std::vector<BoardItem*>> items;
  };
  mutable std::deque<GroupAsked> groupsAsked_;
  mutable std::deque<BreakEvenAsked> breakEvenAsked_;
  // The entries above of the one-digit codes ("0" … "9", the land groups), by the digit:
  // set when an entry is made and dropped with the entries, so each points at the entry a
  // search by code finds.
  mutable std::array<const GroupAsked*, 10> groupByDigit_{};
  mutable std::array<const BreakEvenAsked*, 10> breakEvenByDigit_{};
  mutable SquareTable table_;
};

}  // namespace zk
