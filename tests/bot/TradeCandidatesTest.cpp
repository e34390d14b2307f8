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

// The list follows a regrouping after it was first asked: a square whose first related square
// now lies in another group (6), one in a group that became a two-square group (11), one related
// to a square of another board (13), and one whose relations are gone (16). Each of the first
// three becomes a square another player wants; the two-square group's 11 for both others, as
// its one opponent's and one free square count as a two-square group's half.
TEST(TradeCandidates, FollowTheRelationsAfterARegrouping) {
  test::BotBoard t(3);
  ASSERT_TRUE(t.loaded);
  test::BotBoard other(3);
  ASSERT_TRUE(other.loaded);
  t.own({1, 3, 39}, 0).own({6, 8, 9, 11, 13}, 1).own({16, 18, 19}, 2);
  const auto expectAllTypeTwo = [&t](const char* when) {
    for (int seat = 0; seat < 3; ++seat) {
      SCOPED_TRACE(std::string(when) + " seat " + std::to_string(seat));
      const Player& player = t.p(seat);
      std::vector<BoardItem*> want;
      for (const auto& item : t.board.getItems()) {
        if (item->getType() == ItemType::LAND && item->getOwner() && item->getOwner() != &player &&
            t.logic.statistics.getItemType4Owner(*item, player) == 2) {
          want.push_back(item.get());
        }
      }
      std::vector<BoardItem*> got;
      t.logic.trade.getSwapItems4Group(player, 2, got);
      EXPECT_EQ(got, want);
    }
  };
  expectAllTypeTwo("before");
  t.sq(6).setRelatedItems(std::vector<BoardItem*>{&t.sq(1), &t.sq(3)});
  t.sq(11).setGroupCode("8");
  other.sq(14).setOwner(&t.p(2));
  t.sq(13).setRelatedItems(std::vector<BoardItem*>{&other.sq(14)});
  t.sq(16).setRelatedItems(std::nullopt);
  expectAllTypeTwo("after");
  std::vector<BoardItem*> got;
  t.logic.trade.getSwapItems4Group(t.p(0), 2, got);
  EXPECT_EQ(got, (std::vector<BoardItem*>{&t.sq(6), &t.sq(11)}));
  t.logic.trade.getSwapItems4Group(t.p(2), 2, got);
  EXPECT_EQ(got, (std::vector<BoardItem*>{&t.sq(11), &t.sq(13)}));
}

// The walk an offer makes is kept for the throws after it, and handed to the kept candidates:
// through buys, trades and bankruptcies, each seat's candidates and offer match those of a
// planner that has kept nothing, asked twice in each state.
TEST(TradeCandidates, KeptWalksFollowBuysTradesAndBankruptcies) {
  test::BotBoard t(3, 150000, "BoardItemWorld");
  ASSERT_TRUE(t.loaded);
  std::vector<BoardItem*> estates;
  for (const auto& item : t.board.getItems()) {
    if (item->isEstate()) estates.push_back(item.get());
  }
  std::mt19937 rng(23);
  const auto any = [&rng, &estates]() -> BoardItem& { return *estates[rng() % estates.size()]; };
  int found = 0;
  for (int step = 0; step < 300; ++step) {
    switch (rng() % 8) {
      case 0: {
        // A trade: two squares change hands between their owners.
        BoardItem& a = any();
        BoardItem& b = any();
        Player* owner = a.getOwner();
        a.setOwner(b.getOwner());
        b.setOwner(owner);
        break;
      }
      case 1: {
        // A bankruptcy: a seat's squares go to the bank or to its creditor.
        Player& bankrupt = t.p(static_cast<int>(rng() % 3));
        Player* creditor = rng() % 2 == 0 ? nullptr : &t.p(static_cast<int>(rng() % 3));
        for (BoardItem* item : estates) {
          if (item->getOwner() == &bankrupt) item->setOwner(creditor);
        }
        break;
      }
      default:
        // A buy.
        any().setOwner(&t.p(static_cast<int>(rng() % 3)));
    }
    BotLogic fresh(t.game);
    for (int seat = 0; seat < 3; ++seat) {
      SCOPED_TRACE("step " + std::to_string(step) + " seat " + std::to_string(seat));
      Player& player = t.p(seat);
      const std::optional<Swap> want = fresh.trade.offerSwapItem(player);
      for (int ask = 0; ask < 2; ++ask) {
        const std::optional<Swap> got = t.logic.trade.offerSwapItem(player);
        ASSERT_EQ(got.has_value(), want.has_value());
        if (got) {
          EXPECT_EQ(got->getSwapItem(), want->getSwapItem());
        }
      }
      EXPECT_EQ(t.logic.trade.getSwapItems4Group(player, "BreakEven"),
                fresh.trade.getSwapItems4Group(player, "BreakEven"));
      if (!fresh.trade.getSwapItems4Group(player, "BreakEven").empty()) ++found;
    }
  }
  // The run reaches states with candidates, not only empty walks.
  EXPECT_GT(found, 50);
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
