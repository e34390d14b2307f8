/*
 * Loads the saved game into a temporary game and board to learn what it holds, then words that as
 * one line. read returns early when there is no save or loading reports a problem, leaving the
 * later fields at their defaults; summary is empty in both cases.
 */
#include "ui/SavedGameInfo.h"

#include <sys/stat.h>

#include <ctime>

#include "host/Files.h"
#include "host/Localization.h"
#include "host/Log.h"
#include "host/Random.h"
#include "model/Board.h"
#include "save/BackupManager.h"
#include "start/GamePrefs.h"

namespace zk {

namespace {

std::string modified(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return "";
  std::tm local{};
  if (!localtime_r(&status.st_mtime, &local)) return "";
  char text[32];
  // strftime returns 0 when the text does not fit, and the buffer then holds nothing usable, so
  // the time counts as unknown.
  return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) ? text : "";
}

}  // namespace

SavedGameInfo SavedGameInfo::read(const Files& files) {
  SavedGameInfo info;
  const BackupManager backup(files);
  info.exists = backup.hasSavedGame();
  if (!info.exists) return info;
  // A board of its own, so that reading draws nothing from the game's random source.
  Log log;
  Random random;
  Board board(files, random, log);
  Game game;
  ResumePoint point;
  info.problem = backup.readFromFile(game, board, point);
  if (!info.problem.empty()) return info;
  info.edition = game.BOARD_TYPE;
  info.players = game.PLAYER_COUNT;
  info.throws = point.state.throws;
  info.written = modified(backup.path());
  return info;
}

std::string SavedGameInfo::summary(const Localization& localization) const {
  if (!playable()) return "";
  const std::string board(
      GamePrefs::boardType[static_cast<std::size_t>(edition) % GamePrefs::boardType.size()]);
  std::string text = Localization::compose(
      localization.textOr("main_load_info", "%1$s · %2$s · %3$s"),
      {localization.textOr(board, board), std::to_string(players), std::to_string(throws)});
  if (!written.empty()) text += " · " + written;
  return text;
}

}  // namespace zk
