// Every board definition reader on any bytes: none may crash, a rejected file must leave the
// board as it was, and whatever is accepted must be safe to play with (draws, rents, group
// and break-even queries).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ScratchFolder.h"
#include "host/Files.h"
#include "host/Log.h"
#include "host/Random.h"
#include "model/Board.h"
#include "model/Player.h"

namespace {

namespace fs = std::filesystem;

fs::path assetDir;

void write(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) std::abort();
}

// A complete board for the relation reader to point into: ten groups of four squares.
void addBaseSquares(zk::Board& board) {
  // Integer division puts four neighbours in a group: square 13 gets order 13, group G3 and cost
  // 1300. Square 0 costs 0, so a building price of zero is exercised too.
  for (int i = 0; i < 40; ++i) {
    auto item = std::make_unique<zk::BoardItem>(&board);
    item->setBoardOrder(i);
    item->setType(zk::ItemType::LAND);
    item->setGroupCode("G" + std::to_string(i / 4));
    item->setBuildingCost(100 * i);
    item->setHotelRent(5000);
    board.addItem(std::move(item));
  }
}

// Runs at process exit, where an exception would end in terminate, hence the overload that reports
// through an error code.
void removeAssets() {
  std::error_code ec;
  fs::remove_all(assetDir, ec);
}

// One fresh board for each reader, so nothing an earlier reader left can hide or cause a failure
// in the next. The board is built from the three members above it, so they must stay declared
// first.
struct Play {
  zk::Files files{assetDir.string(), assetDir.string()};
  zk::Random random{7};
  zk::Log log;
  zk::Board board{files, random, log};
};

// Takes each square through buying, rent, building, demolition, mortgage and redemption in that
// order, each call meeting the state the last one left. Results are ignored: only a crash or a
// square tied to the wrong board counts as a failure.
void exerciseSquares(zk::Board& board) {
  zk::Player owner(zk::PlayerType::BOT, 1, "a", zk::Color::RED, 0);
  zk::Player visitor(zk::PlayerType::USER, 2, "b", zk::Color::BLUE, 0);
  for (const auto& item : board.getItems()) {
    if (item->getBoard() != &board) std::abort();
    if (item->getRelatedItems()) {
      for (const zk::BoardItem* related : *item->getRelatedItems()) {
        if (related == nullptr || related->getBoard() != &board) std::abort();
      }
    }
    item->buyItem(owner);
    int rent = 0;
    item->rentItem(visitor, 5, 5, rent);
    item->improveItemBuilding4Bot(3);
    item->destroyItemBuilding(" ");
    item->mortgageItem4Bot(owner);
    item->removeMortgageItem(owner);
    board.getBuildCostRate(item->getGroupCode(), zk::BuildingType::HOTEL);
    board.getBuildCostRate(item->getGroupCode(), zk::BuildingType::ONEHOUSE);
  }
  owner.getPlayerEstatePrice(board);
}

}  // namespace

// The fuzzer calls this once before any input, so the folder exists by the time the first
// definition is written.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  assetDir = zk::fuzz::scratchFolder("board");
  fs::create_directories(assetDir / "BoardXML");
  std::atexit(removeAssets);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  write(assetDir / "BoardXML" / "Fuzz.xml", std::string(reinterpret_cast<const char*>(data), size));

  Play squares;
  // A refusal must leave no squares and exactly one line in the log, neither silence nor a flood.
  if (squares.board.setBoardItems("Fuzz")) {
    exerciseSquares(squares.board);
  } else if (!squares.board.getItems().empty() || squares.log.lines().size() != 1) {
    std::abort();
  }

  Play relations;
  addBaseSquares(relations.board);
  if (relations.board.setBoardItemRelations("Fuzz")) {
    exerciseSquares(relations.board);
  } else {
    // Refusal is all or nothing: one square that kept its relations means the reader changed the
    // board before it had checked the whole file.
    for (const auto& item : relations.board.getItems()) {
      if (item->getRelatedItems()) std::abort();
    }
  }

  for (const char* gameType : {"newGame", "loadGame"}) {
    Play cards;
    cards.board.setGameType(gameType);
    bool chance = cards.board.setChanceCards("Fuzz");
    // The chest reader is the chance reader with other names: read once, for a new game.
    const bool newGame = std::string(gameType) == "newGame";
    bool chest = newGame && cards.board.setChestCards("Fuzz");
    // A refused deck must be empty. For "loadGame" the chest is not read at all, so its deck must
    // be empty as well.
    if ((!chance && !cards.board.getChances().empty()) ||
        (!chest && !cards.board.getChests().empty())) {
      std::abort();
    }
    // Gives -2 to 4 depending on the input's length: 0 bytes start at -2, 13 bytes at 4. Drawing
    // thus begins before the deck as well as inside it.
    cards.board.setLastChanceNo(static_cast<int>(size % 7) - 2);
    // Thirty draws run past the end of any shorter deck, and a refused deck is drawn from while
    // empty.
    for (int draw = 0; draw < 30; ++draw) {
      cards.board.getNextCard(zk::ItemType::CHANCE);
      cards.board.getNextCard(zk::ItemType::CHEST);
    }
  }

  Play breakEven;
  // Groups are queried by the codes the file itself supplied, so odd codes reach the lookups too.
  if (breakEven.board.setGameBreakEven("Fuzz")) {
    for (const zk::BreakEven& record : breakEven.board.getBreakEvenList()) {
      breakEven.board.getMinBuildingCountByBreakEven(record.getGroupCode());
      breakEven.board.getAvgBreakEvenFactor(record.getGroupCode());
      breakEven.board.getBreakEvenFactor(record.getGroupCode(), zk::RentalType::HOTEL);
    }
  } else if (!breakEven.board.getBreakEvenList().empty()) {
    std::abort();
  }
  return 0;
}
