#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../turn/ScenarioFixture.h"
#include "dealing/GameRules.h"
#include "host/View.h"
#include "model/Player.h"
#include "start/BoardLayout.h"
#include "start/GameBoardCreator.h"
#include "start/GamePrefs.h"
#include "ui/GamePresenter.h"
#include "ui/GameSpeed.h"

namespace zk::test {
namespace {

// The window's frames, as a front-end running at 60 frames a second gives them.
constexpr double kFrame = 1.0 / 60;
// Far longer than any throw takes at the normal speed.
constexpr int kFrameCap = 60 * 60;

void setLevel(Scenario& s, int level) {
  for (int clicks = 0; clicks < 3 && s.presenter().speed.level() != level; ++clicks) {
    ASSERT_TRUE(s.click(GameSpeed::kButton));
  }
  ASSERT_EQ(s.presenter().speed.level(), level);
}

// The game waits for a person: to throw again, or for the next one to take the device.
bool waitsForPerson(Scenario& s) {
  return s.view("RollButton").isClickable() || s.view("HandOverContinue").isClickable();
}

bool samePlace(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool standsOn(Scenario& s, int seat, int square) {
  return samePlace(s.view(s.player(seat).getPlayerPiyon()).rect(),
                   BoardLayout::pawnSpot(square, seat));
}

Scheduler& scheduler(Scenario& s) {
  return s.presenter().host.scheduler;
}

// Virtual seconds from the press of the roll button until the game waits for the person.
double throwSeconds(Scenario& s, int from, int face1, int face2) {
  s.place(0, from);
  EXPECT_TRUE(s.startRoll(face1, face2));
  const double start = scheduler(s).clock().now();
  for (int frame = 0; frame < kFrameCap && !waitsForPerson(s); ++frame) scheduler(s).frame(kFrame);
  EXPECT_TRUE(waitsForPerson(s));
  return scheduler(s).clock().now() - start;
}

const char* const kLevels[] = {"normal", "fast", "instant"};

// Doubles of twelve from square 26 walk to the tax square 38: dice, a walk of twelve
// squares and the tax's money, then the person throws again.
TEST(GameSpeed, AWholeThrowWithItsLandingTakesUnderOneAndAHalfSecondsAtFast) {
  double seconds[3] = {};
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(kLevels[level]);
    Scenario s;
    setLevel(s, level);
    const int budget = s.player(0).getBudget();
    seconds[level] = throwSeconds(s, 26, 6, 6);
    EXPECT_EQ(s.player(0).getBoardLocation(), 38);
    EXPECT_TRUE(standsOn(s, 0, 38));
    EXPECT_LT(s.player(0).getBudget(), budget);
    EXPECT_EQ(s.animatedLabelCount(), 0);
    RecordProperty(std::string("throw_seconds_") + kLevels[level], std::to_string(seconds[level]));
    std::printf("[ %s ] a throw of twelve onto the tax: %.3f s\n", kLevels[level], seconds[level]);
  }
  EXPECT_LT(seconds[GameSpeed::kFast], 1.5);
  EXPECT_LT(seconds[GameSpeed::kFast], seconds[GameSpeed::kNormal] / 2);
  // At instant only the input lock's frame is left.
  EXPECT_LE(seconds[GameSpeed::kInstant], 2 * kFrame);
}

struct Throw {
  std::string name;
  int from, face1, face2;
};

class FinishedAnimation : public ::testing::TestWithParam<Throw> {};

// One game lets every animation run, the other presses the skip button as soon as one
// runs: both end in the same state with the same events.
TEST_P(FinishedAnimation, LeavesTheGameAsIfItHadRun) {
  const Throw& t = GetParam();
  Scenario ran, skipped;
  for (Scenario* s : {&ran, &skipped}) s->place(0, t.from);
  ASSERT_TRUE(ran.roll(t.face1, t.face2));

  ASSERT_TRUE(skipped.startRoll(t.face1, t.face2));
  int skips = 0;
  for (int frame = 0; frame < kFrameCap && !waitsForPerson(skipped); ++frame) {
    if (skipped.click(GameSpeed::kSkip)) {
      ++skips;
    } else {
      scheduler(skipped).frame(kFrame);
    }
  }
  skipped.settle();
  // The dice, the walk and at least one money animation were each cut short.
  EXPECT_GE(skips, 3);

  EXPECT_EQ(skipped.eventLines(), ran.eventLines());
  EXPECT_EQ(skipped.state(), ran.state());
  for (int seat = 0; seat < 2; ++seat) {
    SCOPED_TRACE(seat);
    const Player& player = skipped.player(seat);
    EXPECT_EQ(player.getBudget(), ran.player(seat).getBudget());
    EXPECT_TRUE(samePlace(skipped.view(player.getPlayerPiyon()).rect(),
                          ran.view(ran.player(seat).getPlayerPiyon()).rect()));
    EXPECT_EQ(skipped.creator().pawnPaths[seat].waypointIndex,
              ran.creator().pawnPaths[seat].waypointIndex);
    EXPECT_FALSE(skipped.creator().pawnPaths[seat].moveAllowed);
    const std::string button = GameBoardCreator::playerButtons[seat];
    EXPECT_EQ(skipped.view(button).child(1)->text(), ran.view(button).child(1)->text());
  }
  for (const char* name : {"Dice1", "Dice2"}) {
    EXPECT_EQ(skipped.view(name).sprite(), ran.view(name).sprite());
  }
  EXPECT_EQ(skipped.view("MessageText").text(), ran.view("MessageText").text());
  EXPECT_EQ(skipped.animatedLabelCount(), 0);
  EXPECT_FALSE(skipped.view(GameSpeed::kSkip).isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Throws, FinishedAnimation,
                         ::testing::Values(Throw{"tax after twelve squares", 26, 6, 6},
                                           Throw{"salary and tax past the start", 32, 6, 6},
                                           Throw{"walked back to jail and the turn passes", 26, 1,
                                                 3}),
                         CaseName());

// At instant the throw stands at its end at once, yet says and sounds what happened and
// opens the buy offer.
TEST(GameSpeed, InstantSkipsTheAnimationsButNotTheMessagesSoundsOrDialogs) {
  Scenario s;
  setLevel(s, GameSpeed::kInstant);
  s.place(0, 34);
  const std::size_t sounds = s.presenter().host.audio.played().size();
  const double start = scheduler(s).clock().now();
  ASSERT_TRUE(s.startRoll(2, 3));
  scheduler(s).frame(0);
  EXPECT_EQ(scheduler(s).clock().now(), start);
  EXPECT_TRUE(standsOn(s, 0, 39));
  EXPECT_EQ(s.view("Dice1").sprite(), "DiceSides/2");
  EXPECT_TRUE(s.deedOffers(Scenario::Icon::BUY));
  EXPECT_GT(s.presenter().host.audio.played().size(), sounds);
  EXPECT_NE(s.view("MessageText").text(), "");

  const std::string before = s.view("MessageText").text();
  ASSERT_TRUE(s.clickDeed(Scenario::Icon::BUY));
  EXPECT_EQ(s.animatedLabelCount(), 0);
  EXPECT_EQ(s.view("PlayerButton1").child(1)->text(), std::to_string(s.player(0).getBudget()));
  EXPECT_NE(s.view("MessageText").text(), before);
}

// The computer player's pause before its throw shortens with the speed, but even at
// instant a person sees the turn pass before the dice go.
TEST(GameSpeed, TheComputerPlayersPauseFollowsTheSpeed) {
  double seconds[3] = {};
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(kLevels[level]);
    Scenario s(2, 1, 1);
    setLevel(s, level);
    // The person walks to the jail's corner, visiting, and hands the turn over.
    s.place(0, 6);
    s.rules().turn.loadDice(0, 2);
    s.rules().turn.loadDice(1, 2);
    ASSERT_TRUE(s.click("RollButton"));
    ASSERT_TRUE(s.runUntil([&] { return s.activeSeat() == 1; }));
    const double start = scheduler(s).clock().now();
    const auto throws = s.state().throws;
    for (int frame = 0; frame < kFrameCap && s.state().throws == throws; ++frame) {
      scheduler(s).frame(kFrame);
    }
    ASSERT_GT(s.state().throws, throws);
    seconds[level] = scheduler(s).clock().now() - start;
  }
  EXPECT_GT(seconds[GameSpeed::kNormal], seconds[GameSpeed::kFast]);
  EXPECT_GT(seconds[GameSpeed::kFast], seconds[GameSpeed::kInstant]);
  EXPECT_GE(seconds[GameSpeed::kInstant], 0.2);
}

TEST(GameSpeed, TheButtonCyclesTheLevelsAndStoresEachAtOnce) {
  Scenario s;
  Preferences& prefs = s.presenter().host.prefs;
  const std::string texts[] = {s.text("speed_normal"), s.text("speed_fast"),
                               s.text("speed_instant")};
  const float speeds[] = {FollowThePath::kNormalSpeed, FollowThePath::kFastSpeed,
                          FollowThePath::kFastSpeed};
  View& button = s.view(GameSpeed::kButton);
  EXPECT_EQ(button.child(0)->text(), texts[0]);
  for (int level : {1, 2, 0}) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(s.click(button));
    EXPECT_EQ(button.child(0)->text(), texts[level]);
    EXPECT_EQ(prefs.getInt(GamePrefs::PAWN_SPEED, -1), level);
    EXPECT_EQ(s.creator().pawnPaths[0].moveSpeed, speeds[level]);
  }
}

// Each key of the panel's two buttons is theirs alone in the whole scene.
TEST(GameSpeed, ItsKeysAreTakenByNoOtherView) {
  Scenario s;
  std::vector<std::string> answering[2];
  const char keys[2] = {'s', 'f'};
  std::function<void(const View&)> visit = [&](const View& view) {
    for (int k = 0; k < 2; ++k) {
      if (view.answers(keys[k])) answering[k].push_back(view.name());
    }
    for (const auto& child : view.children()) visit(*child);
  };
  visit(s.creator().scene);
  EXPECT_EQ(answering[0], std::vector<std::string>{GameSpeed::kButton});
  EXPECT_EQ(answering[1], std::vector<std::string>{GameSpeed::kSkip});
}

// Turning to instant in the middle of a walk ends it on its square, and the game goes on.
TEST(GameSpeed, SwitchingToInstantFinishesTheRunningWalk) {
  Scenario s;
  s.place(0, 26);
  ASSERT_TRUE(s.startRoll(6, 6));
  ASSERT_TRUE(s.runUntil([&] { return s.state().step == Step::Walking; }));
  s.advance(0.2);
  EXPECT_TRUE(s.view(GameSpeed::kSkip).isEnabled());
  ASSERT_FALSE(standsOn(s, 0, 38));
  setLevel(s, GameSpeed::kInstant);
  EXPECT_TRUE(standsOn(s, 0, 38));
  EXPECT_NE(s.state().step, Step::Walking);
  scheduler(s).frame(kFrame);
  EXPECT_TRUE(waitsForPerson(s));
  EXPECT_EQ(s.animatedLabelCount(), 0);
}

}  // namespace
}  // namespace zk::test
