#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/Files.h"
#include "host/Log.h"
#include "host/Random.h"
#include "model/Board.h"

// The shipped decks, read for a new game and drawn from, give the sequences recorded in
// tests/data/model/deck-draws.txt. A change to the card reader or the shuffle that moves a
// single card shows up here.

namespace zk {
namespace {

constexpr const char* kDeckFiles[] = {"ChanceCards", "ChestCards", "ChanceCardsVasteria",
                                      "ChestCardsVasteria"};
constexpr int kSeeds = 12;
constexpr int kDraws = 40;

// "<file> <seed>: <card numbers in draw order> | draws <random draws made>"
std::string drawLine(const std::string& file, int seed) {
  Files files(ZK_TEST_DATA "/model/no-data", ZK_ASSET_DIR);
  Random random(static_cast<std::uint64_t>(seed));
  Log log;
  Board board(files, random, log);
  const bool chance = file.rfind("Chance", 0) == 0;
  const bool read = chance ? board.setChanceCards(file) : board.setChestCards(file);
  std::ostringstream out;
  out << file << " " << seed << ":";
  if (!read) return out.str() + " unreadable";
  for (int i = 0; i < kDraws; ++i) {
    const auto card = board.getNextCard(chance ? ItemType::CHANCE : ItemType::CHEST);
    out << " " << (card ? card->getChangeNo() : -1);
  }
  out << " | draws " << random.draws();
  return out.str();
}

TEST(ShippedDeckOrderTest, NewGameDecksDrawAsRecorded) {
  std::ifstream in(ZK_TEST_DATA "/model/deck-draws.txt");
  ASSERT_TRUE(in) << "no recorded draws";
  std::vector<std::string> recorded;
  for (std::string line; std::getline(in, line);) recorded.push_back(line);
  std::vector<std::string> now;
  for (const char* file : kDeckFiles) {
    for (int seed = 1; seed <= kSeeds; ++seed) now.push_back(drawLine(file, seed));
  }
  ASSERT_EQ(now.size(), recorded.size());
  for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], recorded[i]);
}

}  // namespace
}  // namespace zk
