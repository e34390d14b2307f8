#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BotBoard.h"
#include "host/Random.h"
#include "model/BreakEven.h"

namespace zk {
namespace {

std::string describe(const BotLogic::BuildPreparation& prep, const BuildPlan& plan,
                     const std::vector<BoardItem*>& redeems) {
  std::string text = "budgets";
  for (const auto& [code, budget] : prep.budgets) text += " " + code + "=" + std::to_string(budget);
  text += ", mortgages";
  for (const BoardItem* item : prep.mortgages) text += " " + std::to_string(item->getBoardOrder());
  text += ", redeems";
  for (const BoardItem* item : prep.redeems) text += " " + std::to_string(item->getBoardOrder());
  text += ", rent " + (prep.maxRent ? std::to_string(*prep.maxRent) : std::string("none"));
  text += ", plan";
  for (const auto& [item, count] : plan)
    text += " " + std::to_string(item->getBoardOrder()) + "x" + std::to_string(count);
  text += ", after";
  for (const BoardItem* item : redeems) text += " " + std::to_string(item->getBoardOrder());
  return text;
}

// The building budget keeps what it read of the player's groups while the board stands still.
// Over a seeded run of boards (whole groups and single squares changing hands, buildings and
// mortgages on the player's groups, cash and positions changing between the questions), the
// computer kept for the whole run prepares, plans and redeems as one made afresh. Opponents'
// land stays bare, so the distances the budget remembers stay the same for both.
TEST(BuildMemo, ALongLivedComputerBudgetsAsAFreshOne) {
  test::BotBoard t(3, 150000);
  ASSERT_TRUE(t.loaded);
  std::vector<BoardItem*> lands;
  for (const auto& item : t.board.getItems()) {
    if (item->getType() == ItemType::LAND) lands.push_back(item.get());
  }
  ASSERT_FALSE(lands.empty());
  Random draws(20261224);
  const auto pick = [&draws](int count) { return draws.range(0, count); };
  Player& player = t.p(0);
  const auto change = [&](BoardItem& square, Player* owner) {
    square.setOwner(owner);
    const bool mine = owner == &player;
    square.setBuildingType(mine ? BoardItem::getBuildingType4Count(pick(6)) : BuildingType::NONE);
    square.setIsMortgaged(owner && pick(5) == 0);
  };
  int budgeted = 0;
  for (int step = 0; step < 400; ++step) {
    BoardItem& square = *lands[static_cast<std::size_t>(pick(static_cast<int>(lands.size())))];
    const int seat = pick(4) - 1;
    Player* owner = seat < 0 ? nullptr : &t.p(seat);
    if (owner == &player && pick(2) == 0) {
      for (BoardItem* member : *t.board.groupItems(square.getGroupCode())) change(*member, owner);
    } else {
      change(square, owner);
    }
    player.setBudget(pick(400000) - 20000);
    for (int s = 0; s < 3; ++s) t.p(s).setBoardLocation(pick(40));

    // Asked twice on some boards, so that the kept figures are read as well as made.
    const int asks = 1 + pick(2);
    for (int again = 0; again < asks; ++again) {
      BotLogic fresh(t.game);
      BotLogic::BuildPreparation kept;
      t.logic.getBuildPreparation(player, kept);
      BotLogic::BuildPreparation made;
      fresh.getBuildPreparation(player, made);
      const std::string expected = describe(made, fresh.building.planFor(player, made.budgets),
                                            fresh.payment.RemoveMortgage(player, made.maxRent));
      EXPECT_EQ(describe(kept, t.logic.building.planFor(player, kept.budgets),
                         t.logic.payment.RemoveMortgage(player, kept.maxRent)),
                expected)
          << "step " << step;
      if (!made.budgets.empty()) ++budgeted;
      // A group budgeted early and met again later keeps one entry, updated in place.
      const auto& entries = kept.budgets.entries();
      for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j)
          EXPECT_NE(entries[i].first, entries[j].first) << "step " << step;
      }
    }
  }
  // The run reaches budgets, not only boards without a complete group.
  EXPECT_GT(budgeted, 50);
}

// The groups read once stay while the player's lands do; every other change of the board is
// counted again. Over a run of such changes (buildings, a mortgage, dearer buildings, new
// break-even records that turn the groups' order round, a square sold and bought back) and
// several amounts of cash, the computer kept for the whole run budgets as one made afresh.
TEST(BuildMemo, KeptGroupsFollowEveryChangeOfTheBoard) {
  test::BotBoard t(2, 150000);
  ASSERT_TRUE(t.loaded);
  t.own({1, 3, 11, 13, 14, 37, 39}, 0);
  Player& player = t.p(0);
  // Within reach of group 3, and of group 8 past the start.
  t.p(1).setBoardLocation(5);
  const auto records = [](double one, double three, double eight) {
    return std::vector<BreakEven>{BreakEven("1", 90, 45, 30, 20, one, 12, 14),
                                  BreakEven("3", 90, 45, 30, 20, three, 12, 14),
                                  BreakEven("8", 90, 45, 30, 20, eight, 12, 14)};
  };
  struct Step {
    const char* name;
    std::function<void()> change;
  };
  const std::vector<Step> steps = {
      {"as dealt", [] {}},
      {"two houses on 11", [&] { t.sq(11).setBuildingType(BuildingType::TWOHOUSES); }},
      {"13 mortgaged", [&] { t.sq(13).setIsMortgaged(true); }},
      {"group 3 builds dearer",
       [&] {
         for (int order : {11, 13, 14}) t.sq(order).setBuildingCost(12500);
       }},
      {"records put 8 first", [&] { t.board.setBreakEvenList(records(9, 8, 7)); }},
      {"records put 1 first", [&] { t.board.setBreakEvenList(records(7, 8, 9)); }},
      {"a house on 37", [&] { t.sq(37).setBuildingType(BuildingType::ONEHOUSE); }},
      {"opponent moves near group 8", [&] { t.p(1).setBoardLocation(30); }},
      {"14 sold", [&] { t.sq(14).setOwner(&t.p(1)); }},
      {"14 bought back", [&] { t.sq(14).setOwner(&player); }},
      {"13 redeemed", [&] { t.sq(13).setIsMortgaged(false); }},
  };
  int budgeted = 0;
  for (const Step& step : steps) {
    step.change();
    for (int cash : {2000, 30000, 60000, 120000, 400000}) {
      player.setBudget(cash);
      BotLogic fresh(t.game);
      BotLogic::BuildPreparation kept;
      t.logic.getBuildPreparation(player, kept);
      BotLogic::BuildPreparation made;
      fresh.getBuildPreparation(player, made);
      EXPECT_EQ(describe(kept, t.logic.building.planFor(player, kept.budgets), {}),
                describe(made, fresh.building.planFor(player, made.budgets), {}))
          << step.name << ", cash " << cash;
      if (!made.budgets.empty()) ++budgeted;
    }
  }
  EXPECT_GT(budgeted, 20);
}

}  // namespace
}  // namespace zk
