#include "model/Board.h"

#include <algorithm>
#include <atomic>

#include "host/Files.h"
#include "host/Log.h"
#include "host/Random.h"
#include "model/BoardFileReader.h"
#include "model/IntMath.h"

namespace zk {

namespace {

constexpr std::size_t kDeckRoom = 20;
constexpr double kNoFactor = 1000;

constexpr RentalType kBuildingLevels[] = {RentalType::ONEHOUSE, RentalType::TWOHOUSES,
                                          RentalType::THREEHOUSES, RentalType::FOURHOUSES,
                                          RentalType::HOTEL};

bool isKeptCard(const Card& card) {
  ActionType type = card.getCardAction().getCardActionType();
  return type == ActionType::JAIL || type == ActionType::RORODAD;
}

constexpr std::uint64_t kLongCode = ~std::uint64_t{0};

// A group code of up to seven characters as one number, its length in the lowest byte: two
// codes are the same when their numbers are (longer codes are compared as texts).
std::uint64_t codeKey(const std::string& code) {
  if (code.size() > 7) return kLongCode;
  std::uint64_t key = code.size();
  for (std::size_t i = 0; i < code.size(); ++i) {
    key |= std::uint64_t{static_cast<unsigned char>(code[i])} << (8 * (i + 1));
  }
  return key;
}

// The digit of a one-digit code, else -1.
int digitOf(const std::string& code) {
  return code.size() == 1 && code[0] >= '0' && code[0] <= '9' ? code[0] - '0' : -1;
}

}  // namespace

namespace {

// Each board counts its changes from its own start, far from every other board's, so a board
// made where another one was is never taken for it.
std::uint64_t firstVersion() {
  static std::atomic<std::uint64_t> boards{0};
  return boards.fetch_add(1, std::memory_order_relaxed) << 32;
}

}  // namespace

Board::Board(const Files& files, Random& random, Log& log)
    : files(files), random(random), log(log), version(firstVersion()) {
  chances.reserve(kDeckRoom);
  chests.reserve(kDeckRoom);
}

void Board::setItems(std::vector<std::unique_ptr<BoardItem>> squares) {
  items = std::move(squares);
  for (auto& item : items) item->setBoard(this);
  noteRegrouping();
}

BoardItem* Board::addItem(std::unique_ptr<BoardItem> item) {
  item->setBoard(this);
  items.push_back(std::move(item));
  noteRegrouping();
  return items.back().get();
}

void Board::markReaders(const BoardItem& item) {
  if (!item.getRelatedItems()) return;
  for (const BoardItem* other : *item.getRelatedItems()) {
    if (other) markPlace(*other);
  }
}

std::optional<std::vector<BoardItem*>> Board::getGroupItems(const std::string& groupCode) const {
  return groupOf(groupCode);
}

const std::optional<std::vector<BoardItem*>>& Board::groupOf(const std::string& groupCode) const {
  const int digit = digitOf(groupCode);
  if (digit >= 0) {
    if (const GroupAsked* asked = groupByDigit_[static_cast<std::size_t>(digit)]) [[likely]]
      return asked->items;
  }
  return askGroup(groupCode);
}

void Board::forgetGroups() {
  groupsAsked_.clear();
  groupByDigit_.fill(nullptr);
}

const std::optional<std::vector<BoardItem*>>& Board::askGroup(const std::string& groupCode) const {
  const std::uint64_t key = codeKey(groupCode);
  const int digit = digitOf(groupCode);
  for (const GroupAsked& asked : groupsAsked_) {
    if (asked.key == key && (key != kLongCode || asked.code == groupCode)) return asked.items;
  }
  // The last square of the group in board order counts.
  BoardItem* last = nullptr;
  for (const auto& item : items) {
    if (item->getGroupCode() == groupCode) last = item.get();
  }
  std::optional<std::vector<BoardItem*>> group;
  if (last) {
    group.emplace(1, last);
    if (const auto& related = last->getRelatedItems()) {
      group->reserve(related->size() + 1);
      for (BoardItem* other : *related) {
        if (other) group->push_back(other);
      }
    }
  }
  groupsAsked_.push_back({key, groupCode, std::move(group)});
  if (digit >= 0) groupByDigit_[static_cast<std::size_t>(digit)] = &groupsAsked_.back();
  return groupsAsked_.back().items;
}

std::optional<std::string> Board::readDefinition(const std::string& path) const {
  std::string why;
  std::optional<std::string> xml = files.readResource(path, Files::kDefinitionLimit, &why);
  if (!xml) {
    readProblems.push_back("board file " + path + ": " + why + " (in " + files.assetDir() + ")");
    log.line(readProblems.back());
  }
  return xml;
}

bool Board::reject(const std::string& path, const std::string& reason) const {
  readProblems.push_back("board file " + path + ": " + reason);
  log.line(readProblems.back());
  return false;
}

bool Board::setBoardItems(const std::string& is1) {
  std::string path = subAssetFolder + is1 + ".xml";
  std::optional<std::string> xml = readDefinition(path);
  if (!xml) return false;
  std::vector<std::unique_ptr<BoardItem>> squares;
  std::string error = BoardFileReader::readSquares(*xml, *this, squares);
  if (!error.empty()) return reject(path, error);
  for (auto& square : squares) items.push_back(std::move(square));
  sources.squares = path;
  return true;
}

bool Board::setBoardItemRelations(const std::string& is1) {
  std::string path = subAssetFolder + is1 + ".xml";
  std::optional<std::string> xml = readDefinition(path);
  if (!xml) return false;
  std::vector<std::optional<std::vector<BoardItem*>>> relations;
  std::string error = BoardFileReader::readRelations(*xml, items, relations);
  if (!error.empty()) return reject(path, error);
  for (std::size_t i = 0; i < relations.size(); ++i) {
    if (!relations[i]) continue;
    items[i]->createRelatedItemList(static_cast<int>(relations[i]->size()));
    for (BoardItem* related : *relations[i]) items[i]->addRelatedItem(related);
  }
  sources.relations = path;
  return true;
}

bool Board::readCards(const std::string& is1, CardType type, Deck& deck, std::string& source) {
  std::string path = subAssetFolder + is1 + ".xml";
  std::optional<std::string> xml = readDefinition(path);
  if (!xml) return false;
  // The cards are added to (and shuffled with) the deck held, on a copy until the file is
  // read completely.
  Deck read = deck;
  Reading& reading = type == CardType::CHANCE ? chanceReading_ : chestReading_;
  if (recordReading_) {
    reading_ = &reading;
    readSize_ = read.size();
  }
  std::string error = BoardFileReader::readCards(*xml, type, *this, read);
  reading_ = nullptr;
  if (!error.empty()) return reject(path, error);
  deck = std::move(read);
  source = path;
  return true;
}

template <class T>
void Board::shuffle(std::vector<T>& order) {
  if (order.size() < 2) return;
  // Draw i swaps the place size - 1 - i with one of the places up to it.
  const std::size_t size = order.size();
  random.draws(
      size - 1, [size](std::size_t i) { return static_cast<std::uint32_t>(size - i); },
      [&order, size](std::size_t i, std::uint32_t k) { std::swap(order[k], order[size - 1 - i]); });
}

void Board::replay(const Reading& reading, Deck& deck) {
  // The shuffles only move places, so they move the places of the cards (the deck's own
  // first, then each record's), and each new card is laid once, where it ends up.
  records_.clear();
  places_.resize(deck.size());
  for (std::size_t i = 0; i < places_.size(); ++i) places_[i] = static_cast<std::uint32_t>(i);
  for (const std::optional<Card>& read : reading) {
    if (read) {
      places_.push_back(static_cast<std::uint32_t>(deck.size() + records_.size()));
      records_.push_back(&*read);
    }
    shuffle(places_);
  }
  shuffled_.clear();
  shuffled_.reserve(std::max(places_.size(), kDeckRoom));
  for (std::uint32_t place : places_) {
    shuffled_.push_back(place < deck.size() ? deck[place]
                                            : cardLike(*records_[place - deck.size()]));
  }
  deck.swap(shuffled_);
  shuffled_.clear();
}

std::shared_ptr<Card> Board::cardLike(const Card& record) {
  if (spareCards_.empty()) return std::make_shared<Card>(record);
  std::shared_ptr<Card> card = std::move(spareCards_.back());
  spareCards_.pop_back();
  *card = record;
  return card;
}

void Board::keepSpareCards(Deck& deck) {
  // A card still held elsewhere (a view of the last game) keeps what it shows.
  for (std::shared_ptr<Card>& card : deck) {
    if (card.use_count() == 1) spareCards_.push_back(std::move(card));
  }
  deck.clear();
}

void Board::copyTo(Board& board) const {
  for (const auto& item : items) board.addItem(std::make_unique<BoardItem>(*item));
  copySquaresAndDecks(board);
}

bool Board::copyOnto(Board& board) const {
  if (board.copiedFrom_ != this || board.items.size() != items.size()) return false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    *board.items[i] = *items[i];
    board.items[i]->setBoard(&board);
  }
  board.keepSpareCards(board.chances);
  board.keepSpareCards(board.chests);
  board.lastChanceNo = 0;
  board.lastChestNo = 0;
  board.gameType = "newGame";
  copySquaresAndDecks(board);
  return true;
}

void Board::copySquaresAndDecks(Board& board) const {
  // The copies' relations point at the copies; a square's order is its place on a whole board.
  auto copyOf = [this, &board](BoardItem* original) -> BoardItem* {
    const auto hint = static_cast<std::size_t>(original ? original->getBoardOrder() : 0);
    if (hint < items.size() && items[hint].get() == original) return board.items[hint].get();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].get() == original) return board.items[i].get();
    }
    return nullptr;
  };
  for (auto& copy : board.items) copy->relinkRelatedItems(copyOf);
  board.breakEvenList = breakEvenList;
  board.breakEvenChanged();
  board.sources = sources;
  board.copiedFrom_ = this;
  board.replay(chanceReading_, board.chances);
  board.replay(chestReading_, board.chests);
  // The copy's squares read as these do, owners, levels, mortgages and relations alike (one to
  // one onto the copies), so this board's table is the copy's without working it out anew.
  // (Where this board's marks could miss a reader, its table is all marked, and so the copy's.)
  board.table_ = squareTable();
}

bool Board::setChanceCards(const std::string& is1) {
  return readCards(is1, CardType::CHANCE, chances, sources.chances);
}

bool Board::setChestCards(const std::string& is1) {
  return readCards(is1, CardType::CHEST, chests, sources.chests);
}

bool Board::setGameBreakEven(const std::string& is1) {
  std::string path = subAssetFolder + is1 + ".xml";
  std::optional<std::string> xml = readDefinition(path);
  if (!xml) return false;
  std::vector<BreakEven> records;
  std::string error = BoardFileReader::readBreakEven(*xml, records);
  if (!error.empty()) return reject(path, error);
  breakEvenList.insert(breakEvenList.end(), records.begin(), records.end());
  breakEvenChanged();
  return true;
}

void Board::shuffleCards(Deck& cards) {
  if (reading_) {
    // Each record adds one card, and a shuffle follows it at once.
    std::optional<Card> read;
    if (cards.size() > readSize_) read = *cards.back();
    reading_->push_back(std::move(read));
    readSize_ = cards.size();
  }
  shuffle(cards);
}

std::shared_ptr<Card> Board::getNextCard(ItemType itemType) {
  Deck* deck = nullptr;
  int* position = nullptr;
  if (itemType == ItemType::CHANCE) {
    deck = &chances;
    position = &lastChanceNo;
  } else if (itemType == ItemType::CHEST) {
    deck = &chests;
    position = &lastChestNo;
  } else {
    return nullptr;
  }
  if (deck->empty()) return nullptr;
  // A position from a saved game, or one left behind by removed cards, may lie outside.
  if (*position < 0 || *position >= static_cast<int>(deck->size())) *position = 0;

  std::shared_ptr<Card> card = (*deck)[static_cast<std::size_t>(*position)];
  if (card->getIsUsed()) {
    for (auto& other : *deck) other->setUsed(false);
    shuffleCards(*deck);
    *position = 0;
    card = deck->front();
  }
  card->setUsed(true);
  ++*position;
  if (isKeptCard(*card)) {
    // The player keeps it; it comes back into a deck when used.
    deck->erase(deck->begin() + (*position - 1));
    --*position;
  }
  // The last card is not drawn in a pass. For a deck of one card (or none) the position
  // reaches the count itself, so it is reset then too.
  if (static_cast<int>(deck->size()) <= *position + 1) {
    shuffleCards(*deck);
    *position = 0;
  }
  return card;
}

double Board::getBreakEvenFactor(const std::string& groupCode, RentalType rentalType) const {
  const BreakEven* last = breakEvenOf(groupCode).last;
  return last ? last->getBreakEvenFactor(rentalType) : 0;
}

double Board::getAvgBreakEvenFactor(const std::string& groupCode) const {
  double sum = 0;
  for (const BreakEven& record : breakEvenList) {
    if (record.getGroupCode() != groupCode) continue;
    for (RentalType level : kBuildingLevels) sum += record.getBreakEvenFactor(level);
  }
  return sum;
}

const Board::BreakEvenAsked& Board::breakEvenOf(const std::string& groupCode) const {
  const int digit = digitOf(groupCode);
  if (digit >= 0) {
    if (const BreakEvenAsked* asked = breakEvenByDigit_[static_cast<std::size_t>(digit)]) [[likely]]
      return *asked;
  }
  return askBreakEven(groupCode);
}

const Board::BreakEvenAsked& Board::askBreakEven(const std::string& groupCode) const {
  const std::uint64_t key = codeKey(groupCode);
  for (const BreakEvenAsked& asked : breakEvenAsked_) {
    if (asked.key == key && (key != kLongCode || asked.code == groupCode)) return asked;
  }
  BreakEvenAsked asked{key, groupCode, {kNoFactor, 0}, nullptr};
  for (const BreakEven& record : breakEvenList) {
    if (record.getGroupCode() != groupCode) continue;
    // The last record of the group gives its factors; the least building factor of all its
    // records is its minimum.
    asked.last = &record;
    for (int k = 1; k <= 5; ++k) {
      double factor = record.getBreakEvenFactor(kBuildingLevels[k - 1]);
      if (asked.min.factor > factor) asked.min = {factor, k};
    }
  }
  breakEvenAsked_.push_back(std::move(asked));
  if (const int digit = digitOf(groupCode); digit >= 0)
    breakEvenByDigit_[static_cast<std::size_t>(digit)] = &breakEvenAsked_.back();
  return breakEvenAsked_.back();
}

double Board::getMinBreakEvenFactor(const std::string& groupCode) const {
  return breakEvenOf(groupCode).min.factor;
}

int Board::getMinBuildingCountByBreakEven(const std::string& groupCode) const {
  return breakEvenOf(groupCode).min.count;
}

double Board::getBuildCostRate(const std::string& groupCode, BuildingType type) const {
  const std::optional<std::vector<BoardItem*>>& group = groupOf(groupCode);
  // No square of the group: nothing to build on, no rate.
  if (!group) return 0;
  int n = static_cast<int>(group->size());
  int cost = group->front()->getBuildingCost();
  int k = static_cast<int>(type);
  int spent = 0;
  int earned = 0;
  if (k >= 1 && k <= 5) {
    spent = mulInt(mulInt(cost, n), k);
    for (const BoardItem* item : *group) {
      const int rents[] = {item->getFirstHouseRent(), item->getSecondHouseRent(),
                           item->getThirdHouseRent(), item->getFourthHouseRent(),
                           item->getHotelRent()};
      earned = addInt(earned, rents[k - 1]);
    }
  }
  int divisor = addInt(spent, 1);
  // Only a negative building cost from a broken file could make the divisor 0.
  if (divisor == 0) return 0;
  return static_cast<double>(divInt(divInt(earned, divisor), n));
}

}  // namespace zk
