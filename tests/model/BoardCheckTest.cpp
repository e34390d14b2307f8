/*
 * Checks that senseless board data is refused with a message that leads to the fault. The shipped
 * files must pass BoardCheck::problems with no finding; then one piece of text at a time is
 * changed in a temporary copy, the board is loaded through its usual setters, and the first
 * problem must match word for word. The last test calls BoardFileReader::readCards directly to
 * show that the limit on deck size takes effect while reading, before the work of shuffling grows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../host/TestSupport.h"
#include "host/Files.h"
#include "host/Log.h"
#include "host/Random.h"
#include "model/Board.h"
#include "model/BoardCheck.h"
#include "model/BoardFileReader.h"

namespace zk {
namespace {

namespace fs = std::filesystem;

// Binary mode here and in writeText keeps line ends as they are on every platform, so the edit is
// the only difference from the shipped file.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The shipped world board copied into a temporary asset folder, one file changed, and read
// as a new game reads it.
struct EditedBoard {
  // The edit has to be on disk before the setters run, since they read the files. Only the first
  // occurrence of the text is replaced, which is why most cases below point at the first square
  // with that value. A text that isn't found throws, so a case can't go on with an unedited board
  // after the shipped files change. The setters' results are not asserted, because some edits make
  // a setter itself refuse its file.
  EditedBoard(const std::string& file, const std::string& from, const std::string& to) {
    fs::copy(fs::path(ZK_ASSET_DIR) / "BoardXML", fs::path(dir.path()) / "BoardXML");
    const fs::path path = fs::path(dir.path()) / "BoardXML" / (file + ".xml");
    std::string text = readText(path);
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error(from + " is not in " + file);
    writeText(path, text.replace(at, from.size(), to));
    board.setBoardItems("BoardItemWorld");
    board.setChanceCards("ChanceCards");
    board.setChestCards("ChestCards");
    board.setBoardItemRelations("RelatedBoardItem");
  }
  // Members are built in this order: files needs the path of dir, and board is given files, random
  // and log. Keep board last.
  test::TempDir dir;
  Files files{dir.path(), dir.path()};
  Random random{3};
  Log log;
  Board board{files, random, log};
};

TEST(BoardCheckTest, TheShippedBoardsMakeSense) {
  // Both boards share one relations file, so it must suit the groups of each. Relations are loaded
  // after the squares because they refer to squares by position.
  for (const auto& [squares, chances, chests] :
       {std::tuple{"BoardItemWorld", "ChanceCards", "ChestCards"},
        std::tuple{"BoardItemVasteria", "ChanceCardsVasteria", "ChestCardsVasteria"}}) {
    Files files(ZK_ASSET_DIR, ZK_ASSET_DIR);
    Random random(1);
    Log log;
    Board board(files, random, log);
    ASSERT_TRUE(board.setBoardItems(squares) && board.setChanceCards(chances) &&
                board.setChestCards(chests) && board.setBoardItemRelations("RelatedBoardItem"));
    EXPECT_THAT(BoardCheck::problems(board), ::testing::IsEmpty()) << squares;
  }
}

TEST(BoardCheckTest, EachSenselessBoardIsRefusedWithOneLineNamingFileAndSquareOrCard) {
  struct Case {
    std::string file;
    std::string from;
    std::string to;
    std::string line;  // the first problem reported
  };
  // One byte over the limit of 200. The expected message quotes only the first 40 bytes, so a long
  // name can't flood the line.
  const std::string longName(201, 'x');
  // The 49 cards go in right after the root's start tag, ahead of the shipped ones. They pass the
  // cap of 64 only together with at least 16 shipped cards, as 49 + 16 = 65.
  std::string moreCards = "<ChanceCards>";
  for (int i = 0; i < 49; ++i) {
    moreCards += "<Chance><IDChance>" + std::to_string(100 + i) +
                 "</IDChance><TypeChance>Tax</TypeChance><StatusChance>+0</StatusChance></Chance>";
  }
  // Each line is the first problem, not the only one: an edit may cause more. Emptying the list
  // that held 1, for example, is reported at square 1, since that square still names square 3
  // while square 3 no longer names it.
  const Case cases[] = {
      {"BoardItemWorld", "<BoardOrder>3<", "<BoardOrder>1<",
       "BoardXML/BoardItemWorld.xml: square 3 (board_world_3): BoardOrder is 1"},
      {"BoardItemWorld", "<BoardOrder>39<", "<BoardOrder>40<",
       "BoardXML/BoardItemWorld.xml: square 39 (board_world_39): BoardOrder is 40"},
      {"BoardItemWorld", "<LandRent>550<", "<LandRent>-550<",
       "BoardXML/BoardItemWorld.xml: square 1 (board_world_1): LandRent -550 is outside 1 to "
       "1000000"},
      {"BoardItemWorld", "<HotelRent>23500<", "<HotelRent>2147483647<",
       "BoardXML/BoardItemWorld.xml: square 1 (board_world_1): HotelRent 2147483647 is outside 1 "
       "to 1000000"},
      {"BoardItemWorld", "<BuildingCost>5000<", "<BuildingCost>2147483647<",
       "BoardXML/BoardItemWorld.xml: square 1 (board_world_1): BuildingCost 2147483647 is outside "
       "1 to 1000000"},
      {"BoardItemWorld", "<Price>7500<", "<Price>0<",
       "BoardXML/BoardItemWorld.xml: square 1 (board_world_1): Price 0 is outside 1 to 1000000"},
      {"BoardItemWorld", "<Mortgage>3750<", "<Mortgage>9000<",
       "BoardXML/BoardItemWorld.xml: square 1 (board_world_1): Mortgage 9000 is above Price 7500"},
      {"BoardItemWorld", "<FirstHouseRent>400<", "<FirstHouseRent>0<",
       "BoardXML/BoardItemWorld.xml: square 12 (board_world_12): FirstHouseRent 0 is outside 1 "
       "to 1000000"},
      {"BoardItemWorld", "<BuildingType>NONE<", "<BuildingType>HOTEL<",
       "BoardXML/BoardItemWorld.xml: square 1 (board_world_1): starts with BuildingType HOTEL"},
      {"BoardItemWorld", "<Name>board_world_1<", "<Name>" + longName + "<",
       "BoardXML/BoardItemWorld.xml: square 1 (" + longName.substr(0, 40) +
           "): Name is longer than 200 bytes"},
      {"RelatedBoardItem", "<RelatedItems>3<", "<RelatedItems>1<",
       "BoardXML/RelatedBoardItem.xml: square 1 (board_world_1): relates to itself"},
      {"RelatedBoardItem", "<RelatedItems>1<", "<RelatedItems><",
       "BoardXML/RelatedBoardItem.xml: square 1 (board_world_1): relates to square 3, which "
       "does not relate back"},
      {"RelatedBoardItem", "<RelatedItems>8,9<", "<RelatedItems>8,9,11<",
       "BoardXML/RelatedBoardItem.xml: square 6 (board_world_6): relates to square 11, which is "
       "not of its group and kind"},
      {"RelatedBoardItem", "<RelatedItems>8,9<", "<RelatedItems>8,8<",
       "BoardXML/RelatedBoardItem.xml: square 6 (board_world_6): relates to square 8 twice"},
      {"ChanceCards", ">+25000<", ">+2147483647<",
       "BoardXML/ChanceCards.xml: chance card 13: money 2147483647 is outside 0 to 1000000"},
      {"ChanceCards", "<ChanceCards>", moreCards,
       "board file BoardXML/ChanceCards.xml: more than 64 cards"},
      {"ChanceCards", ">=24<", ">=45<",
       "BoardXML/ChanceCards.xml: chance card 2: move 45 is outside 0 to 39"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + ": " + c.to.substr(0, 60));
    EditedBoard edited(c.file, c.from, c.to);
    const std::vector<std::string> problems = BoardCheck::problems(edited.board);
    // Must be an ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front(), c.line);
    // Checked for every problem, not just the first, so that each one stays a single line when it
    // is logged.
    for (const std::string& line : problems) EXPECT_EQ(line.find('\n'), std::string::npos);
  }
}

std::string chanceFile(int cards) {
  std::string xml = "<ChanceCards>";
  for (int i = 0; i < cards; ++i) {
    xml += "<Chance><IDChance>" + std::to_string(i) +
           "</IDChance><TypeChance>Money</TypeChance><StatusChance>+10</StatusChance></Chance>";
  }
  return xml + "</ChanceCards>";
}

TEST(BoardCheckTest, ADeckPastTheCapIsRefusedBeforeItIsShuffled) {
  // 64 cards are the largest deck accepted and 65 the smallest refused; the huge file shows that
  // the cost of refusing doesn't grow with the number of cards.
  for (const auto& [xml, accepted] :
       {std::pair{chanceFile(64), true}, std::pair{chanceFile(65), false},
        // The bare form, so that 64,000 cards stay under the file size limit.
        std::pair{"<C>" +
                      [] {
                        std::string many;
                        for (int i = 0; i < 64000; ++i) many += "<Chance/>";
                        return many;
                      }() +
                      "</C>",
                  false}}) {
    Files files("", "");
    Random random(5);
    Log log;
    Board board(files, random, log);
    Board::Deck deck;
    // An empty string means the cards were accepted; otherwise it holds the reason for the
    // refusal.
    const std::string why = BoardFileReader::readCards(xml, CardType::CHANCE, board, deck);
    EXPECT_EQ(why.empty(), accepted) << why;
    if (accepted) continue;
    EXPECT_THAT(why, ::testing::StartsWith("more than"));
    EXPECT_LE(deck.size(), BoardFileReader::kMaxDeck);
    // Refused before the shuffles: at most the draws of shuffling a full deck a few
    // times per card.
    EXPECT_LT(random.draws(), 64u * 64u * 16u);
  }
}

}  // namespace
}  // namespace zk
