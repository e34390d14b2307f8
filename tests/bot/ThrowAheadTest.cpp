#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "BotBoard.h"
#include "host/Random.h"

// The walks of the squares a throw reaches read bits of the square table and figures of the
// player's holdings kept with ownership. Through a seeded run of buys, trades, buildings,
// mortgages, bankruptcies, moves and resets they answer as plain walks of the squares.

namespace zk {
namespace {

constexpr double rate(int dice) {
  return (6 - (dice > 6 ? dice - 6 : 6 - dice)) / 36.0;
}

// What getSumRent answers and leaves behind, walked square by square.
struct Reach {
  double sum = 0;
  double prob = 0;
  int unowned = 0;
  std::array<std::int64_t, 13> seen{};
  int maxRent = 0;
};

Reach plainReach(const Board& board, const Player& player, const BoardStatistics& stats) {
  Reach r;
  const int position = player.getBoardLocation();
  for (int d = 2; d <= 12; ++d) {
    const BoardItem* item = board.getItem(position + d);
    if (!item) continue;
    const bool land = item->getType() == ItemType::LAND;
    const Player* owner = item->getOwner();
    if (land && !owner) ++r.unowned;
    const bool pays = land && owner && owner != &player && !item->getIsMortgaged();
    r.sum += pays ? item->getLevelRent() : 0;
    r.prob += pays ? rate(d) : 0.0;
    if (pays && item->getBuildingType() != BuildingType::NONE)
      ++r.seen[static_cast<std::size_t>(d)];
  }
  for (int d = 2; d <= 12; ++d) {
    const BoardItem* item = board.getItem(position + d);
    const bool met = stats.diceSeen(d) + r.seen[static_cast<std::size_t>(d)] != 0;
    if (item && met && item->getBuildingType() != BuildingType::NONE)
      r.maxRent = std::max(r.maxRent, item->getLevelRent());
  }
  return r;
}

// The rents a tour of the board pays: every owned square not the player's and not mortgaged.
double plainTourRent(const Board& board, const Player* player) {
  double sum = 0;
  for (const auto& item : board.getItems()) {
    const Player* owner = item->getOwner();
    if (owner && owner != player && !item->getIsMortgaged()) sum += item->getLevelRent();
  }
  return sum;
}

double plainAverageRent(const Board& board, const Player& player) {
  double sum = 0;
  for (int i = 2; i <= 12; ++i) {
    const BoardItem* item = board.getItem(player.getBoardLocation() + i);
    const bool asks = item && item->getOwner() && item->getOwner() != &player;
    sum += rate(i - 1) * (asks ? item->getItemRent(3, 3) : 0);
  }
  return sum;
}

// Each group's landing weight from the opponents' squares, and the distances met, as text.
std::string plainExposure(const Game& game, const BoardStatistics& stats, const Player& player) {
  std::vector<std::pair<std::string, double>> weights;
  std::ostringstream out;
  out.precision(17);
  out << "dice:";
  for (const auto& other : game.players) {
    if (other.get() == &player || other->isBankrupt()) continue;
    const int position = other->getBoardLocation();
    for (const BoardItem* square : stats.getLands(player)) {
      const int d = BoardStatistics::distanceTo(position, *square);
      if (d == 0) continue;
      out << ' ' << d;
      const BoardItem* landed = game.board->getItem(position + d);
      if (!landed) continue;
      auto at = std::find_if(weights.begin(), weights.end(), [landed](const auto& entry) {
        return entry.first == landed->getGroupCode();
      });
      if (at == weights.end()) at = weights.insert(at, {landed->getGroupCode(), 0.0});
      at->second += BoardStatistics::getLandingWeight(d);
    }
  }
  out << "\nweights:";
  for (const auto& [code, weight] : weights) out << ' ' << code << '=' << weight;
  return out.str();
}

std::string exposure(BoardStatistics& stats, const Player& player) {
  const BoardStatistics::GroupWeights& weights = stats.groupExposure(player);
  std::ostringstream out;
  out.precision(17);
  out << "dice:";
  for (int d : stats.otherPlayerDiceList) out << ' ' << d;
  out << "\nweights:";
  for (const auto& [code, weight] : weights) out << ' ' << *code << '=' << weight;
  return out.str();
}

TEST(ThrowAhead, AnswersAsPlainWalksThroughASeededRun) {
  test::BotBoard t(4, 150000);
  ASSERT_TRUE(t.loaded);
  std::vector<BoardItem*> estates;
  for (const auto& item : t.board.getItems()) {
    if (item->isEstate()) estates.push_back(item.get());
  }
  Random draws(20261224);
  const auto any = [&draws, &estates] {
    return estates[static_cast<std::size_t>(draws.range(0, static_cast<int>(estates.size())))];
  };
  BoardStatistics& stats = t.logic.statistics;
  int paid = 0;
  int exposed = 0;
  for (int step = 0; step < 600; ++step) {
    BoardItem& square = *any();
    Player& player = t.p(draws.range(0, 4));
    switch (draws.range(0, 9)) {
      case 0:
        square.setOwner(draws.range(0, 4) == 0 ? nullptr : &player);
        break;
      case 1:
        if (square.getOwner()) square.setOwner(nullptr);
        square.buyItem(player);
        // Mostly with the rest of its group, so that complete groups come within reach.
        if (square.getRelatedItems() && draws.range(0, 3) != 0) {
          for (BoardItem* related : *square.getRelatedItems()) {
            if (related) related->setOwner(&player);
          }
        }
        break;
      case 2: {
        // A trade: two squares change hands.
        BoardItem& other = *any();
        Player* owner = square.getOwner();
        square.setOwner(other.getOwner());
        other.setOwner(owner);
        break;
      }
      case 3:
        if (square.getType() == ItemType::LAND) square.improveItemBuilding4Bot(draws.range(1, 4));
        break;
      case 4:
        if (square.getType() == ItemType::LAND) square.destroyItemBuilding4Bot(1);
        break;
      case 5:
        if (square.getOwner()) square.mortgageItem4Bot(*square.getOwner());
        break;
      case 6:
        if (square.getOwner()) square.removeMortgageItem(*square.getOwner());
        break;
      case 7: {
        // A bankruptcy: the player's squares go back to the bank.
        player.setBankrupt(!player.isBankrupt());
        for (BoardItem* estate : estates) {
          if (estate->getOwner() == &player) estate->setOwner(nullptr);
        }
        break;
      }
      default:
        if (draws.range(0, 10) == 0) stats.reset();
        break;
    }
    for (int seat = 0; seat < 4; ++seat) t.p(seat).setBoardLocation(draws.range(0, 40));
    EXPECT_EQ(stats.getSumRentByOneTour(nullptr), plainTourRent(t.board, nullptr))
        << "step " << step;
    for (int seat = 0; seat < 4; ++seat) {
      const Player& p = t.p(seat);
      const std::string where = "step " + std::to_string(step) + ", seat " + std::to_string(seat);
      EXPECT_EQ(stats.getAvgRent4Dice(p), plainAverageRent(t.board, p)) << where;
      EXPECT_EQ(stats.getSumRentByOneTour(&p), plainTourRent(t.board, &p)) << where;
      const Reach expected = plainReach(t.board, p, stats);
      const int unownedBefore = stats.noOwnerLandCount;
      std::array<std::int64_t, 13> seenBefore{};
      for (int d = 0; d <= 12; ++d) seenBefore[static_cast<std::size_t>(d)] = stats.diceSeen(d);
      int maxRent = -1;
      EXPECT_EQ(stats.getSumRent(p, maxRent), expected.sum) << where;
      EXPECT_EQ(maxRent, expected.maxRent) << where;
      EXPECT_EQ(stats.calculateMaxRent(p), expected.maxRent) << where;
      EXPECT_EQ(stats.myProb, expected.prob) << where;
      EXPECT_EQ(stats.noOwnerLandCount - unownedBefore, expected.unowned) << where;
      for (int d = 0; d <= 12; ++d) {
        EXPECT_EQ(stats.diceSeen(d) - seenBefore[static_cast<std::size_t>(d)],
                  expected.seen[static_cast<std::size_t>(d)])
            << where << ", distance " << d;
      }
      EXPECT_EQ(exposure(stats, p), plainExposure(t.game, stats, p)) << where;
      paid += expected.sum > 0 ? 1 : 0;
      exposed += stats.otherPlayerDiceList.empty() ? 0 : 1;
    }
  }
  // The run puts rents and complete groups within reach often.
  EXPECT_GT(paid, 200);
  EXPECT_GT(exposed, 50);
}

// Past 40 squares the table's place bits no longer hold every square: the rents of a tour
// are still those of every square, through buys, mortgages, buildings and a bankruptcy.
TEST(ThrowAhead, TourRentCountsSquaresPastTheFortieth) {
  test::BotBoard t(2, 150000);
  ASSERT_TRUE(t.loaded);
  std::vector<BoardItem*> extra;
  for (int i = 0; i < 3; ++i) {
    auto item = std::make_unique<BoardItem>(&t.board);
    item->setType(ItemType::LAND);
    item->setGroupCode("X");
    item->setBoardOrder(static_cast<int>(t.board.getItems().size()));
    item->setLandRent(1000 * (i + 1));
    item->setFirstHouseRent(5000 * (i + 1));
    extra.push_back(t.board.addItem(std::move(item)));
  }
  ASSERT_GT(t.board.getItems().size(), 40U);
  BoardStatistics& stats = t.logic.statistics;
  Player& one = t.p(0);
  Player& two = t.p(1);
  auto same = [&](const std::string& when) {
    for (const Player* player : std::array<const Player*, 3>{&one, &two, nullptr})
      EXPECT_EQ(stats.getSumRentByOneTour(player), plainTourRent(t.board, player)) << when;
  };
  t.own({1, 3}, 0).own({6, 8, 9}, 1);
  extra[0]->setOwner(&two);
  extra[1]->setOwner(&one);
  same("bought");
  EXPECT_GT(stats.getSumRentByOneTour(&one), 0);
  extra[0]->setIsMortgaged(true);
  t.sq(6).setIsMortgaged(true);
  same("mortgaged");
  extra[2]->setOwner(&two);
  extra[2]->setBuildingType(BuildingType::ONEHOUSE);
  same("built");
  for (BoardItem* square : extra) square->setOwner(nullptr);
  t.sq(6).setOwner(nullptr);
  same("bankrupt");
}

// Bit d of the distances ahead is the square at location + d as the table finds it, from
// every location a player may stand on and from those outside the board.
TEST(ThrowAhead, BitsAheadAreTheSquaresTheTableFinds) {
  test::BotBoard t(2);
  ASSERT_TRUE(t.loaded);
  t.own({1, 3, 39}, 1).own({5, 6, 37}, 0);
  const SquareTable& table = t.board.squareTable();
  for (int location = -20; location < 100; ++location) {
    std::uint64_t expected = 0;
    for (int d = 2; d <= 12; ++d) {
      if (table.at(location + d).owner) expected |= std::uint64_t{1} << d;
    }
    EXPECT_EQ(SquareTable::ahead(table.placeBits().owned, location), expected) << location;
  }
}

// The distance of a throw onto a square: straight ahead, round the end of the board, or none,
// for orders and positions on the board and off it.
TEST(ThrowAhead, DistancesOfAThrowOntoASquare) {
  struct Case {
    int position;
    int order;
    int distance;
  };
  const Case cases[] = {{0, 2, 2},   {0, 1, 0},    {0, 12, 12}, {0, 13, 0},  {35, 1, 6},
                        {38, 0, 2},  {39, 11, 12}, {39, 12, 0}, {30, 40, 0}, {-5, 3, 8},
                        {30, -1, 0}, {70, 39, 9},  {10, 10, 0}, {28, 39, 11}};
  for (const Case& c : cases) {
    EXPECT_EQ(BoardStatistics::distanceTo(c.position, c.order), c.distance)
        << c.position << " to " << c.order;
  }
}

}  // namespace
}  // namespace zk
