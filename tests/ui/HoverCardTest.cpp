/*
 * Checks the summary card that appears when the pointer rests on an estate: its timing, place and
 * text. The tests set the hovered flag on a square's view by hand and then run scheduler frames,
 * since the card reacts to the flag only as time passes. Each hover is cleared before the next
 * square is tried.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "start/BoardLayout.h"
#include "start/SquareName.h"
#include "ui/HoverCard.h"

namespace zk {

namespace {

// Strict comparisons let a card sit flush against its square without counting as covering it.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

struct Hover {
  test::ShellScene s;
  View& square(int i) { return *s.view("Squares").child(std::to_string(i)); }
  View& card() { return s.view(HoverCard::kName); }
  void wait(double seconds) {
    // Time moves in whole frames of 0.05, so a wait is rounded up: 0.12 seconds runs three frames,
    // 0.15 in all.
    for (double t = 0; t < seconds; t += 0.05) s.host->scheduler.frame(0.05);
  }
};

// The card comes only after the pointer has rested on an estate a moment, beside the square
// and inside the board, and goes when the pointer leaves.
TEST(HoverCardTest, AnEstateRestedOnShowsItsSummaryBesideItAndGoesWithThePointer) {
  Hover h;
  ASSERT_TRUE(h.s.loaded);
  // One estate from each side of the board, plus 39 as the last square before the start, so the
  // card must fit inside near each edge.
  for (int i : {1, 11, 21, 31, 39}) {
    SCOPED_TRACE(i);
    const BoardItem& item = *h.s.scene()->creator().myBoard->getItem(i);
    ASSERT_TRUE(item.isEstate());
    h.square(i).setFlag(View::kHovered, true);
    h.wait(HoverCard::kPauseSeconds / 2);
    EXPECT_FALSE(h.card().isShown()) << "shown before the pause";
    h.wait(HoverCard::kPauseSeconds);
    ASSERT_TRUE(h.card().isShown());
    EXPECT_EQ(h.s.view("HoverName").text(), squareName(item, h.s.host->localization));
    EXPECT_NE(h.s.view("HoverFacts").text().find(std::to_string(item.getPrice())),
              std::string::npos);
    const Rect r = h.card().rect();
    EXPECT_FALSE(overlap(r, BoardLayout::square(i)));
    EXPECT_GE(r.x, 0.f);
    EXPECT_GE(r.y, 0.f);
    EXPECT_LE(r.x + r.w, BoardLayout::kSize);
    EXPECT_LE(r.y + r.h, BoardLayout::kSize);
    h.square(i).setFlag(View::kHovered, false);
    h.wait(0.05);
    EXPECT_FALSE(h.card().isShown());
  }
}

TEST(HoverCardTest, TellsTheOwnerAndTheRentOfItsBuildingsAndNothingOnOtherSquares) {
  Hover h;
  Player& owner = *h.s.scene()->creator().myGame->players[1];
  BoardItem& land = *h.s.scene()->creator().myBoard->getItem(1);
  land.setOwner(&owner);
  // The rent sought below must match this building level, not the bare land.
  land.setBuildingType(BuildingType::TWOHOUSES);
  h.square(1).setFlag(View::kHovered, true);
  h.wait(HoverCard::kPauseSeconds * 2);
  const std::string& facts = h.s.view("HoverFacts").text();
  EXPECT_NE(facts.find(owner.getName()), std::string::npos) << facts;
  EXPECT_NE(facts.find(std::to_string(land.getSecondHouseRent())), std::string::npos) << facts;
  h.square(1).setFlag(View::kHovered, false);
  // A chest square and a corner have no deed to sum up.
  for (int i : {2, 10}) {
    h.square(i).setFlag(View::kHovered, true);
    // Twice the pause, so a missing card cannot be explained by looking too early.
    h.wait(HoverCard::kPauseSeconds * 2);
    EXPECT_FALSE(h.card().isShown()) << i;
    h.square(i).setFlag(View::kHovered, false);
  }
}

}  // namespace

}  // namespace zk
