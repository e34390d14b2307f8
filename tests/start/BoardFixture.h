#pragma once
#include <filesystem>
#include <set>
#include <string>

namespace zk::test {

// Writes a playable 40-square board into a fresh temporary asset folder: squares whose
// positions are in `estates` are LAND squares of one group, every other square a PARK.
// Parts can be left out to make the board unplayable.
struct BoardFixture {
  explicit BoardFixture(const std::set<int>& estates);
  ~BoardFixture();
  void writeSquares(const std::set<int>& estates) const;
  void writeRelations(const std::set<int>& estates) const;
  void writeDeck(const std::string& file, const std::string& record, int cards) const;
  void remove(const std::string& file) const;

  std::filesystem::path assets;
};

}  // namespace zk::test
