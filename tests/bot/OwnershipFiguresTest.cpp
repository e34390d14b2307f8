#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BotBoard.h"
#include "host/Random.h"

namespace zk {
namespace {

void list(std::ostringstream& out, const char* name, const std::vector<BoardItem*>& squares) {
  out << name << ':';
  for (const BoardItem* item : squares) out << ' ' << item->getBoardOrder();
  out << '\n';
}

// The figures of one player that are kept by ownership alone, beside some that are not, as
// text.
std::string describe(const BotLogic& logic, const Player& player) {
  const BoardStatistics& stats = logic.statistics;
  std::ostringstream out;
  list(out, "landItems", stats.getLandItem4Player(player));
  list(out, "lands", stats.getLands(player));
  list(out, "notInGroup", stats.getNotInGroup(player));
  out << "groups:";
  for (const std::string& code : stats.getOwnerGroup4Player(player)) out << ' ' << code;
  out << "\ncounts: " << stats.getCountLandItem4Player(player) << ' '
      << stats.getCountLandGrup4Player(player) << ' ' << stats.getAVMCount(player) << ' '
      << stats.getLandNotOwner();
  test::writeOwnershipTypes(out, stats, player);
  for (const char* code : {"1", "3", "8"}) {
    out << "\ngroup " << code << ':';
    if (const auto& group = stats.groupItems(code)) {
      for (const BoardItem* item : *group) out << ' ' << item->getBoardOrder();
    }
  }
  out << '\n';
  list(out, "byPrice", logic.trade.getSwapItems4Group(player, "Price"));
  list(out, "byBreakEven", logic.trade.getSwapItems4Group(player, "BreakEven"));
  out << "homes:";
  for (const auto& [code, count] : stats.getHomeCounts(player)) out << ' ' << code << '=' << count;
  out << "\nmoney: " << stats.getMortgagePrice(player) << ' '
      << stats.getMortgagePriceNotInGroup(player) << ' '
      << stats.getMortgagePriceNotInGroupAVM(player) << ' '
      << stats.getPossibleBuildingCost4Player(player) << ' ' << stats.getSumRentByOneTour(&player);
  return out.str();
}

// The ownership counter moves with every change of who owns what, of a square's kind and of
// the groups, and stays through buildings, mortgages and prices; the board's version moves
// with each of them.
TEST(OwnershipVersion, MovesWithOwnersKindsAndGroupsOnly) {
  test::BotBoard t(3);
  ASSERT_TRUE(t.loaded);
  t.own({1, 3}, 1).own({5}, 2);
  struct Change {
    const char* what;
    std::function<void(test::BotBoard&)> apply;
    bool owners;
  };
  const std::vector<Change> changes = {
      {"a buy", [](test::BotBoard& b) { b.sq(6).buyItem(b.p(2)); }, true},
      {"an owner set", [](test::BotBoard& b) { b.sq(3).setOwner(&b.p(2)); }, true},
      {"an estate released", [](test::BotBoard& b) { b.sq(5).setOwner(nullptr); }, true},
      {"a kind set", [](test::BotBoard& b) { b.sq(6).setType(ItemType::AVM); }, true},
      {"a group code set", [](test::BotBoard& b) { b.sq(6).setGroupCode("4"); }, true},
      {"related squares set",
       [](test::BotBoard& b) { b.sq(1).setRelatedItems(std::vector<BoardItem*>{}); }, true},
      {"a related square added", [](test::BotBoard& b) { b.sq(1).addRelatedItem(&b.sq(3)); }, true},
      {"houses built", [](test::BotBoard& b) { b.sq(1).improveItemBuilding4Bot(2); }, false},
      {"a house sold", [](test::BotBoard& b) { b.sq(1).destroyItemBuilding4Bot(1); }, false},
      {"a level set", [](test::BotBoard& b) { b.sq(3).setBuildingType(BuildingType::HOTEL); },
       false},
      {"a mortgage", [](test::BotBoard& b) { b.sq(6).mortgageItem4Bot(b.p(2)); }, false},
      {"a redemption", [](test::BotBoard& b) { b.sq(6).removeMortgageItem(b.p(2)); }, false},
      {"a mortgage mark set", [](test::BotBoard& b) { b.sq(3).setIsMortgaged(true); }, false},
      {"a price set", [](test::BotBoard& b) { b.sq(3).setPrice(1); }, false},
      {"a rent set", [](test::BotBoard& b) { b.sq(3).setHotelRent(1); }, false},
  };
  for (const Change& change : changes) {
    const std::uint64_t version = t.board.stateVersion();
    const std::uint64_t owners = t.board.ownershipVersion();
    change.apply(t);
    EXPECT_NE(t.board.stateVersion(), version) << change.what;
    EXPECT_EQ(t.board.ownershipVersion() != owners, change.owners) << change.what;
  }
}

// A computer player asked at every step of a seeded run, where owners, groups, buildings and
// mortgages change by every path, answers as one made afresh for that board: figures kept
// across builds and mortgages are never stale after a change of ownership.
TEST(OwnershipFigures, KeptAcrossBuildsAndMortgagesAsFreshOnes) {
  test::BotBoard t(4, 150000);
  ASSERT_TRUE(t.loaded);
  std::vector<BoardItem*> estates;
  std::vector<BoardItem*> lands;
  for (const auto& item : t.board.getItems()) {
    const ItemType type = item->getType();
    if (type == ItemType::LAND) lands.push_back(item.get());
    if (type == ItemType::LAND || type == ItemType::AVM || type == ItemType::BRIDGE)
      estates.push_back(item.get());
  }
  ASSERT_FALSE(lands.empty());
  Random draws(20261224);
  const auto any = [&draws](const std::vector<BoardItem*>& squares) {
    return squares[static_cast<std::size_t>(draws.range(0, static_cast<int>(squares.size())))];
  };
  int ownerSteps = 0;
  int keptSteps = 0;
  for (int step = 0; step < 500; ++step) {
    const std::uint64_t owners = t.board.ownershipVersion();
    BoardItem& square = *any(estates);
    Player& player = t.p(draws.range(0, 4));
    switch (draws.range(0, 7)) {
      case 0:
        square.setOwner(draws.range(0, 3) == 0 ? nullptr : &player);
        break;
      case 1:
        if (square.getOwner()) square.setOwner(nullptr);
        square.buyItem(player);
        break;
      case 2: {
        // The related squares in another order: the ownership types read them in order.
        BoardItem& land = *any(lands);
        if (auto related = land.getRelatedItems()) {
          std::reverse(related->begin(), related->end());
          land.setRelatedItems(related);
        }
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
      default:
        if (square.getOwner()) square.removeMortgageItem(*square.getOwner());
        break;
    }
    (t.board.ownershipVersion() != owners ? ownerSteps : keptSteps)++;
    const BotLogic fresh(t.game);
    for (int seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(describe(t.logic, t.p(seat)), describe(fresh, t.p(seat)))
          << "step " << step << ", seat " << seat;
      // The price, summed before the map of what each square raises is asked, is its sum.
      int sum = 0;
      for (const auto& entry : fresh.statistics.getMortgageAll(t.p(seat))) sum += entry.second;
      EXPECT_EQ(fresh.statistics.getMortgagePrice(t.p(seat)), sum)
          << "step " << step << ", seat " << seat;
    }
  }
  // Both kinds of step occur often: kept figures are tested against both.
  EXPECT_GT(ownerSteps, 100);
  EXPECT_GT(keptSteps, 100);
}

}  // namespace
}  // namespace zk
