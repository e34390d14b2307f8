#include <gtest/gtest.h>

#include <string>

#include "../turn/ScenarioFixture.h"
#include "host/Host.h"
#include "host/Localization.h"
#include "host/ViewTargets.h"
#include "start/GameBoardCreator.h"
#include "start/SquareName.h"
#include "ui/GamePresenter.h"

namespace zk::test {
namespace {

using Icon = Scenario::Icon;

// The panel as it is left in front of a person: shown, on top, and the only thing that takes
// input.
void expectPanelHolds(Scenario& s, int seat) {
  ASSERT_TRUE(s.shown("HandOverView"));
  EXPECT_EQ(s.view("HandOverTitle").text(),
            Localization::compose(s.text("handover_title"), {s.player(seat).getName()}));
  View& root = s.creator().scene;
  EXPECT_EQ(topDialog(root), &s.view("HandOverView"));
  for (View* target : inputTargets(root)) EXPECT_EQ(target, &s.view("HandOverContinue"));
  s.creator().host.scheduler.frame(0);
  EXPECT_FALSE(s.view("RollButton").isClickable());
  EXPECT_EQ(s.view("HandOverContinue").child(0)->text(), s.text("handover_continue"));
  EXPECT_TRUE(s.view("HandOverContinue").answers('\r'));
  EXPECT_TRUE(s.view("HandOverContinue").answers(' '));
}

// Time runs until the board is open again or the panel comes, without passing the device.
bool runToNextDecision(Scenario& s) {
  return s.runUntil([&] {
    return s.shown("HandOverView") ||
           (s.state().step == Step::AwaitThrow && s.view("RollButton").isClickable());
  });
}

TEST(HandOver, ThePanelComesBeforeTheNextPersonsTurnWithWhatHappenedSince) {
  Scenario s(2);
  s.place(0, 13);
  ASSERT_TRUE(s.startRoll(3, 4));
  ASSERT_TRUE(runToNextDecision(s));
  EXPECT_EQ(s.activeSeat(), 1);
  expectPanelHolds(s, 1);
  const std::string thrown =
      Localization::compose(s.text("msg_throw"), {s.player(0).getName(), "3 + 4"});
  EXPECT_NE(s.view("HandOverText").text().find(thrown), std::string::npos);

  ASSERT_TRUE(s.view("HandOverContinue").click());
  EXPECT_FALSE(s.shown("HandOverView"));
  s.creator().host.scheduler.frame(0);
  EXPECT_TRUE(s.view("RollButton").isClickable());

  // Back at seat 0, the panel tells only what happened since seat 0 gave the device away.
  s.place(1, 13);
  ASSERT_TRUE(s.startRoll(3, 4));
  ASSERT_TRUE(runToNextDecision(s));
  expectPanelHolds(s, 0);
  const std::string told = s.view("HandOverText").text();
  EXPECT_NE(told.find(Localization::compose(s.text("msg_throw"), {s.player(1).getName(), "3 + 4"})),
            std::string::npos);
  EXPECT_EQ(told.find(thrown), std::string::npos);
}

TEST(HandOver, NoPanelWhenTheSamePersonGoesOnOrTheNextSeatIsAComputer) {
  {
    SCOPED_TRACE("doubles");
    Scenario s(2);
    s.place(0, 16);
    ASSERT_TRUE(s.startRoll(2, 2));
    ASSERT_TRUE(runToNextDecision(s));
    EXPECT_EQ(s.activeSeat(), 0);
    EXPECT_FALSE(s.shown("HandOverView"));
  }
  {
    SCOPED_TRACE("one person against a computer");
    Scenario s(2);
    s.player(1).setType(PlayerType::BOT);
    s.place(0, 13);
    ASSERT_TRUE(s.startRoll(3, 4));
    ASSERT_TRUE(s.runUntil([&] { return s.activeSeat() == 1 && !s.state().shown(); }));
    // Whatever the computer does now, its turns come back to the same person.
    s.advance(30);
    EXPECT_FALSE(s.shown("HandOverView"));
  }
}

TEST(HandOver, ATradeAnswerAskedOfAnotherPersonWaitsBehindThePanel) {
  Scenario s(2);
  s.own(1, {39});
  ASSERT_TRUE(s.touch(39));
  ASSERT_TRUE(s.clickDeed(Icon::TRADE));
  ASSERT_TRUE(s.click("BtnSwapTrade"));
  ASSERT_EQ(s.state().step, Step::TradeAnswer);
  // The answer view is ready, but the receiver has to take the device first.
  EXPECT_TRUE(s.shown("SwapAcceptView"));
  expectPanelHolds(s, 1);
  const std::string asked = Localization::compose(
      s.text("msg_trade_offered"), {s.player(0).getName(), s.player(1).getName(),
                                    squareName(s.square(39), s.creator().host.localization)});
  EXPECT_NE(s.view("HandOverText").text().find(asked), std::string::npos);

  ASSERT_TRUE(s.view("HandOverContinue").click());
  EXPECT_TRUE(s.view("SwapAcceptBtnAccept").isClickable());
  ASSERT_TRUE(s.click("SwapAcceptBtnReject"));
  // The bidder's turn goes on: the device goes back to the bidder.
  expectPanelHolds(s, 0);
}

}  // namespace
}  // namespace zk::test
