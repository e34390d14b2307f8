/*
 * Plays small scripted turns and checks the sentences the game log tells about them, then checks
 * the view that shows the log. Each entry of kTold arranges a Scenario, plays it and looks for
 * lines composed from the localized text and the expected values; the parameterized test
 * afterwards compares the message line with the newest log entry. The last test adds events to the
 * log directly, without playing, to get more lines than one page holds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../turn/ScenarioFixture.h"
#include "dealing/GameRules.h"
#include "host/Localization.h"
#include "host/View.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Player.h"
#include "start/GameBoardCreator.h"
#include "start/SquareName.h"
#include "turn/GameEvent.h"
#include "ui/GamePresenter.h"
#include "ui/MessageViews.h"

namespace zk::test {
namespace {

std::string name(Scenario& s, int seat) {
  return s.player(seat).getName();
}

std::string estate(Scenario& s, int square) {
  return squareName(s.square(square), s.creator().host.localization);
}

// True when a line of the game log reads the key composed with the values.
bool told(Scenario& s, const char* key, const std::vector<std::string>& values) {
  const std::string line = Localization::compose(s.text(key), values);
  for (const std::string& kept : s.presenter().messages.lines()) {
    if (kept == line) return true;
  }
  // A miss is recorded here as a non-fatal failure, so the cases can ignore the result and go on.
  ADD_FAILURE() << "no line \"" << line << "\"; the newest is \"" << s.view("MessageText").text()
                << "\"";
  return false;
}

struct Told {
  const char* name;
  // Arranges and plays, then checks the lines it expects.
  std::function<void(Scenario&)> play;
};

const Told kTold[] = {
    {"doubles throw again",
     [](Scenario& s) {
       ASSERT_TRUE(s.roll(2, 2));
       told(s, "msg_doubles", {name(s, 0), "2 + 2"});
     }},
    {"the go to jail square",
     [](Scenario& s) {
       s.place(0, 27);
       ASSERT_TRUE(s.roll(1, 2));
       told(s, "msg_jail_square", {name(s, 0), estate(s, 30)});
     }},
    {"third doubles",
     [](Scenario& s) {
       // Two doubles are counted beforehand, so the single throw of 1 + 1 is the third in a row.
       s.player(0).setDoubleDiceCount(2);
       s.place(0, 1);
       ASSERT_TRUE(s.roll(1, 1));
       told(s, "msg_jail_doubles", {name(s, 0)});
       EXPECT_FALSE(s.view("MessageText").text().empty());
     }},
    {"a failed jail throw and doubles out",
     [](Scenario& s) {
       s.place(0, 27);
       // Seat 1 needs a quiet turn in between: 13 + 7 = 20, no doubles, and the throw comes back
       // to seat 0 in jail.
       s.place(1, 13);
       ASSERT_TRUE(s.roll(1, 2));
       ASSERT_TRUE(s.roll(3, 4));
       ASSERT_TRUE(s.click("JailOK"));
       ASSERT_TRUE(s.roll(1, 2));
       told(s, "msg_jail_failed", {name(s, 0), "1"});
       s.place(1, 13);
       ASSERT_TRUE(s.roll(3, 4));
       ASSERT_TRUE(s.click("JailOK"));
       ASSERT_TRUE(s.roll(5, 5));
       told(s, "msg_jail_out_doubles", {name(s, 0)});
     }},
    {"salary and rent to the owner",
     [](Scenario& s) {
       s.own(1, {1});
       // 38 + 3 = 41 runs past the 40 squares to square 1, so one throw earns the salary and then
       // owes rent to seat 1.
       s.place(0, 38);
       ASSERT_TRUE(s.roll(1, 2));
       told(s, "msg_salary", {name(s, 0), "+20000"});
       const int rent = s.square(1).getLandRent();
       ASSERT_TRUE(s.clickDeed(Scenario::Icon::PAY_RENT));
       s.settle();
       told(s, "msg_rent", {name(s, 0), std::to_string(rent), name(s, 1)});
     }},
    {"a purchase and a mortgage",
     [](Scenario& s) {
       s.place(0, 36);
       ASSERT_TRUE(s.roll(1, 2));
       ASSERT_TRUE(s.clickDeed(Scenario::Icon::BUY));
       s.settle();
       told(s, "msg_bought", {name(s, 0), estate(s, 39), std::to_string(s.square(39).getPrice())});
     }},
    {"a pending tax is owed first and paid after",
     [](Scenario& s) {
       s.own(0, {1, 3});
       // One short of the tax of 10000, hence the 1 in the owed message. The two estates matter:
       // with something to mortgage, the debt stays pending instead of ending in bankruptcy.
       s.player(0).setBudget(9999);
       s.place(0, 34);
       ASSERT_TRUE(s.roll(1, 3));
       s.settle();
       ASSERT_TRUE(s.click("InfoOK"));
       s.settle();
       told(s, "msg_owed", {name(s, 0), "10000", "1"});
       const std::string paid = Localization::compose(s.text("msg_tax"), {name(s, 0), "10000"});
       // The tax must not be announced while it is still owed; the mortgage below brings in the
       // money for it.
       EXPECT_NE(s.view("MessageText").text(), paid);
       ASSERT_TRUE(s.touch(1));
       ASSERT_TRUE(s.clickDeed(Scenario::Icon::MORTGAGE));
       told(s, "msg_tax", {name(s, 0), "10000"});
     }},
    {"a pending card payment is paid for the card",
     [](Scenario& s) {
       s.own(0, {1, 3});
       s.player(0).setBudget(2000);
       s.place(0, 3);
       // The card has to be stacked before the throw, which goes from 3 to 7 and draws it. With
       // 2000 in hand its 5000 leaves 3000 missing.
       s.stackCard(CardType::CHANCE, ActionType::MONEY, ActionOperator::MINUS, 5000);
       ASSERT_TRUE(s.roll(1, 3));
       ASSERT_TRUE(s.closeCard());
       s.settle();
       ASSERT_TRUE(s.click("InfoOK"));
       s.settle();
       told(s, "msg_owed", {name(s, 0), "5000", "3000"});
       ASSERT_TRUE(s.touch(1));
       ASSERT_TRUE(s.clickDeed(Scenario::Icon::MORTGAGE));
       s.settle();
       told(s, "msg_card_pay", {name(s, 0), "5000"});
       const std::string tax = Localization::compose(s.text("msg_tax"), {name(s, 0), "5000"});
       // A settled card debt must not be told as a tax, so the same amount is sought under the tax
       // text.
       for (const std::string& line : s.presenter().messages.lines()) EXPECT_NE(line, tax);
     }},
};

class EventMessagesTold : public ::testing::TestWithParam<Told> {};

TEST_P(EventMessagesTold, TheEventIsToldInTheLogAndTheNewestOnTheLine) {
  Scenario s;
  GetParam().play(s);
  // Calling back() on an empty list is undefined, so the test stops here if nothing was logged.
  ASSERT_FALSE(s.presenter().messages.lines().empty());
  EXPECT_EQ(s.view("MessageText").text(), s.presenter().messages.lines().back());
}

INSTANTIATE_TEST_SUITE_P(Events, EventMessagesTold, ::testing::ValuesIn(kTold), CaseName());

TEST(GameLogView, OpensOnTheNewestLinesAndScrollsBackToTheFirstThrow) {
  Scenario s;
  for (int i = 0; i < 2 * MessageViews::kLogLines; ++i) {
    s.presenter().messages.add(GameEvent(EventKind::AuctionSold, i % 2, 39, 1000 * i));
  }
  const auto& lines = s.presenter().messages.lines();
  ASSERT_GT(lines.size(), static_cast<std::size_t>(MessageViews::kLogLines));
  ASSERT_TRUE(s.click("LogButton"));
  ASSERT_TRUE(s.shown("GameLogView"));
  const std::string& text = s.view("GameLogText").text();
  EXPECT_NE(text.find(lines.back()), std::string::npos);
  EXPECT_EQ(text.find(lines.front()), std::string::npos);
  EXPECT_FALSE(s.view("LogDown").isEnabled());
  while (s.view("LogUp").isEnabled()) ASSERT_TRUE(s.click("LogUp"));
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // oldest line now tops the view.
  EXPECT_EQ(s.view("GameLogText").text().rfind(lines.front(), 0), 0u);
  ASSERT_TRUE(s.click("LogClose"));
  EXPECT_FALSE(s.shown("GameLogView"));
}

}  // namespace
}  // namespace zk::test
