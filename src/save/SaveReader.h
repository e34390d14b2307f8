#pragma once
#include <cstddef>
#include <string>

#include "save/SavedGame.h"

namespace zk {

// Reads a saved-game text once into a SavedGame and checks every value, count and
// cross-reference before anything is built; refuses the whole text otherwise.
class SaveReader {
 public:
  // Far above any real game (a few tens of kilobytes).
  static constexpr std::size_t kMaxBytes = 1u << 20;

  // "" when the text was read into `saved`, otherwise why not.
  static std::string read(const std::string& xml, SavedGame& saved);
};

}  // namespace zk
