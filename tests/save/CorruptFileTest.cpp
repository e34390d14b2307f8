// A saved game that cannot be trusted is refused whole, with a message that says why, and
// nothing is built from it.
#include <gtest/gtest.h>

#include <fstream>

#include "HeadlessGame.h"

namespace zk::test {

namespace {

// The first <element> of the good file given another value.
struct Corruption {
  const char* what;
  const char* element;
  const char* value;
  const char* message;  // part of the refusal
};

const std::string& goodText() {
  static const std::string text = [] {
    TempDir dir;
    HeadlessGame table(dir.path(), 31);
    for (int i = 0; i < 40; ++i) table.step();
    return table.save();
  }();
  return text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) return "";
  return text.replace(at, from.size(), to);
}

std::string corrupted(const Corruption& c) {
  std::string text = goodText();
  const std::string open = std::string("<") + c.element + ">";
  const auto begin = text.find(open);
  if (begin == std::string::npos) return "";
  const auto end = text.find("</", begin);
  return text.replace(begin + open.size(), end - begin - open.size(), c.value);
}

void expectRefused(const std::string& text, const std::string& message) {
  TempDir dir;
  Host host(Host::testOptions(dir.path()));
  Board board(host.files, host.random, host.log);
  Game game;
  ResumePoint point;
  const std::string error = BackupManager::readText(text, game, board, point);
  EXPECT_NE(error.find(message), std::string::npos) << "refusal: \"" << error << "\"";
  EXPECT_TRUE(board.getItems().empty());
  EXPECT_TRUE(board.getChances().empty());
  EXPECT_TRUE(game.players.empty());
}

}  // namespace

TEST(CorruptFile, EachKindIsRefusedWithItsReason) {
  const Corruption cases[] = {
      {"active player past the players", "ActivePlayer", "9", "ActivePlayer"},
      {"too many players", "PlayerCount", "7", "PlayerCount"},
      {"player number out of place", "PlayerNo", "2", "PlayerNo"},
      {"location off the board", "BoardLocation", "40", "BoardLocation"},
      {"budget not a number", "Budget", "lots", "Budget"},
      {"budget beyond an int", "Budget", "99999999999", "Budget"},
      {"owner who does not exist", "Owner", "5", "Owner"},
      {"owner of no estate", "Owner", "1", "no estate"},
      {"unknown square type", "Type", "CASTLE", "Type"},
      {"unknown building level", "BuildingType", "TOWER", "BuildingType"},
      {"square out of order", "BoardOrder", "2", "BoardOrder"},
      {"edition index", "BoardType", "7", "BoardType"},
      {"pawn style index", "PawnType", "-1", "PawnType"},
      {"draw position past the deck", "LastChanceNo", "60", "draw position"},
      {"unknown card type", "TypeChance", "X", "TypeChance"},
      {"unreadable card status", "StatusChest", "=x", "StatusChest"},
      {"setting neither true nor false", "StartWithYou", "maybe", "StartWithYou"},
      {"unknown player kind", "TypeName", "ROBOT", "TypeName"},
      {"jail waits beyond the rule", "MoveWaitCount", "9", "MoveWaitCount"},
      {"a decided game", "TurnWinner", "1", "decided"},
      {"unknown step", "TurnStep", "Dancing", "TurnStep"},
      {"dice beyond a face", "TurnDice1", "6", "TurnDice1"},
      {"bidder who does not exist", "AuctionBidders", "0,6", "AuctionBidders"},
      {"a bid without its bidder", "AuctionBids", "5000:", "bid"},
  };
  for (const Corruption& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = corrupted(c);
    ASSERT_FALSE(text.empty()) << "the good file lacks " << c.element;
    expectRefused(text, c.message);
  }
}

TEST(CorruptFile, BrokenStructureIsRefused) {
  const std::string& good = goodText();
  const auto lastSquare = good.find("<BoardItem><BoardOrder>39");
  std::string shortBoard = good;
  shortBoard.erase(lastSquare, shortBoard.find("</BoardItem>", lastSquare) + 12 - lastSquare);
  const auto firstPlayer = good.find("<Player>");
  std::string fewerPlayers = good;
  fewerPlayers.erase(firstPlayer, fewerPlayers.find("</Player>") + 9 - firstPlayer);
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  } cases[] = {
      {"a square too few", shortBoard, "39 squares"},
      {"a player too few", fewerPlayers, "players instead"},
      {"wrong root",
       replaced(replaced(good, "<ZelkaroXML>", "<Other>"), "</ZelkaroXML>", "</Other>"), "root"},
      {"entity declaration",
       replaced(good, "<ZelkaroXML>", "<!DOCTYPE z [<!ENTITY a \"aaaa\">]><ZelkaroXML>"),
       "document type"},
      {"bytes before the document", "PK\x03\x04" + good, "not well-formed"},
      {"bytes after the document", good + "PK\x03\x04", "not well-formed"},
      {"no game values", replaced(replaced(good, "<Game>", "<Gone>"), "</Game>", "</Gone>"),
       "game values"},
      {"two turns",
       replaced(good, "</ZelkaroXML>",
                good.substr(good.find("<Turn>"), good.find("</Turn>") + 7 - good.find("<Turn>")) +
                    "</ZelkaroXML>"),
       "more than one Turn"},
      {"empty", "", "not well-formed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectRefused(c.text, c.message);
  }
}

TEST(CorruptFile, TruncatedAnywhereIsRefused) {
  const std::string& text = goodText();
  for (std::size_t cut = 0; cut + 16 < text.size(); cut += text.size() / 23) {
    SCOPED_TRACE(cut);
    expectRefused(text.substr(0, cut), "");
  }
}

TEST(CorruptFile, AHugeFileIsRefusedBeforeItIsRead) {
  TempDir dir;
  Host host(Host::testOptions(dir.path()));
  {
    std::ofstream out(dir / BackupManager::kFileName, std::ios::binary);
    out << goodText().substr(0, 200);
    out << std::string(3u << 20, ' ');
  }
  BackupManager backup(host.files);
  Board board(host.files, host.random, host.log);
  Game game;
  ResumePoint point;
  const std::string error = backup.readFromFile(game, board, point);
  EXPECT_NE(error.find("bytes long"), std::string::npos) << error;
  EXPECT_NE(error.find(backup.path()), std::string::npos) << "the message names the file";
  EXPECT_TRUE(board.getItems().empty());
  EXPECT_TRUE(backup.hasSavedGame()) << "a refused file stays for the player to send";
}

TEST(CorruptFile, OwnersAndTurnsOfBankruptPlayersAreRefused) {
  std::string text = goodText();
  // Seat 2 goes bankrupt but keeps an estate.
  auto player = text.find("<PlayerNo>2</PlayerNo>");
  auto flag = text.find("<PlayerBankrupt>False", player);
  text.replace(flag, 21, "<PlayerBankrupt>True");
  auto owner = text.find("<Owner>0</Owner>");
  while (text.compare(text.rfind("<Type>", owner) + 6, 4, "LAND") != 0) {
    owner = text.find("<Owner>0</Owner>", owner + 1);
  }
  text.replace(owner, 16, "<Owner>2</Owner>");
  expectRefused(text, "bankrupt");
}

}  // namespace zk::test
