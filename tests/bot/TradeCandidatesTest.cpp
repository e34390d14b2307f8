#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "BotBoard.h"

namespace zk {
namespace {

// The squares a computer player asks for are the other owners' land that would complete a
// group of its own: on random ownerships of both shipped boards, the list holds exactly the
// squares whose ownership type for the player says so, in board order.
TEST(TradeCandidates, AreTheOtherOwnersLandThatCompletesAGroup) {
  for (const std::string squares : {"BoardItemWorld", "BoardItemVasteria"}) {
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
      test::BotBoard t(3, 150000, squares);
      ASSERT_TRUE(t.loaded);
      for (const auto& item : t.board.getItems()) {
        if (!item->isEstate()) continue;
        const unsigned seat = rng() % 4;
        item->setOwner(seat == 3 ? nullptr : &t.p(static_cast<int>(seat)));
      }
      for (int seat = 0; seat < 3; ++seat) {
        SCOPED_TRACE(squares + " round " + std::to_string(round) + " seat " + std::to_string(seat));
        const Player& player = t.p(seat);
        std::vector<BoardItem*> want;
        for (const auto& item : t.board.getItems()) {
          if (item->getType() == ItemType::LAND && item->getOwner() &&
              item->getOwner() != &player &&
              t.logic.statistics.getItemType4Owner(*item, player) == 2) {
            want.push_back(item.get());
          }
        }
        std::vector<BoardItem*> got;
        t.logic.trade.getSwapItems4Group(player, 2, got);
        EXPECT_EQ(got, want);
      }
    }
  }
}

// An offer pays only with the player's own squares, also when the planner asked about the same
// owner before a square of the player's changed hands.
TEST(TradeOffer, PaysOnlyWithSquaresThePlayerStillOwns) {
  std::mt19937 rng(11);
  int checked = 0;
  for (int round = 0; round < 60; ++round) {
    test::BotBoard t(3, 150000, "BoardItemWorld");
    ASSERT_TRUE(t.loaded);
    for (const auto& item : t.board.getItems()) {
      if (!item->isEstate()) continue;
      const unsigned seat = rng() % 4;
      item->setOwner(seat == 3 ? nullptr : &t.p(static_cast<int>(seat)));
    }
    Player& player = t.p(0);
    const std::optional<Swap> first = t.logic.trade.offerSwapItem(player);
    if (!first || first->getOfferItems().empty()) continue;
    BoardItem* sold = first->getOfferItems().front();
    sold->setOwner(&t.p(2) == first->getSwapItemOwner() ? &t.p(1) : &t.p(2));
    const std::optional<Swap> again =
        t.logic.trade.getSwap4Item(player, *first->getSwapItem(), {first->getSwapItem()});
    ++checked;
    if (!again) continue;
    for (const BoardItem* offered : again->getOfferItems()) {
      SCOPED_TRACE("round " + std::to_string(round));
      EXPECT_EQ(offered->getOwner(), &player);
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace zk
