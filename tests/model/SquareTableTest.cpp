#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SquareTableCheck.h"
#include "host/Files.h"
#include "host/Log.h"
#include "host/Random.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "model/SquareTable.h"

// The board's table of the squares' play state is brought up to date only for the squares
// marked changed: after every kind of change it must read as one worked out afresh.

namespace zk {
namespace {

using test::misread;

struct ShippedBoard {
  ShippedBoard() {
    loaded = board.setBoardItems("BoardItemWorld") &&
             board.setBoardItemRelations("RelatedBoardItem") &&
             board.setGameBreakEven("ItemBreakEven");
    for (int seat = 0; seat < 3; ++seat) {
      players.push_back(std::make_unique<Player>(PlayerType::BOT, seat + 1,
                                                 "P" + std::to_string(seat + 1),
                                                 static_cast<Color>(seat), 1000000));
    }
  }
  BoardItem& sq(int order) { return *board.getItem(order); }
  Player& p(int seat) { return *players[static_cast<std::size_t>(seat)]; }

  Files files{std::filesystem::temp_directory_path().string(), ZK_ASSET_DIR};
  Random random{4242};
  Log log;
  Board board{files, random, log};
  std::vector<std::unique_ptr<Player>> players;
  bool loaded = false;
};

using Step = std::function<void(ShippedBoard&)>;

void ownGroup(ShippedBoard& t) {
  for (int order : {6, 8, 9}) t.sq(order).buyItem(t.p(0));
}

// The board as it stands before the change (read once), and the change. 6, 8 and 9 are a group
// of three lands on the shipped board; 5, 15, 25 and 35 the stations, 12 and 28 the bridges.
struct Change {
  const char* name;
  Step before;
  Step change;
};

const Change kChanges[] = {
    {"buy", [](ShippedBoard&) {}, [](ShippedBoard& t) { t.sq(6).buyItem(t.p(0)); }},
    {"auction sale", [](ShippedBoard&) {}, [](ShippedBoard& t) { t.sq(6).buyItem(t.p(1), 10); }},
    {"last of a group bought",
     [](ShippedBoard& t) {
       for (int order : {6, 8}) t.sq(order).buyItem(t.p(0));
     },
     [](ShippedBoard& t) { t.sq(9).buyItem(t.p(0)); }},
    {"build", ownGroup, [](ShippedBoard& t) { t.sq(8).improveItemBuilding4Bot(3); }},
    {"build one", ownGroup, [](ShippedBoard& t) { t.sq(8).improveItemBuilding(); }},
    {"sell",
     [](ShippedBoard& t) {
       ownGroup(t);
       t.sq(9).improveItemBuilding4Bot(5);
     },
     [](ShippedBoard& t) { t.sq(9).destroyItemBuilding4Bot(2); }},
    {"mortgage", ownGroup, [](ShippedBoard& t) { t.sq(6).mortgageItem(t.p(0)); }},
    {"redeem",
     [](ShippedBoard& t) {
       ownGroup(t);
       t.sq(6).mortgageItem4Bot(t.p(0));
     },
     [](ShippedBoard& t) { t.sq(6).removeMortgageItem(t.p(0)); }},
    {"trade completes a group",
     [](ShippedBoard& t) {
       for (int order : {6, 8}) t.sq(order).buyItem(t.p(0));
       t.sq(9).buyItem(t.p(1));
     },
     [](ShippedBoard& t) { t.sq(9).setOwner(&t.p(0)); }},
    {"trade splits a group", ownGroup, [](ShippedBoard& t) { t.sq(8).setOwner(&t.p(2)); }},
    {"bankruptcy release",
     [](ShippedBoard& t) {
       ownGroup(t);
       for (int order : {5, 15, 12}) t.sq(order).buyItem(t.p(0));
     },
     [](ShippedBoard& t) {
       for (int order : {5, 6, 8, 9, 15, 12}) t.sq(order).setOwner(nullptr);
     }},
    {"second station and bridge",
     [](ShippedBoard& t) {
       for (int order : {5, 12}) t.sq(order).buyItem(t.p(2));
     },
     [](ShippedBoard& t) {
       for (int order : {15, 28}) t.sq(order).buyItem(t.p(2));
     }},
    {"regrouped",
     [](ShippedBoard& t) {
       for (int order : {6, 8}) t.sq(order).buyItem(t.p(0));
     },
     [](ShippedBoard& t) {
       t.sq(9).setGroupCode("other");
       t.sq(9).setRelatedItems(std::vector<BoardItem*>{});
       t.sq(6).setRelatedItems(std::vector<BoardItem*>{&t.sq(8)});
       t.sq(8).setRelatedItems(std::vector<BoardItem*>{&t.sq(6)});
     }},
    {"kind changed", ownGroup, [](ShippedBoard& t) { t.sq(6).setType(ItemType::TAX); }},
    {"rents changed", ownGroup,
     [](ShippedBoard& t) {
       t.sq(6).setLandRent(777);
       t.sq(8).setBuildingType(BuildingType::TWOHOUSES);
       t.sq(8).setSecondHouseRent(4321);
     }},
    {"one-way relation",
     [](ShippedBoard& t) {
       t.sq(1).setRelatedItems(std::vector<BoardItem*>{&t.sq(6)});
       t.sq(1).buyItem(t.p(1));
       t.sq(6).buyItem(t.p(0));
     },
     [](ShippedBoard& t) { t.sq(6).setOwner(&t.p(1)); }},
};

void PrintTo(const Change& change, std::ostream* out) {
  *out << change.name;
}

class SquareTableChanges : public ::testing::TestWithParam<Change> {};

TEST_P(SquareTableChanges, ReadAsAFreshTable) {
  ShippedBoard t;
  ASSERT_TRUE(t.loaded);
  ASSERT_EQ(t.sq(6).getGroupCode(), t.sq(9).getGroupCode()) << "the cases' group";
  GetParam().before(t);
  ASSERT_EQ(misread(t.board), "");
  GetParam().change(t);
  EXPECT_EQ(misread(t.board), "");
}

INSTANTIATE_TEST_SUITE_P(Model, SquareTableChanges, ::testing::ValuesIn(kChanges),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// A board laid again for a new game (and one copied for the first time) reads the copied
// squares, not what was played on it before.
TEST(SquareTable, ACopyForANewGameReadsTheCopiedSquares) {
  ShippedBoard source;
  ASSERT_TRUE(source.loaded);
  ShippedBoard played;
  Board copy(played.files, played.random, played.log);
  source.board.copyTo(copy);
  ASSERT_EQ(misread(copy), "");
  for (int order : {6, 8, 9}) copy.getItem(order)->buyItem(played.p(0));
  copy.getItem(9)->improveItemBuilding4Bot(4);
  ASSERT_EQ(copy.squareTable().entries()[9].level(), BuildingType::FOURHOUSES);
  ASSERT_TRUE(source.board.copyOnto(copy));
  EXPECT_EQ(misread(copy), "");
  EXPECT_EQ(copy.squareTable().entries()[9].owner, nullptr);
}

// A copy takes the table of the board it copies: it reads as worked out afresh whatever that
// board holds, and it follows the copy's own changes after.
TEST(SquareTable, ACopyOfAPlayedBoardReadsAsAFreshTable) {
  ShippedBoard source;
  ASSERT_TRUE(source.loaded);
  ownGroup(source);
  source.sq(9).improveItemBuilding4Bot(2);
  source.sq(5).buyItem(source.p(1));
  source.sq(15).buyItem(source.p(1));
  source.sq(15).mortgageItem(source.p(1));
  source.sq(12).buyItem(source.p(2));
  ASSERT_EQ(misread(source.board), "");
  // A change the source's table has not read yet.
  source.sq(8).improveItemBuilding4Bot(1);
  ShippedBoard played;
  Board copy(played.files, played.random, played.log);
  source.board.copyTo(copy);
  EXPECT_EQ(misread(copy), "") << "first copy";
  copy.getItem(8)->setOwner(nullptr);
  copy.getItem(28)->buyItem(played.p(0));
  EXPECT_EQ(misread(copy), "") << "changes after the copy";
  source.sq(9).destroyItemBuilding4Bot(2);
  ASSERT_TRUE(source.board.copyOnto(copy));
  EXPECT_EQ(misread(copy), "") << "laid again";
  EXPECT_EQ(copy.squareTable().entries()[9].level(), BuildingType::NONE);
  EXPECT_EQ(copy.squareTable().entries()[8].level(), BuildingType::ONEHOUSE);
  copy.getItem(6)->mortgageItem4Bot(source.p(0));
  EXPECT_EQ(misread(copy), "") << "a change after laying again";
}

// A seeded run of many changes of every kind a game makes, the table read after each.
TEST(SquareTable, FollowsALongRunOfChanges) {
  ShippedBoard t;
  ASSERT_TRUE(t.loaded);
  std::vector<BoardItem*> estates;
  for (const auto& item : t.board.getItems()) {
    if (item->isEstate()) estates.push_back(item.get());
  }
  Random draws(20261224);
  for (int step = 0; step < 2000; ++step) {
    BoardItem& square =
        *estates[static_cast<std::size_t>(draws.range(0, static_cast<int>(estates.size())))];
    Player& player = t.p(draws.range(0, 3));
    switch (draws.range(0, 7)) {
      case 0:
        square.buyItem(player);
        break;
      case 1:
        square.improveItemBuilding4Bot(draws.range(1, 3));
        break;
      case 2:
        square.destroyItemBuilding4Bot(draws.range(1, 3));
        break;
      case 3:
        square.mortgageItem(player);
        break;
      case 4:
        square.removeMortgageItem(player);
        break;
      case 5:
        if (square.getOwner()) square.setOwner(&player);
        break;
      default:
        if (square.getBuildingCount() == 0 && !square.getIsMortgaged()) square.setOwner(nullptr);
        break;
    }
    // Reads between the changes too, so that the marks since the last read are what counts.
    if (step % 3 != 0) {
      ASSERT_EQ(misread(t.board), "") << "step " << step;
    }
  }
}

}  // namespace
}  // namespace zk
