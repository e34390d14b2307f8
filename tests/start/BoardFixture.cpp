/*
 * Builds a small game board on disk as XML text, so that a test can load it, or damage it first
 * and see it refused. Construction makes a randomly numbered folder and fills it with the squares,
 * their relations, two card decks and an empty break-even list; destruction deletes the folder.
 * Each write method replaces its whole file, so a second call with other arguments makes that file
 * disagree with the rest. Such changes must come before the game loads the folder.
 */
#include "BoardFixture.h"

#include <fstream>
#include <random>

namespace zk::test {

namespace {

// Replaces earlier content. The temporary stream closes at the end of the statement, so the text
// is written out before a test goes on. The folder must exist, as a stream creates none.
void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

BoardFixture::BoardFixture(const std::set<int>& estates) {
  assets = std::filesystem::temp_directory_path() /
           ("zk-board-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(assets / "BoardXML");
  writeSquares(estates);
  writeRelations(estates);
  writeDeck("ChanceCards", "Chance", 3);
  writeDeck("ChestCards", "Chest", 3);
  writeFile(assets / "BoardXML/ItemBreakEven.xml", "<ItemBreakEvens></ItemBreakEvens>");
}

BoardFixture::~BoardFixture() {
  std::filesystem::remove_all(assets);
}

void BoardFixture::writeSquares(const std::set<int>& estates) const {
  std::string xml = "<BoardItems>";
  for (int i = 0; i < 40; ++i) {
    // Position 0 stays START even when listed, though it then still gets group 1 and the rents.
    bool estate = estates.count(i) > 0;
    xml += "<BoardItem><BoardOrder>" + std::to_string(i) + "</BoardOrder><Type>" +
           (i == 0   ? "START"
            : estate ? "LAND"
                     : "PARK") +
           "</Type><GroupCode>" + (estate ? "1" : "0") + "</GroupCode><Name>square " +
           std::to_string(i) +
           "</Name><Price>1000</Price><Mortgage>500</Mortgage><BuildingCost>500</BuildingCost>" +
           (estate ? "<LandRent>50</LandRent><FirstHouseRent>200</FirstHouseRent>"
                     "<TwoHouseRent>600</TwoHouseRent><ThreeHouseRent>1400</ThreeHouseRent>"
                     "<FourHouseRent>1700</FourHouseRent><HotelRent>2000</HotelRent>"
                   : "") +
           "</BoardItem>";
  }
  writeFile(assets / "BoardXML/BoardItemWorld.xml", xml + "</BoardItems>");
}

// For {3, 17, 28}, square 3 gets "17,28"; a lone estate gets an empty list.
void BoardFixture::writeRelations(const std::set<int>& estates) const {
  std::string xml = "<RelatedBoardItems><RelatedBoardItem>";
  for (int i : estates) {
    std::string others;
    for (int j : estates) {
      if (j != i) others += (others.empty() ? "" : ",") + std::to_string(j);
    }
    xml += "<BoardOrder>" + std::to_string(i) + "</BoardOrder><RelatedItems>" + others +
           "</RelatedItems>";
  }
  writeFile(assets / "BoardXML/RelatedBoardItem.xml",
            xml + "</RelatedBoardItem></RelatedBoardItems>");
}

// IDs count from 1. With `cards` 0 the file exists but holds no card, which differs from a removed
// file.
void BoardFixture::writeDeck(const std::string& file, const std::string& record, int cards) const {
  std::string xml = "<Cards>";
  for (int i = 0; i < cards; ++i) {
    xml += "<" + record + "><ID" + record + ">" + std::to_string(i + 1) + "</ID" + record +
           "><Value" + record + ">text</Value" + record + "><Type" + record + ">Money</Type" +
           record + "><Status" + record + ">+100</Status" + record + "></" + record + ">";
  }
  writeFile(assets / ("BoardXML/" + file + ".xml"), xml + "</Cards>");
}

void BoardFixture::remove(const std::string& file) const {
  std::filesystem::remove(assets / ("BoardXML/" + file + ".xml"));
}

}  // namespace zk::test
