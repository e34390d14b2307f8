/*
 * Checks the readers that fill a Board from its XML files: squares, relations, chance and chest
 * cards, and break-even factors. Good files are compared value by value, including file order, the
 * effect of loadGame on shuffling and the exact number of random draws. Missing or malformed files
 * must return false and leave the board as it was, which is judged by comparing a text snapshot
 * from before and after. Relations refer to squares by position, so the tests load squares first.
 * The last test reads decimals under a locale that writes them with a comma.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <set>
#include <sstream>

#include "ModelTestBoard.h"
#include "model/Board.h"

namespace zk {
namespace {

class BoardFilesTest : public ::testing::Test {
 protected:
  // Everything the readers can change, as one text.
  std::string snapshot() const {
    // The order of squares and cards is part of the text, so a reshuffled deck shows up as a
    // change just as a lost card does.
    std::ostringstream out;
    for (const auto& item : t.board.getItems()) {
      out << item->getBoardOrder() << toString(item->getType()) << item->getName()
          << item->getPrice() << toString(item->getBuildingType());
      if (item->getColor()) out << item->getColor()->RCode << item->getColor()->BCode;
      // A square without a relation list prints nothing, while one with an empty list prints "[]".
      // This keeps the two states apart in the comparison.
      if (const auto& related = item->getRelatedItems()) {
        out << "[";
        for (const BoardItem* other : *related) out << other->getBoardOrder() << ",";
        out << "]";
      }
      out << ";";
    }
    for (const Board::Deck* deck : {&t.board.getChances(), &t.board.getChests()}) {
      out << "|";
      for (const auto& card : *deck) out << card->getChangeNo() << card->getText() << ",";
    }
    for (const BreakEven& record : t.board.getBreakEvenList()) {
      out << "|" << record.getGroupCode() << record.getOneHouse() << record.getHotel();
    }
    return out.str();
  }

  test::ModelTestBoard t;
};

TEST_F(BoardFilesTest, SquaresAreReadInFileOrder) {
  ASSERT_TRUE(t.board.setBoardItems("Squares3"));
  const auto& items = t.board.getItems();
  // ASSERT stops the test here if squares are missing, since the lines below index items 0 to 2.
  ASSERT_EQ(items.size(), 3u);
  const BoardItem& start = *items[0];
  EXPECT_EQ(start.getType(), ItemType::START);
  EXPECT_EQ(start.getName(), "board_start");
  EXPECT_FALSE(start.getColor());
  EXPECT_EQ(start.getBoard(), &t.board);

  const BoardItem& lane = *items[1];
  EXPECT_EQ(lane.getType(), ItemType::LAND);
  EXPECT_EQ(lane.getGroupCode(), "G1");
  ASSERT_TRUE(lane.getColor());
  // Colour parts are fractions of 256: 255 / 256 = 0.99609375 and 128 / 256 = 0.5. Both are exact
  // in a float, so they can be compared with EXPECT_EQ.
  EXPECT_EQ(lane.getColor()->RCode, 0.99609375f);
  EXPECT_EQ(lane.getColor()->GCode, 0.0f);
  EXPECT_EQ(lane.getColor()->BCode, 0.5f);
  EXPECT_EQ(lane.getPrice(), 6000);
  EXPECT_EQ(lane.getMortgage(), 3000);
  EXPECT_EQ(lane.getLandRent(), 200);
  EXPECT_EQ(lane.getFirstHouseRent(), 1000);
  EXPECT_EQ(lane.getSecondHouseRent(), 3000);
  EXPECT_EQ(lane.getThirdHouseRent(), 9000);
  EXPECT_EQ(lane.getFourthHouseRent(), 16000);
  EXPECT_EQ(lane.getHotelRent(), 25000);
  EXPECT_EQ(lane.getBuildingCost(), 5000);
  EXPECT_EQ(lane.getOwner(), nullptr);
  // The squares file alone gives no relation list at all; that differs from the empty list which
  // the relations file can give, as the next test shows for square 0.
  EXPECT_FALSE(lane.getRelatedItems());

  const BoardItem& fern = *items[2];
  EXPECT_EQ(fern.getBoardOrder(), 2);
  EXPECT_EQ(fern.getName(), "Fern & Stone");
  ASSERT_TRUE(fern.getColor());
  EXPECT_TRUE(fern.getColor()->equals(RGBCode(12.5f / 256, 0.25f, 0)));
  EXPECT_EQ(fern.getPrice(), -40);
  EXPECT_EQ(fern.getBuildingType(), BuildingType::TWOHOUSES);
  EXPECT_EQ(fern.getMortgage(), 0);

  // Loading the same file again doubles the board to 3 + 3 = 6 squares. A caller that wants a
  // fresh board can't get one by calling this again.
  EXPECT_TRUE(t.board.setBoardItems("Squares3"));
  EXPECT_EQ(t.board.getItems().size(), 6u) << "squares are appended";
}

TEST_F(BoardFilesTest, RelationsStartAtTheFirstRelatedBoardItem) {
  ASSERT_TRUE(t.board.setBoardItems("Squares3"));
  ASSERT_TRUE(t.board.setBoardItemRelations("Relations3"));
  BoardItem* s0 = t.board.getItem(0);
  BoardItem* s1 = t.board.getItem(1);
  BoardItem* s2 = t.board.getItem(2);
  ASSERT_TRUE(s1->getRelatedItems());
  // The lists hold pointers to the board's own squares, so this compares identity, not equal
  // contents.
  EXPECT_EQ(*s1->getRelatedItems(), std::vector<BoardItem*>{s2});
  ASSERT_TRUE(s2->getRelatedItems());
  EXPECT_EQ(*s2->getRelatedItems(), std::vector<BoardItem*>{s1}) << "the last list replaces";
  ASSERT_TRUE(s0->getRelatedItems());
  EXPECT_TRUE(s0->getRelatedItems()->empty());
}

TEST_F(BoardFilesTest, ResumedGameKeepsTheCardOrderOfTheFile) {
  // Must be set before the cards are read, because the reader shuffles as it goes. With "loadGame"
  // it makes no draws, and the indexes below can be taken as file order.
  t.board.setGameType("loadGame");
  std::uint64_t before = t.random.draws();
  ASSERT_TRUE(t.board.setChanceCards("Chance3"));
  ASSERT_TRUE(t.board.setChestCards("Chest2"));
  EXPECT_EQ(t.random.draws(), before);
  const Board::Deck& chances = t.board.getChances();
  ASSERT_EQ(chances.size(), 3u);
  EXPECT_EQ(chances[0]->getChangeNo(), 1);
  EXPECT_EQ(chances[0]->getCardType(), CardType::CHANCE);
  EXPECT_EQ(chances[0]->getText(), "chance_windfall");
  EXPECT_EQ(chances[0]->getCardAction().getCardActionType(), ActionType::MONEY);
  EXPECT_EQ(chances[0]->getCardAction().getCardActionOperator(), ActionOperator::PLUS);
  EXPECT_EQ(chances[0]->getCardAction().getCardActionValue(), 20000);
  EXPECT_FALSE(chances[0]->getIsUsed());
  // The stored text keeps "%#12" as it stands; the action is read into its own type, operator and
  // value.
  EXPECT_EQ(chances[1]->getText(), "chance_walk%#12");
  EXPECT_EQ(chances[1]->getCardAction().getCardActionType(), ActionType::MOVE);
  EXPECT_EQ(chances[1]->getCardAction().getCardActionOperator(), ActionOperator::EQUAL);
  EXPECT_TRUE(chances[1]->getIsUsed());
  EXPECT_EQ(chances[2]->getCardAction().getCardActionType(), ActionType::JAIL);
  EXPECT_FALSE(chances[2]->getIsUsed()) << "only the exact text true marks a card used";

  const Board::Deck& chests = t.board.getChests();
  ASSERT_EQ(chests.size(), 2u);
  EXPECT_EQ(chests[0]->getCardType(), CardType::CHEST);
  EXPECT_EQ(chests[0]->getChangeNo(), 7);
  EXPECT_EQ(chests[0]->getCardAction().getCardActionOperator(), ActionOperator::MINUS);
  EXPECT_EQ(chests[0]->getCardAction().getCardActionValue(), 7000);
  EXPECT_EQ(chests[1]->getCardAction().getCardActionType(), ActionType::RORODAD);
}

TEST_F(BoardFilesTest, NewGameShufflesAfterEveryNodeButARecordStart) {
  // Only the difference counts, so draws made while the fixture was set up don't matter.
  std::uint64_t before = t.random.draws();
  ASSERT_TRUE(t.board.setChanceCards("Chance3"));
  // Root start: no card yet. Card 1: its ten value nodes and end tag find at most one card.
  // Card 2: ten value nodes with one card, its end tag with two (1 draw). Card 3: ten value
  // nodes with two cards (10 draws), its end tag with three (2). Root end: 2 draws.
  EXPECT_EQ(t.random.draws() - before, 15u);
  // A set ignores order: it shows that shuffling neither lost nor doubled a card, whatever order
  // came out.
  std::set<int> numbers;
  for (const auto& card : t.board.getChances()) numbers.insert(card->getChangeNo());
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3}));

  test::ModelTestBoard again;
  ASSERT_TRUE(again.board.setChanceCards("Chance3"));
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(again.board.getChances()[i]->getChangeNo(), t.board.getChances()[i]->getChangeNo())
        << "the same seed gives the same deck";
  }
}

TEST_F(BoardFilesTest, BreakEvenFactorsAreRead) {
  ASSERT_TRUE(t.board.setGameBreakEven("BreakEven2"));
  const auto& records = t.board.getBreakEvenList();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].getGroupCode(), "G1");
  // 30.25 is exact in binary, but 3.2 below is not. It equals the literal only if the reader
  // arrives at the very same nearest double.
  EXPECT_EQ(records[0].getOneLand(), 30.25);
  EXPECT_EQ(records[0].getAllLand(), 15);
  EXPECT_EQ(records[0].getOneHouse(), 4.5);
  EXPECT_EQ(records[0].getTwoHouse(), 3.2);
  EXPECT_EQ(records[0].getHotel(), 2.5);
  EXPECT_EQ(records[1].getOneLand(), 40);
  EXPECT_EQ(records[1].getOneHouse(), 0);
  EXPECT_EQ(records[1].getHotel(), 0.75);
  EXPECT_EQ(t.board.getMinBuildingCountByBreakEven("G1"), 3);
}

TEST_F(BoardFilesTest, MissingFileLeavesTheBoardUnchanged) {
  ASSERT_TRUE(t.board.setBoardItems("Squares3"));
  std::string before = snapshot();
  EXPECT_FALSE(t.board.setBoardItems("Nowhere"));
  EXPECT_FALSE(t.board.setBoardItemRelations("Nowhere"));
  EXPECT_FALSE(t.board.setChanceCards("Nowhere"));
  EXPECT_FALSE(t.board.setChestCards("Nowhere"));
  EXPECT_FALSE(t.board.setGameBreakEven("Nowhere"));
  // Squares3 does exist, as the load above shows, and this path would lead back to it. It is
  // refused all the same, so a name can't step out of the board folder.
  EXPECT_FALSE(t.board.setBoardItems("../BoardXML/Squares3"));
  EXPECT_EQ(snapshot(), before);
}

// One row of the table below. The readers share a signature, so a member function pointer lets one
// loop run them all.
struct Malformed {
  bool (Board::*reader)(const std::string&);
  const char* file;
  const char* reason;
};

TEST_F(BoardFilesTest, MalformedFileLeavesTheBoardUnchangedAndNamesTheFile) {
  const Malformed cases[] = {
      {&Board::setBoardItems, "NotXml", "not well-formed XML"},
      {&Board::setGameBreakEven, "NotXml", "not well-formed XML"},
      {&Board::setBoardItems, "SquareValueBeforeRecord",
       "value element Name before the first record"},
      {&Board::setBoardItems, "SquareBadNumber", "bad Price value \"12a\""},
      {&Board::setBoardItems, "SquareBadType", "bad Type value \"land\""},
      {&Board::setBoardItems, "SquareBadBuildingType", "bad BuildingType value \"CASTLE\""},
      {&Board::setBoardItems, "SquareShortColor", "bad Color value"},
      {&Board::setBoardItemRelations, "RelatedOutside",
       "RelatedItems position 3 outside the 3 squares"},
      {&Board::setBoardItemRelations, "RelatedBeforeOrder", "RelatedItems before any BoardOrder"},
      {&Board::setBoardItemRelations, "RelatedOrderOutside", "BoardOrder 40 outside the 3 squares"},
      {&Board::setBoardItemRelations, "RelatedBadNumber", "bad RelatedItems value \"2;0\""},
      {&Board::setChanceCards, "ChanceValueBeforeRecord",
       "value element IDChance before the first record"},
      {&Board::setChanceCards, "ChanceBadStatus", "bad StatusChance value \"+lots\""},
      {&Board::setChestCards, "ChestEmptyStatus", "bad StatusChest value \"\""},
      {&Board::setGameBreakEven, "BreakEvenBeforeRecord",
       "value element Hotel before the first record"},
      {&Board::setGameBreakEven, "BreakEvenCommaDecimal", "bad OneHouse value \"4,5\""},
  };
  // Every list is filled first, so that a reader that cleared or partly replaced its list before
  // failing would change the snapshot. The three squares are also what the "outside the 3 squares"
  // messages count.
  ASSERT_TRUE(t.board.setBoardItems("Squares3"));
  ASSERT_TRUE(t.board.setBoardItemRelations("Relations3"));
  ASSERT_TRUE(t.board.setChanceCards("Chance3"));
  ASSERT_TRUE(t.board.setChestCards("Chest2"));
  ASSERT_TRUE(t.board.setGameBreakEven("BreakEven2"));
  const std::string before = snapshot();
  for (const Malformed& c : cases) {
    // Cleared for each case, so that exactly one line per refused file can be required.
    t.log.clear();
    EXPECT_FALSE((t.board.*c.reader)(c.file)) << c.file;
    EXPECT_EQ(snapshot(), before) << c.file;
    ASSERT_EQ(t.log.lines().size(), 1u) << c.file;
    // rfind with position 0 returns 0 only if the line starts with the given text. The reason may
    // therefore be followed by further detail that isn't compared.
    EXPECT_EQ(t.log.lines().front().rfind(
                  std::string("board file BoardXML/") + c.file + ".xml: " + c.reason, 0),
              0u)
        << t.log.lines().front();
  }
}

// A number format with "," as the decimal mark for both the C and the C++ global locale.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The grouping string holds numbers, not digits: "\3" asks for groups of three, so 30250 would
  // be written as 30.250.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(BoardFilesTest, DecimalNumbersIgnoreTheLocale) {
  // The locale takes ownership of the facet, so there is no delete. As the new locale has no name,
  // it can't be relied on to change the C locale too; that is set separately below.
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  // Copied into a string, because a later setlocale call may overwrite the text behind the
  // returned pointer.
  std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
  for (const char* name : {"de_DE.UTF-8", "tr_TR.UTF-8", "fr_FR.UTF-8"}) {
    // setlocale returns null for a locale that isn't installed, so the first one present is used.
    // If none is, the test still runs under the C++ locale.
    if (std::setlocale(LC_NUMERIC, name)) break;
  }
  bool squares = t.board.setBoardItems("Squares3");
  bool factors = t.board.setGameBreakEven("BreakEven2");
  // Both locales are put back before the first ASSERT, since a failed ASSERT leaves the test at
  // once and later tests would run with commas. The C category comes last because setting a named
  // global locale also sets the C locale.
  std::locale::global(previous);
  std::setlocale(LC_NUMERIC, previousC.c_str());
  ASSERT_TRUE(squares);
  ASSERT_TRUE(factors);
  EXPECT_EQ(t.board.getBreakEvenList()[0].getOneLand(), 30.25);
  EXPECT_EQ(t.board.getBreakEvenList()[0].getTwoHouse(), 3.2);
  EXPECT_TRUE(t.board.getItem(2)->getColor()->equals(RGBCode(12.5f / 256, 0.25f, 0)));
}

}  // namespace
}  // namespace zk
