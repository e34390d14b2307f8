/*
 * Loads the shipped square, card and break-even files into real boards and checks their figures
 * against each other: layout, prices, group relations, decks and the computer player's building
 * targets. ShippedBoard does the loading and remembers whether it worked; the parameterised
 * fixture makes one per edition and stops a test whose board did not load. One deck test pairs the
 * parsed cards with the raw XML by index, so it depends on the decks staying in file order. The
 * last tests run the Python break-even script through a shell, on the shipped files or on
 * temporary copies, and judge it by its exit code.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../host/TestSupport.h"
#include "host/Files.h"
#include "host/Log.h"
#include "host/Random.h"
#include "host/XmlCursor.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Card.h"

// The definition files that ship in assets/BoardXML, read through the game's own readers.

namespace zk {
namespace {

namespace fs = std::filesystem;

struct Edition {
  const char* key;  // the edition's part of every text key
  // The three file names are given without folder or extension; actionTexts adds "/BoardXML/" and
  // ".xml" when it opens a deck file itself.
  const char* squares;
  const char* chances;
  const char* chests;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Edition. Failure messages then show the key instead of the raw bytes of the struct.
void PrintTo(const Edition& edition, std::ostream* out) {
  *out << edition.key;
}

constexpr Edition kEditions[] = {
    {"world", "BoardItemWorld", "ChanceCards", "ChestCards"},
    {"vasteria", "BoardItemVasteria", "ChanceCardsVasteria", "ChestCardsVasteria"},
};

// Land groups in board order with their sizes and the house price the computer player assumes.
struct LandGroup {
  const char* code;
  std::size_t size;
  int buildingCost;
  int bestBuildingCount;  // the computer player's target: 6, 9, 9, 9, 6, 6, 6, 4 per group
};

// The tests match these rows by index with the groups as they first appear on the board and with
// the break-even records, so the order matters. bestBuildingCount is per square: group 2 has 3
// squares with 3 buildings each, making 9, and group 8 has 2 with 2 each, making 4. The sizes add
// up to the 22 lands of the board.
constexpr LandGroup kLandGroups[] = {
    {"1", 2, 5000, 3},  {"2", 3, 5000, 3},  {"3", 3, 10000, 3}, {"4", 3, 10000, 3},
    {"5", 3, 15000, 2}, {"6", 3, 15000, 2}, {"7", 3, 20000, 2}, {"8", 2, 20000, 2},
};

bool isEstate(const BoardItem& item) {
  return item.getType() == ItemType::LAND || item.getType() == ItemType::AVM ||
         item.getType() == ItemType::BRIDGE;
}

// A board read like a resumed game, so that the decks keep the order of their files.
struct ShippedBoard {
  // The game type has to be set before the decks are read, since it decides whether they keep
  // their file order. The chain stops at the first reader that fails, which leaves loaded false
  // and the later files unread.
  explicit ShippedBoard(const Edition& edition) {
    board.setGameType("loadGame");
    loaded = board.setBoardItems(edition.squares) && board.setChanceCards(edition.chances) &&
             board.setChestCards(edition.chests) &&
             board.setBoardItemRelations("RelatedBoardItem") &&
             board.setGameBreakEven("ItemBreakEven");
  }
  // The pointers are borrowed from the board and must not outlive this object. They come in the
  // order of getItems, which the land group test relies on.
  std::vector<const BoardItem*> ofType(ItemType type) const {
    std::vector<const BoardItem*> found;
    for (const auto& item : board.getItems()) {
      if (item->getType() == type) found.push_back(item.get());
    }
    return found;
  }

  Files files{fs::temp_directory_path().string(), ZK_ASSET_DIR};
  Random random{4242};
  Log log;
  // Members are initialised in the order they are declared, so files, random and log must stay
  // above the board that is constructed from them.
  Board board{files, random, log};
  bool loaded = false;
};

std::string logOf(const Log& log) {
  std::string text;
  for (const std::string& line : log.lines()) text += line + "\n";
  return text;
}

class ShippedBoardTest : public ::testing::TestWithParam<Edition> {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests below can use the
  // board without checking loaded again.
  void SetUp() override { ASSERT_TRUE(t.loaded) << logOf(t.log); }
  ShippedBoard t{GetParam()};
};

TEST_P(ShippedBoardTest, FortySquaresInBoardOrderWithTheirKinds) {
  const auto& items = t.board.getItems();
  ASSERT_EQ(items.size(), 40u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->getBoardOrder(), static_cast<int>(i));
    EXPECT_EQ(items[i]->getName(),
              "board_" + std::string(GetParam().key) + "_" + std::to_string(i));
    EXPECT_EQ(items[i]->getBuildingType(), BuildingType::NONE);
    EXPECT_EQ(items[i]->getOwner(), nullptr);
  }
  EXPECT_EQ(items[0]->getType(), ItemType::START);
  EXPECT_EQ(items[10]->getType(), ItemType::INJAIL);
  EXPECT_EQ(items[20]->getType(), ItemType::PARK);
  EXPECT_EQ(items[30]->getType(), ItemType::GOJAIL);
  // These counts add up to 36; with the four corners checked above they account for all 40
  // squares, so no other kind can be present.
  const std::tuple<ItemType, std::size_t> counts[] = {{ItemType::LAND, 22},  {ItemType::AVM, 4},
                                                      {ItemType::BRIDGE, 2}, {ItemType::CHANCE, 3},
                                                      {ItemType::CHEST, 3},  {ItemType::TAX, 2}};
  for (const auto& [type, count] : counts) {
    EXPECT_EQ(t.ofType(type).size(), count) << toString(type);
  }
  for (int mall : {5, 15, 25, 35}) EXPECT_EQ(items[mall]->getType(), ItemType::AVM) << mall;
  for (const BoardItem* tax : t.ofType(ItemType::TAX)) {
    EXPECT_GT(tax->getLandRent(), 0) << tax->getBoardOrder();
    EXPECT_LE(tax->getLandRent(), 20000) << tax->getBoardOrder();
  }
}

TEST_P(ShippedBoardTest, LandGroupsRunAroundTheBoardFromCheapToDear) {
  std::vector<std::string> order;  // group codes in the order they first appear
  std::map<std::string, std::vector<const BoardItem*>> groups;
  for (const BoardItem* land : t.ofType(ItemType::LAND)) {
    // Indexing the map creates an empty list for a new code, so an empty list means the group is
    // met for the first time.
    if (groups[land->getGroupCode()].empty()) order.push_back(land->getGroupCode());
    groups[land->getGroupCode()].push_back(land);
  }
  // Fatal, because the loop below uses the same index for kLandGroups and would run past its end
  // if there were more groups.
  ASSERT_EQ(order.size(), std::size(kLandGroups));
  int lastPrice = 0;
  int lastOrder = 0;
  std::vector<RGBCode> colours;
  for (std::size_t g = 0; g < order.size(); ++g) {
    const LandGroup& expected = kLandGroups[g];
    ASSERT_EQ(order[g], expected.code);
    const auto& squares = groups[order[g]];
    ASSERT_EQ(squares.size(), expected.size) << "group " << expected.code;
    ASSERT_TRUE(squares.front()->getColor()) << "group " << expected.code;
    colours.push_back(*squares.front()->getColor());
    for (const BoardItem* land : squares) {
      const int at = land->getBoardOrder();
      SCOPED_TRACE("square " + std::to_string(at));
      // The last position carries over from one group to the next. If group 1 held squares 1 and 3
      // and group 2 began at 2, the 2 would be compared with 3 and fail.
      EXPECT_GT(at, lastOrder);  // groups do not interleave
      lastOrder = at;
      EXPECT_GE(land->getPrice(), lastPrice);
      lastPrice = land->getPrice();
      EXPECT_EQ(land->getBuildingCost(), expected.buildingCost);
      ASSERT_TRUE(land->getColor());
      EXPECT_TRUE(land->getColor()->equals(colours.back()));
      const int rents[] = {land->getLandRent(),        land->getFirstHouseRent(),
                           land->getSecondHouseRent(), land->getThirdHouseRent(),
                           land->getFourthHouseRent(), land->getHotelRent()};
      // With less_equal as the comparison, is_sorted also rejects equal neighbours, so each rent
      // must be strictly higher than the one before: 100, 100 fails while 100, 101 passes.
      EXPECT_TRUE(std::is_sorted(std::begin(rents), std::end(rents), std::less_equal<int>()));
      // The bare rent lies between 6 and 10 percent of the price. Multiplying both sides keeps
      // this in whole numbers: a price of 6000 allows rents from 360 to 600.
      EXPECT_GE(land->getLandRent() * 100, land->getPrice() * 6);
      EXPECT_LE(land->getLandRent() * 100, land->getPrice() * 10);
      EXPECT_GE(land->getHotelRent(), 2 * land->getPrice());
    }
  }
  EXPECT_EQ(groups["1"].front()->getBoardOrder(), 1);
  EXPECT_EQ(groups["8"].back()->getBoardOrder(), 39);
  // Each pair of groups is compared once. The colours were collected in group order, so index plus
  // one is the group number in the message.
  for (std::size_t a = 0; a < colours.size(); ++a) {
    for (std::size_t b = a + 1; b < colours.size(); ++b) {
      EXPECT_FALSE(colours[a].equals(colours[b])) << "groups " << a + 1 << " and " << b + 1;
    }
  }
}

TEST_P(ShippedBoardTest, MallsAndBridgesChargeByHowManyAreHeld) {
  const auto malls = t.ofType(ItemType::AVM);
  const auto bridges = t.ofType(ItemType::BRIDGE);
  ASSERT_FALSE(malls.empty());
  ASSERT_FALSE(bridges.empty());
  const std::string mallCode = malls.front()->getGroupCode();
  const std::string bridgeCode = bridges.front()->getGroupCode();
  EXPECT_NE(mallCode, bridgeCode);
  for (const LandGroup& group : kLandGroups) {
    EXPECT_NE(mallCode, group.code);
    EXPECT_NE(bridgeCode, group.code);
  }
  for (const BoardItem* mall : malls) {
    EXPECT_EQ(mall->getGroupCode(), mallCode);
    EXPECT_TRUE(mall->getColor());
    EXPECT_EQ(mall->getBuildingCost(), 0);
    // The four house rent fields must rise strictly, one step for each of the four malls on the
    // board. The two bridges below are checked on the first two fields only.
    EXPECT_LT(0, mall->getFirstHouseRent());
    EXPECT_LT(mall->getFirstHouseRent(), mall->getSecondHouseRent());
    EXPECT_LT(mall->getSecondHouseRent(), mall->getThirdHouseRent());
    EXPECT_LT(mall->getThirdHouseRent(), mall->getFourthHouseRent());
  }
  for (const BoardItem* bridge : bridges) {
    EXPECT_EQ(bridge->getGroupCode(), bridgeCode);
    EXPECT_TRUE(bridge->getColor());
    EXPECT_LT(0, bridge->getFirstHouseRent());
    EXPECT_LT(bridge->getFirstHouseRent(), bridge->getSecondHouseRent());
  }
}

TEST_P(ShippedBoardTest, EveryEstateCanBeMortgagedForHalfItsPrice) {
  for (const auto& item : t.board.getItems()) {
    if (!isEstate(*item)) {
      EXPECT_EQ(item->getPrice(), 0) << item->getBoardOrder();
      continue;
    }
    EXPECT_GT(item->getPrice(), 0) << item->getBoardOrder();
    // Doubling the mortgage instead of halving the price exposes odd prices: 5001 / 2 would be cut
    // to 2500 and pass, but 2500 * 2 is not 5001.
    EXPECT_EQ(item->getMortgage() * 2, item->getPrice()) << item->getBoardOrder();
  }
}

TEST_P(ShippedBoardTest, RelationsAreSymmetricWithinTheGroup) {
  const auto orders = [](const auto& squares) {
    // A multiset keeps duplicates visible: a list naming square 8 twice does not equal one naming
    // 8 and 9, nor one naming 8 once.
    std::multiset<int> found;
    for (const BoardItem* square : squares) found.insert(square->getBoardOrder());
    return found;
  };
  std::map<std::string, std::multiset<int>> groups;
  for (const auto& item : t.board.getItems()) {
    if (isEstate(*item)) groups[item->getGroupCode()].insert(item->getBoardOrder());
  }
  for (const auto& item : t.board.getItems()) {
    SCOPED_TRACE("square " + std::to_string(item->getBoardOrder()));
    const auto& related = item->getRelatedItems();
    if (!isEstate(*item)) {
      EXPECT_FALSE(related);
      continue;
    }
    ASSERT_TRUE(related);
    std::multiset<int> group = orders(*related);
    // A square's related list leaves out the square itself, so it is added before the comparison
    // with the whole group. If the list did contain it, it would now be there twice and the
    // comparison would fail.
    group.insert(item->getBoardOrder());
    EXPECT_EQ(group, groups[item->getGroupCode()]);  // the whole group, each square once
    for (const BoardItem* other : *related) {
      const auto& back = other->getRelatedItems();
      ASSERT_TRUE(back);
      EXPECT_EQ(std::count(back->begin(), back->end(), item.get()), 1);
    }
  }
  for (const auto& [code, members] : groups) {
    const auto listed = t.board.getGroupItems(code);
    ASSERT_TRUE(listed) << code;
    EXPECT_EQ(orders(*listed), members) << code;
  }
}

// The kinds of card the card step knows; each deck holds every one of them.
enum Kind { MONEY_IN, MONEY_OUT, FORWARD, BACKWARD, TO_JAIL, TO_SQUARE, JAIL_CARD, RORODAD, TAX };
// Indexed by Kind, so the names must stay in the order of the enumerators.
constexpr const char* kKindNames[] = {"money in",  "money out",    "move forward",
                                      "move back", "go to jail",   "move to a square",
                                      "jail card", "Rorodad card", "tax (no effect)"};

// Sorts a card by its type, and where needed by operator and value. A MONEY card with anything but
// PLUS counts as money out. A MOVE with EQUAL names a square, and square 10, the INJAIL corner,
// makes it a jail card instead of an ordinary move to a square.
Kind kindOf(const CardAction& action) {
  switch (action.getCardActionType()) {
    case ActionType::MONEY:
      return action.getCardActionOperator() == ActionOperator::PLUS ? MONEY_IN : MONEY_OUT;
    case ActionType::MOVE:
      if (action.getCardActionOperator() == ActionOperator::PLUS) return FORWARD;
      if (action.getCardActionOperator() == ActionOperator::MINUS) return BACKWARD;
      return action.getCardActionValue() == 10 ? TO_JAIL : TO_SQUARE;
    case ActionType::JAIL:
      return JAIL_CARD;
    case ActionType::RORODAD:
      return RORODAD;
    case ActionType::TAX:
      return TAX;
  }
  return TAX;
}

// The square a card text names after "#", or -1.
int namedSquare(const std::string& text) {
  const std::size_t hash = text.find('#');
  if (hash == std::string::npos) return -1;
  const std::string digits = text.substr(hash + 1);
  // A "#" followed by nothing or by anything but digits gives -2, so "#12a" fails the lower bound
  // of -1 in checkDeck, whereas a text without "#" passes it.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -2;
  return std::stoi(digits);
}

// Checks each card by itself and gathers the kinds and ids seen, then checks the deck as a whole.
// drawSquares are the squares of the same board where this deck is drawn, needed to tell whether a
// target lies ahead or behind.
void checkDeck(const Board::Deck& deck, CardType type, const std::string& prefix,
               const std::vector<const BoardItem*>& drawSquares) {
  ASSERT_FALSE(deck.empty());
  std::set<Kind> kinds;
  std::set<int> ids;
  bool targetAhead = false;   // reached from a draw square without passing the start
  bool targetBehind = false;  // reached by passing the start
  for (const auto& card : deck) {
    const CardAction& action = card->getCardAction();
    const int value = action.getCardActionValue();
    const std::string& text = card->getText();
    SCOPED_TRACE(text);
    EXPECT_EQ(card->getCardType(), type);
    EXPECT_FALSE(card->getIsUsed());
    EXPECT_TRUE(ids.insert(card->getChangeNo()).second) << "id " << card->getChangeNo();
    // Searching backwards from position 0 makes this a test of how the text begins. The closing
    // "%" ends the number, so id 1 does not match a text that begins with id 12.
    EXPECT_EQ(text.rfind(prefix + std::to_string(card->getChangeNo()) + "%", 0), 0u);
    const Kind kind = kindOf(action);
    kinds.insert(kind);
    const int square = namedSquare(text);
    EXPECT_GE(square, -1);
    EXPECT_LT(square, 40);
    switch (kind) {
      case MONEY_IN:
      case MONEY_OUT:
        EXPECT_GE(value, 1000);
        EXPECT_LE(value, 50000);
        break;
      case FORWARD:
      case BACKWARD:
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 12);
        break;
      case TO_SQUARE:
        EXPECT_EQ(square, value);
        // A target of 24 lies ahead of a draw square at 7 but behind one at 36, so a single card
        // can set both flags.
        for (const BoardItem* at : drawSquares) {
          (value > at->getBoardOrder() ? targetAhead : targetBehind) = true;
        }
        break;
      case JAIL_CARD:
        // Ids are unique within a deck and each kind must occur, so pinning the id means exactly
        // one jail card per deck. The same holds for the Rorodad card below.
        EXPECT_EQ(card->getChangeNo(), 4);
        break;
      case RORODAD:
        EXPECT_EQ(card->getChangeNo(), 15);
        break;
      case TO_JAIL:
      case TAX:
        break;
    }
  }
  // The kinds are written out here, so a new enumerator has to be added to this list as well as to
  // kKindNames.
  for (Kind kind :
       {MONEY_IN, MONEY_OUT, FORWARD, BACKWARD, TO_JAIL, TO_SQUARE, JAIL_CARD, RORODAD, TAX}) {
    EXPECT_TRUE(kinds.count(kind)) << "no card of kind " << kKindNames[kind];
  }
  EXPECT_TRUE(targetAhead);
  EXPECT_TRUE(targetBehind);
}

TEST_P(ShippedBoardTest, BothDecksHoldEveryKindOfCard) {
  const std::string key = GetParam().key;
  {
    SCOPED_TRACE("chance");
    checkDeck(t.board.getChances(), CardType::CHANCE, "chance_" + key + "_",
              t.ofType(ItemType::CHANCE));
  }
  {
    SCOPED_TRACE("chest");
    checkDeck(t.board.getChests(), CardType::CHEST, "chest_" + key + "_",
              t.ofType(ItemType::CHEST));
  }
}

// Type and status texts as the file writes them, record by record.
std::vector<std::pair<std::string, std::string>> actionTexts(const std::string& file,
                                                             const std::string& record) {
  std::ifstream in(std::string(ZK_ASSET_DIR) + "/BoardXML/" + file + ".xml");
  std::stringstream text;
  text << in.rdbuf();
  XmlCursor cursor(text.str());
  std::vector<std::pair<std::string, std::string>> found;
  while (cursor.read()) {
    if (!cursor.isStartElement()) continue;
    // The record element opens a new pair and the elements after it fill the latest one, so it
    // must come before its Type and Status. For the record "Chance" those are TypeChance and
    // StatusChance.
    if (cursor.name() == record) found.emplace_back();
    if (cursor.name() == "Type" + record) found.back().first = cursor.text();
    if (cursor.name() == "Status" + record) found.back().second = cursor.text();
  }
  return found;
}

// An unknown type text would quietly leave a card a forward move; reading it back shows it.
TEST_P(ShippedBoardTest, EveryCardActionReadsBackAsWritten) {
  const std::tuple<const char*, const char*, const Board::Deck*> decks[] = {
      {GetParam().chances, "Chance", &t.board.getChances()},
      {GetParam().chests, "Chest", &t.board.getChests()}};
  for (const auto& [file, record, deck] : decks) {
    const auto written = actionTexts(file, record);
    // Fatal, since the loop indexes the deck by the position of the record in the file.
    ASSERT_EQ(written.size(), deck->size()) << file;
    for (std::size_t i = 0; i < written.size(); ++i) {
      const CardAction& action = (*deck)[i]->getCardAction();
      EXPECT_EQ(action.getActionTypeText(), written[i].first) << file << " card " << i;
      EXPECT_EQ(action.getActionOperatorValueText(), written[i].second) << file << " card " << i;
    }
  }
}

// The edition key becomes the end of the test name, so it may hold only characters that GoogleTest
// accepts there: letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editions, ShippedBoardTest, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.key); });

TEST(ShippedBoard, EditionsShareEveryFigure) {
  ShippedBoard world(kEditions[0]);
  ShippedBoard vasteria(kEditions[1]);
  ASSERT_TRUE(world.loaded && vasteria.loaded) << logOf(world.log) << logOf(vasteria.log);
  ASSERT_EQ(world.board.getItems().size(), vasteria.board.getItems().size());
  for (std::size_t i = 0; i < world.board.getItems().size(); ++i) {
    const BoardItem& a = *world.board.getItems()[i];
    const BoardItem& b = *vasteria.board.getItems()[i];
    // Names and colours are left out on purpose of this comparison; only kind, group and money
    // figures must agree between the editions.
    const auto figures = [](const BoardItem& s) {
      return std::make_tuple(s.getType(), s.getGroupCode(), s.getPrice(), s.getMortgage(),
                             s.getLandRent(), s.getFirstHouseRent(), s.getSecondHouseRent(),
                             s.getThirdHouseRent(), s.getFourthHouseRent(), s.getHotelRent(),
                             s.getBuildingCost());
    };
    EXPECT_TRUE(figures(a) == figures(b)) << "square " << i;
  }
}

TEST(ShippedBoard, BreakEvenRecordsPointToTheBuildingTargets) {
  ShippedBoard t(kEditions[0]);
  ASSERT_TRUE(t.loaded) << logOf(t.log);
  const auto& records = t.board.getBreakEvenList();
  ASSERT_EQ(records.size(), std::size(kLandGroups));
  for (std::size_t g = 0; g < records.size(); ++g) {
    const BreakEven& record = records[g];
    const LandGroup& group = kLandGroups[g];
    SCOPED_TRACE(std::string("group ") + group.code);
    EXPECT_EQ(record.getGroupCode(), group.code);
    const double factors[] = {record.getOneLand(),  record.getAllLand(),    record.getOneHouse(),
                              record.getTwoHouse(), record.getThreeHouse(), record.getFourHouse(),
                              record.getHotel()};
    for (double factor : factors) EXPECT_GT(factor, 0.5);
    // A whole group doubles the bare rent, so its factor is half of one square's.
    EXPECT_NEAR(record.getAllLand() * 2, record.getOneLand(), 0.002);
    EXPECT_EQ(t.board.getMinBuildingCountByBreakEven(group.code), group.bestBuildingCount);
  }
  // Malls have no break-even record, and the lookup answers 0 for their group instead of failing.
  for (const BoardItem* estate : t.ofType(ItemType::AVM)) {
    EXPECT_EQ(t.board.getBreakEvenFactor(estate->getGroupCode(), RentalType::ONE), 0);
  }
}

// system returns a wait status, not the exit code itself. The code can be taken out only if the
// command exited normally; otherwise, as when a signal ends it, the result is -1.
int run(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class BreakEvenScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also skips the test body, so a machine without Python reports these tests
    // as skipped, not failed.
    if (run("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is missing";
  }
  // The arguments go to the shell as they stand, so callers must quote any paths in them. The
  // tests expect 0 for success, 1 when --check finds the break-even file out of date, and 2 when
  // the editions disagree.
  int script(const std::string& arguments) const {
    return run("python3 '" + std::string(ZK_ASSET_DIR) + "/../tools/make_breakeven.py' " +
               arguments + " > /dev/null 2>&1");
  }
};

TEST_F(BreakEvenScriptTest, ShippedFileMatchesTheSquares) {
  EXPECT_EQ(script("--check"), 0);
}

// Raises one rent on the copies of the named square files.
void raiseRent(const fs::path& dir, std::initializer_list<const char*> files) {
  for (const char* file : files) {
    const fs::path path = dir / (std::string(file) + ".xml");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string xml = text.str();
    const std::string from = "<HotelRent>";
    const std::size_t at = xml.find(from);
    ASSERT_NE(at, std::string::npos);
    // Puts a 1 in front of the first hotel rent in the file, so 25000 would become 125000; the
    // other rents stay as they are.
    xml.insert(at + from.size(), "1");
    // The temporary stream is closed at the end of this statement, so the new text is on file
    // before the script reads it.
    std::ofstream(path, std::ios::trunc) << xml;
  }
}

TEST_F(BreakEvenScriptTest, CheckFailsOnceTheSquaresChangeAndPassesAfterRewriting) {
  test::TempDir temp;
  const fs::path dir = temp.path();
  for (const auto& entry : fs::directory_iterator(fs::path(ZK_ASSET_DIR) / "BoardXML")) {
    fs::copy_file(entry.path(), dir / entry.path().filename());
  }
  const std::string where = "--dir '" + dir.string() + "'";
  ASSERT_EQ(script("--check " + where), 0);
  // Both editions get the same change, because the script refuses to work when their figures
  // differ.
  raiseRent(dir, {"BoardItemWorld", "BoardItemVasteria"});
  EXPECT_EQ(script("--check " + where), 1);
  EXPECT_EQ(script(where), 0);
  EXPECT_EQ(script("--check " + where), 0);
}

TEST_F(BreakEvenScriptTest, EditionsWithDifferentFiguresAreRefused) {
  test::TempDir temp;
  const fs::path dir = temp.path();
  for (const auto& entry : fs::directory_iterator(fs::path(ZK_ASSET_DIR) / "BoardXML")) {
    fs::copy_file(entry.path(), dir / entry.path().filename());
  }
  const fs::path output = dir / "ItemBreakEven.xml";
  // Taken after the copying and before the script runs, so an unchanged time at the end shows that
  // a refusal leaves the old output unwritten.
  const auto before = fs::last_write_time(output);
  raiseRent(dir, {"BoardItemVasteria"});
  EXPECT_EQ(script("--dir '" + dir.string() + "'"), 2);
  EXPECT_EQ(fs::last_write_time(output), before);
}

}  // namespace
}  // namespace zk
