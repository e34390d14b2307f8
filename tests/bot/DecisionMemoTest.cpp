#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BotBoard.h"
#include "host/Random.h"
#include "model/Swap.h"

namespace zk {
namespace {

std::string describe(const std::optional<Swap>& swap) {
  if (!swap) return "no offer";
  std::string text = "square " + std::to_string(swap->getSwapItem()->getBoardOrder()) + " of P" +
                     std::to_string(swap->getSwapItemOwner()->getPlayerNo()) + " valued " +
                     std::to_string(swap->getItemSwapPrice()) + ", money " +
                     std::to_string(swap->getSwapMoney()) +
                     (swap->getIsUsedRorodadCard() ? ", card" : "") + ", squares";
  for (const BoardItem* item : swap->getOfferItems())
    text += " " + std::to_string(item->getBoardOrder());
  return text;
}

// The computer player keeps lists, figures and buffers between decisions, and works some
// figures out only when a rule reads them. Over a seeded run of boards (owners, buildings,
// mortgages, budgets and cards changing between the questions), the one kept for the whole
// game answers every trade, auction and buy question as one made afresh for that board.
TEST(DecisionMemo, ALongLivedComputerAnswersAsAFreshOne) {
  test::BotBoard t(4, 150000);
  ASSERT_TRUE(t.loaded);
  std::vector<BoardItem*> estates;
  for (const auto& item : t.board.getItems()) {
    const ItemType type = item->getType();
    if (type == ItemType::LAND || type == ItemType::AVM || type == ItemType::BRIDGE)
      estates.push_back(item.get());
  }
  ASSERT_FALSE(estates.empty());
  Random draws(20261224);
  const auto pick = [&draws](int count) { return draws.range(0, count); };
  int offers = 0;
  for (int step = 0; step < 400; ++step) {
    BoardItem& changed = *estates[static_cast<std::size_t>(pick(static_cast<int>(estates.size())))];
    const int seat = pick(5) - 1;
    changed.setOwner(seat < 0 ? nullptr : &t.p(seat));
    if (changed.getType() == ItemType::LAND)
      changed.setBuildingType(pick(4) == 0 ? BuildingType::TWOHOUSES : BuildingType::NONE);
    changed.setIsMortgaged(seat >= 0 && pick(6) == 0);
    Player& paid = t.p(pick(4));
    paid.setBudget(pick(320000) - 20000);
    paid.setRorodadCardAmount(pick(3) == 0 ? 1 : 0);

    BotLogic fresh(t.game);
    const BoardItem& asked =
        *estates[static_cast<std::size_t>(pick(static_cast<int>(estates.size())))];
    const int asking = 1000 * (1 + pick(60));
    for (int s = 0; s < 4; ++s) {
      Player& player = t.p(s);
      const Player& last = t.p((s + 1) % 4);
      const std::optional<Swap> kept = t.logic.trade.offerSwapItem(player);
      const std::string expected = describe(fresh.trade.offerSwapItem(player));
      EXPECT_EQ(describe(kept), expected) << "step " << step << ", seat " << s;
      if (kept) ++offers;
      EXPECT_EQ(t.logic.bids.decideAuctionBid(player, asked, asking, last, asking - 1000),
                fresh.bids.decideAuctionBid(player, asked, asking, last, asking - 1000))
          << "step " << step << ", seat " << s;
      EXPECT_EQ(t.logic.valuation.getLandBuyBudget(player, asked),
                fresh.valuation.getLandBuyBudget(player, asked))
          << "step " << step << ", seat " << s;
    }
  }
  // The run reaches the offers themselves, not only their absence.
  EXPECT_GT(offers, 20);
}

}  // namespace
}  // namespace zk
