#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "bot/BotLogic.h"
#include "host/Files.h"
#include "host/Log.h"
#include "host/Random.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "start/Game.h"

namespace zk::test {

// A shipped board in a game of `players` seats (seat 0 a person, the others computer
// players), nothing owned, everyone at the start square with `budget`, and its BotLogic.
struct BotBoard {
  explicit BotBoard(int players = 4, int budget = 150000,
                    const std::string& squares = "BoardItemWorld") {
    board.setGameType("loadGame");
    loaded = board.setBoardItems(squares) && board.setBoardItemRelations("RelatedBoardItem") &&
             board.setGameBreakEven("ItemBreakEven");
    game.board = &board;
    for (int seat = 0; seat < players; ++seat) {
      game.players.push_back(std::make_unique<Player>(
          seat == 0 ? PlayerType::USER : PlayerType::BOT, seat + 1, "P" + std::to_string(seat + 1),
          static_cast<Color>(seat), budget));
    }
    game.PLAYER_COUNT = players;
  }

  Player& p(int seat) { return *game.players[static_cast<std::size_t>(seat)]; }
  BoardItem& sq(int order) { return *board.getItem(order); }
  // Gives squares to a seat, with a building level and mortgage mark.
  BotBoard& own(std::initializer_list<int> orders, int seat,
                BuildingType level = BuildingType::NONE, bool mortgaged = false) {
    for (int order : orders) {
      sq(order).setOwner(&p(seat));
      sq(order).setBuildingType(level);
      sq(order).setIsMortgaged(mortgaged);
    }
    return *this;
  }

  Files files{std::filesystem::temp_directory_path().string(), ZK_ASSET_DIR};
  Random random{4242};
  Log log;
  Board board{files, random, log};
  Game game;
  BotLogic logic{game};
  bool loaded = false;
};

// How the player stands on each square: its ownership counts by type and group, and the
// type of every square, one line each after a line break.
inline void writeOwnershipTypes(std::ostream& out, const BoardStatistics& stats,
                                const Player& player) {
  out << "\nstatus:";
  for (const auto& [type, count] : stats.getLandStatus4Player(player))
    out << ' ' << type << '=' << count;
  for (const auto& [code, type] : stats.getLandStatusWCode4Player(player))
    out << ' ' << code << ':' << type;
  out << "\ntypes:";
  for (const auto& item : stats.board().getItems())
    out << ' ' << stats.getItemType4Owner(*item, player);
}

}  // namespace zk::test
