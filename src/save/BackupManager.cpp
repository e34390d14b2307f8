/*
 * Saves the running game to one file and rebuilds a game from it. Saving collects the kept cards'
 * texts, lets returnGame produce the text and writes it; loading checks the file size, reads the
 * text, parses it into a SavedGame and hands that to GameRestorer. Failures travel as reason
 * strings, empty on success.
 */
#include "save/BackupManager.h"

#include <filesystem>

#include "dealing/GameRules.h"
#include "host/Files.h"
#include "save/SaveReader.h"
#include "save/SaveWriter.h"

namespace zk {

bool BackupManager::hasSavedGame() const {
  return files_.exists(kFileName);
}

std::string BackupManager::path() const {
  return (std::filesystem::path(files_.dataDir()) / kFileName).string();
}

KeptTexts BackupManager::keptTexts(const CardRules& cards) {
  KeptTexts kept;
  // The layout is fixed: deck number first, then 0 for jail and 1 for Rorodad.
  // GameRestorer::resume reads the slots back in the same order.
  for (int deck = 0; deck < 2; ++deck) {
    kept[deck][0] = cards.keptText(static_cast<CardType>(deck), ActionType::JAIL);
    kept[deck][1] = cards.keptText(static_cast<CardType>(deck), ActionType::RORODAD);
  }
  return kept;
}

std::string BackupManager::returnGame(const Game& game, const TurnState& state,
                                      const KeptTexts& kept) {
  // The empty text makes writeToFile answer with its message before it touches the file.
  if (!game.board || game.players.empty() || state.step == Step::Loading || state.gameOver() ||
      state.winner >= 0) {
    return "";
  }
  return SaveWriter::write(game, state, kept);
}

std::string BackupManager::writeToFile(const GameRules& rules, const std::string&) const {
  const std::string text = returnGame(rules.game(), rules.state(), keptTexts(rules.turn.cards));
  if (text.empty()) return "There is no game in progress to save.";
  if (!files_.write(kFileName, text)) {
    return "The game could not be saved to " + path() + "; the previous saved game is kept.";
  }
  return "";
}

std::string BackupManager::readText(const std::string& text, Game& game, Board& board,
                                    ResumePoint& point) {
  SavedGame saved;
  std::string error = SaveReader::read(text, saved);
  if (error.empty()) error = GameRestorer::build(std::move(saved), game, board, point);
  return error;
}

std::string BackupManager::readFromFile(Game& game, Board& board, ResumePoint& point) const {
  const std::string reason = [&]() -> std::string {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path(), ec);
    if (ec) return "it cannot be opened";
    // Tested before the read, so an oversized file is not loaded into memory first.
    // SaveReader::read tests again, because readText also takes texts that come from no file.
    if (size > SaveReader::kMaxBytes) {
      return "it is " + std::to_string(size) + " bytes long, far more than a saved game";
    }
    std::optional<std::string> text = files_.read(kFileName);
    if (!text) return "it cannot be read";
    return readText(*text, game, board, point);
  }();
  if (reason.empty()) return "";
  return "The saved game " + path() + " cannot be resumed: " + reason + ".";
}

bool BackupManager::deleteFile() const {
  return files_.remove(kFileName);
}

}  // namespace zk
