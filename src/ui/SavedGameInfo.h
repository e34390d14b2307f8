#pragma once
#include <cstdint>
#include <string>

namespace zk {

class Files;
class Localization;

// What the main menu tells of the saved game: whether there is one, whether it can be
// played, and which game it is.
struct SavedGameInfo {
  bool exists = false;
  // Why the file cannot be played; "" when it can.
  std::string problem;
  int edition = 0;
  int players = 0;
  std::uint64_t throws = 0;
  // When it was written, local time, "YYYY-MM-DD HH:MM"; "" when unknown.
  std::string written;

  bool playable() const { return exists && problem.empty(); }
  // Reads and checks the whole file, as resuming it would, without touching it.
  static SavedGameInfo read(const Files& files);
  // "World board · 4 players · 37 throws · 2025-03-01 18:40" in the current language.
  std::string summary(const Localization& localization) const;
};

}  // namespace zk
