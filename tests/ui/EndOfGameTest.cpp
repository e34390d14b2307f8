/*
 * Plays a short three-player game to its end and checks what the end screen shows: the ranking,
 * the worth chart and the two ways out. Each test builds its own EndedGame, whose constructor does
 * the playing, so the checks start from a finished game. The ranking and chart tests only read
 * views and the recorded history, while the other two click a button and then apply the queued
 * scene change to see where it leads.
 */
#include <gtest/gtest.h>

#include <string>

#include "../turn/ScenarioFixture.h"
#include "dealing/GameRules.h"
#include "host/Host.h"
#include "host/Localization.h"
#include "host/ViewTargets.h"
#include "model/BoardItem.h"
#include "start/GameBoardCreator.h"
#include "start/GamePrefs.h"
#include "ui/GamePresenter.h"
#include "ui/GameScene.h"

namespace zk::test {
namespace {

// The comparisons are strict, so rects that merely share an edge do not overlap: x 0 with width 10
// against x 10 asks 10 < 10, which is false.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Three persons. Seat 0 keeps 250000 and an estate value of 13250 with two houses; seat 1 leaves
// first by a tax it cannot pay with 100 in hand, seat 2 next with 50, which decides the game.
struct EndedGame {
  Scenario s{3};
  // Uses EXPECT rather than ASSERT, because gtest's fatal assertions return from the function and
  // cannot be used in a constructor.
  EndedGame() {
    s.player(0).setBudget(250000);
    s.own(0, {1, 3, 11});
    s.square(1).setBuildingType(BuildingType::ONEHOUSE);
    s.square(3).setBuildingType(BuildingType::ONEHOUSE);
    s.square(11).setIsMortgaged(true);
    // A throw of 7 takes seat 0 from 13 to 20, and without doubles the turn passes to seat 1.
    s.place(0, 13);
    EXPECT_TRUE(s.roll(3, 4));
    for (int seat : {1, 2}) {
      EXPECT_EQ(s.activeSeat(), seat);
      s.player(seat).setBudget(seat == 1 ? 100 : 50);
      // 34 plus the throw of 4 is 38, the tax square. Neither seat has been given an estate to
      // raise money on, so the debt means bankruptcy.
      s.place(seat, 34);
      EXPECT_TRUE(s.roll(1, 3));
      EXPECT_TRUE(s.player(seat).isBankrupt());
      // The notice is closed and the game settled here so that the next round of the loop finds
      // the next seat active.
      EXPECT_TRUE(s.click("InfoOK"));
      s.settle();
    }
  }
};

TEST(EndOfGame, TheRankingListsEveryPlayerWithTheNumbersOfTheEnd) {
  EndedGame ended;
  Scenario& s = ended.s;
  ASSERT_TRUE(s.state().gameOver());
  ASSERT_TRUE(s.shown("EndView"));
  EXPECT_EQ(s.view("EndTitle").text(),
            Localization::compose(s.text("msg_winner"), {s.player(0).getName()}));
  // Worth is cash plus estates, 250000 + 13250 = 263250, and the gain is that less the 200000 of
  // the start.
  EXPECT_EQ(s.view("EndGain").text(),
            Localization::compose(s.text("end_gain"), {"+63250", "263250", "200000"}));
  struct Row {
    int seat;
    const char* budget;
    const char* estates;
    const char* buildings;
    const char* worth;
    bool bankrupt;
  };
  // The later a player left, the better the place, whatever the cash kept.
  const Row rows[] = {{0, "250000", "13250", "2", "263250", false},
                      {2, "50", "0", "0", "50", true},
                      {1, "100", "0", "0", "100", true}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    View& row = s.view("EndRow" + std::to_string(i));
    const Row& want = rows[i];
    ASSERT_TRUE(row.isShown());
    std::string name = std::to_string(i + 1) + ". " + s.player(want.seat).getName();
    // The bankrupt text wraps the name together with its place number, so the number has to be put
    // in front first.
    if (want.bankrupt) name = Localization::compose(s.text("end_bankrupt"), {name});
    EXPECT_EQ(row.child("Name")->text(), name);
    EXPECT_EQ(row.child("Budget")->text(), want.budget);
    EXPECT_EQ(row.child("Estates")->text(), want.estates);
    EXPECT_EQ(row.child("Buildings")->text(), want.buildings);
    EXPECT_EQ(row.child("Worth")->text(), want.worth);
  }
  EXPECT_FALSE(s.view("EndRow3").isShown());
}

TEST(EndOfGame, TheChartFollowsEveryPlayerFromTheFirstThrowToWhereTheyLeft) {
  EndedGame ended;
  Scenario& s = ended.s;
  const WorthHistory& history = s.presenter().ending.history();
  // The start, before each of the three throws, and the end.
  ASSERT_EQ(history.count(), 5u);
  ASSERT_EQ(history.lines().size(), 3u);
  EXPECT_EQ(history.lines()[0].size(), 5u);
  EXPECT_EQ(history.lines()[0].back(), 263250);
  // Seat 1 left at the third sample's throw, seat 2 at the fourth's.
  EXPECT_EQ(history.lines()[1].size(), 3u);
  EXPECT_EQ(history.lines()[2].size(), 4u);
  EXPECT_EQ(s.view("EndChartTop").text(), "263250");
  // The label counts the 3 throws, not the 5 samples.
  EXPECT_EQ(s.view("EndChartEnd").text(), Localization::compose(s.text("end_throws"), {"3"}));
  // Every line piece lies inside the chart.
  const Rect chart = s.view("EndChart").rect();
  int pieces = 0;
  for (const auto& piece : s.view("EndChart").children()) {
    const Rect r = piece->rect();
    if (piece->kind() == ViewKind::Panel) {
      ++pieces;
      EXPECT_TRUE(r.x >= chart.x && r.y >= chart.y && r.x + r.w <= chart.x + chart.w + 0.01f &&
                  r.y + r.h <= chart.y + chart.h + 0.01f);
    }
  }
  // Without this the loop would also pass on a chart that drew nothing.
  EXPECT_GT(pieces, 0);
}

TEST(EndOfGame, NewGameAndLeaveAreThereByMouseAndKeyboardAndHoldTheBoard) {
  EndedGame ended;
  Scenario& s = ended.s;
  View& again = s.view("EndNewGame");
  View& leave = s.view("EndLeave");
  EXPECT_EQ(again.child(0)->text(), s.text("main_new"));
  EXPECT_EQ(leave.child(0)->text(), s.text("end_leave"));
  EXPECT_FALSE(overlap(again.rect(), leave.rect()));
  EXPECT_TRUE(again.answers('\r'));
  EXPECT_TRUE(again.answers('n'));
  EXPECT_TRUE(leave.answers('\b'));
  EXPECT_TRUE(leave.answers('m'));
  View& root = s.creator().scene;
  EXPECT_EQ(topDialog(root), &s.view("EndView"));
  for (View* target : inputTargets(root)) EXPECT_TRUE(target == &again || target == &leave);
  // The rows and the chart do not run into one another or the buttons.
  const char* parts[] = {"EndTitle", "EndGain", "EndHeader", "EndRow2", "EndChart", "EndNewGame"};
  for (std::size_t i = 0; i + 1 < std::size(parts); ++i) {
    EXPECT_FALSE(overlap(s.view(parts[i]).rect(), s.view(parts[i + 1]).rect()))
        << parts[i] << " and " << parts[i + 1];
  }

  Host& host = s.creator().host;
  // Another value is stored first, so that reading newGame afterwards proves that the click wrote
  // it.
  host.prefs.setText(GamePrefs::GAME_TYPE, "loadGame");
  ASSERT_TRUE(again.click());
  EXPECT_EQ(host.prefs.getText(GamePrefs::GAME_TYPE, ""), "newGame");
  ASSERT_TRUE(host.scenes.applyPending());
  auto* next = dynamic_cast<GameScene*>(host.scenes.controller());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->rules().state().step, Step::AwaitThrow);
  EXPECT_EQ(next->rules().state().throws, 0u);
}

TEST(EndOfGame, LeaveGoesToTheMenu) {
  EndedGame ended;
  Host& host = ended.s.creator().host;
  // An empty controller takes the menu's place, so only the scene change itself is tested.
  host.scenes.setBuilder(0, [](View&) { return std::make_unique<SceneController>(); });
  ASSERT_TRUE(ended.s.view("EndLeave").click());
  ASSERT_TRUE(host.scenes.applyPending());
  EXPECT_EQ(host.scenes.current(), 0);
}

}  // namespace
}  // namespace zk::test
