#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "sim/SimRunner.h"
#include "start/GameBoardCreator.h"

namespace zk::test {
namespace {

struct PathCase {
  int players;
  std::uint64_t seed;
  int bots = 0;
};

class PathsAgree : public ::testing::TestWithParam<PathCase> {};

// The simulator's driver plays through the rules' actions or by clicking the views, both
// from one policy: the same game either way, to the last line of its event log.
TEST_P(PathsAgree, DirectAndThroughTheViewsPlayTheSameGame) {
  SimOptions options;
  options.players = GetParam().players;
  options.bots = GetParam().bots;
  options.eventLog = true;
  options.checks = SimOptions::Checks::EveryStep;
  const GameResult direct = playGame(options, GetParam().seed);
  options.throughViews = true;
  const GameResult views = playGame(options, GetParam().seed);
  ASSERT_EQ(direct.failure, "");
  ASSERT_EQ(views.failure, "");
  EXPECT_TRUE(direct.finished);
  EXPECT_EQ(direct.winnerSeat, views.winnerSeat);
  EXPECT_EQ(direct.throws, views.throws);
  ASSERT_EQ(direct.events.size(), views.events.size());
  for (std::size_t i = 0; i < direct.events.size(); ++i) {
    ASSERT_EQ(direct.events[i], views.events[i]) << "line " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, PathsAgree,
    ::testing::Values(PathCase{2, 1}, PathCase{2, 5}, PathCase{2, 19}, PathCase{3, 2},
                      PathCase{3, 8}, PathCase{3, 23}, PathCase{4, 3}, PathCase{4, 42},
                      PathCase{4, 77},
                      // Computer players play through the window's
                      // computer turn as directly.
                      PathCase{2, 4, 1}, PathCase{3, 6, 2}, PathCase{4, 3, 3}, PathCase{4, 9, 3}),
    [](const ::testing::TestParamInfo<PathCase>& info) {
      return std::to_string(info.param.players) + "_players_seed_" +
             std::to_string(info.param.seed) +
             (info.param.bots ? "_" + std::to_string(info.param.bots) + "_computers" : "");
    });

// A game saved every few steps, mid-turn as often as not, and played on from the resumed
// file is the game never saved, to the last line.
TEST(SaveEvery, AResumedGameGoesOnAsTheGameNeverSaved) {
  for (std::uint64_t seed : {4u, 21u}) {
    SimOptions options;
    options.players = 4;
    options.eventLog = true;
    const GameResult plain = playGame(options, seed);
    options.saveEvery = 5;
    const GameResult saved = playGame(options, seed);
    ASSERT_EQ(saved.failure, "");
    EXPECT_TRUE(saved.finished);
    EXPECT_EQ(saved.events, plain.events) << "seed " << seed;
  }
}

// The relations of `copied` name the squares of `original`'s, each a square of `home`.
void expectSameRelations(const BoardItem& original, const BoardItem& copied, const Board& home) {
  ASSERT_EQ(original.getRelatedItems().has_value(), copied.getRelatedItems().has_value());
  if (!original.getRelatedItems()) return;
  const std::vector<BoardItem*>& x = *original.getRelatedItems();
  const std::vector<BoardItem*>& y = *copied.getRelatedItems();
  ASSERT_EQ(x.size(), y.size());
  for (std::size_t r = 0; r < x.size(); ++r) {
    EXPECT_EQ(x[r]->getBoardOrder(), y[r]->getBoardOrder());
    EXPECT_EQ(y[r]->getBoard(), &home) << "points into its own board";
  }
}

// A board read once with its decks recorded, copied for a game, is the board reading the
// files for that game gives: the same squares and relations, the same decks in the same
// order, after the same draws.
TEST(BoardCopy, DrawsAndDealsLikeReadingTheFiles) {
  for (int edition : {0, 1}) {
    Host host(Host::testOptions(std::filesystem::temp_directory_path().string()));
    Random recording(99);
    Board parsed(host.files, recording, host.log);
    parsed.setRecordDeckReading(true);
    ASSERT_TRUE(GameBoardCreator::readEdition(parsed, edition));
    for (std::uint64_t seed : {1u, 2u, 3u, 1234u}) {
      Random a(seed), b(seed);
      Board read(host.files, a, host.log);
      ASSERT_TRUE(GameBoardCreator::readEdition(read, edition));
      Board copy(host.files, b, host.log);
      parsed.copyTo(copy);
      EXPECT_EQ(a.draws(), b.draws());
      EXPECT_EQ(a.next32(), b.next32());
      ASSERT_EQ(read.getItems().size(), copy.getItems().size());
      for (std::size_t i = 0; i < read.getItems().size(); ++i) {
        const BoardItem& x = *read.getItems()[i];
        const BoardItem& y = *copy.getItems()[i];
        EXPECT_EQ(x.getName(), y.getName());
        EXPECT_EQ(x.getPrice(), y.getPrice());
        EXPECT_EQ(y.getBoard(), &copy);
        expectSameRelations(x, y, copy);
      }
      for (CardType type : {CardType::CHANCE, CardType::CHEST}) {
        const bool chance = type == CardType::CHANCE;
        const Board::Deck& x = chance ? read.getChances() : read.getChests();
        const Board::Deck& y = chance ? copy.getChances() : copy.getChests();
        ASSERT_EQ(x.size(), y.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
          EXPECT_TRUE(*x[i] == *y[i]) << "card " << i << " of seed " << seed;
          EXPECT_NE(x[i].get(), y[i].get());
        }
      }
    }
  }
}

// A finished game's board laid again from the recorded board is the board a fresh copy gives:
// every square back as read, the decks dealt anew with the same draws, the positions reset.
TEST(BoardCopy, ABoardLaidAgainIsAFreshCopy) {
  Host host(Host::testOptions(std::filesystem::temp_directory_path().string()));
  Random recording(5);
  Board parsed(host.files, recording, host.log);
  parsed.setRecordDeckReading(true);
  ASSERT_TRUE(GameBoardCreator::readEdition(parsed, 0));
  Random a(1), b(2);
  Board used(host.files, a, host.log);
  parsed.copyTo(used);
  // A game played on it: owners, buildings, a mortgage, cards drawn and kept.
  Player owner(PlayerType::USER, 1, "Ada", Color::RED, 100000);
  for (const auto& item : used.getItems()) {
    if (!item->isEstate()) continue;
    item->setOwner(&owner);
    if (item->getType() == ItemType::LAND) item->setBuildingType(BuildingType::TWOHOUSES);
  }
  used.getItem(39)->setIsMortgaged(true);
  for (int draw = 0; draw < 20; ++draw) used.getNextCard(ItemType::CHANCE);
  used.setLastChestNo(3);
  ASSERT_TRUE(used.getItem(1)->isAllOwner());

  a.reseed(2);
  ASSERT_TRUE(parsed.copyOnto(used));
  Board copy(host.files, b, host.log);
  parsed.copyTo(copy);
  EXPECT_EQ(a.draws(), b.draws());
  EXPECT_EQ(a.next32(), b.next32());
  ASSERT_EQ(used.getItems().size(), copy.getItems().size());
  for (std::size_t i = 0; i < copy.getItems().size(); ++i) {
    const BoardItem& x = *used.getItems()[i];
    const BoardItem& y = *copy.getItems()[i];
    EXPECT_EQ(x.getBoard(), &used);
    EXPECT_EQ(x.getOwner(), nullptr) << "square " << i;
    EXPECT_EQ(x.getBuildingType(), y.getBuildingType());
    EXPECT_EQ(x.getIsMortgaged(), y.getIsMortgaged());
    EXPECT_EQ(x.isAllOwner(), y.isAllOwner()) << "kept figures of the last game";
    EXPECT_EQ(x.getMaxGroupBuildingType(), BuildingType::NONE);
    expectSameRelations(y, x, used);
  }
  EXPECT_EQ(used.getLastChanceNo(), 0);
  EXPECT_EQ(used.getLastChestNo(), 0);
  for (CardType type : {CardType::CHANCE, CardType::CHEST}) {
    const bool chance = type == CardType::CHANCE;
    const Board::Deck& x = chance ? used.getChances() : used.getChests();
    const Board::Deck& y = chance ? copy.getChances() : copy.getChests();
    ASSERT_EQ(x.size(), y.size());
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_TRUE(*x[i] == *y[i]) << "card " << i;
  }

  Board other(host.files, b, host.log);
  EXPECT_FALSE(parsed.copyOnto(other)) << "only a copy is laid again";
  EXPECT_TRUE(other.getItems().empty());
}

}  // namespace
}  // namespace zk::test
