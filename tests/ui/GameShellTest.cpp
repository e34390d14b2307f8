/*
 * Starts the game through the shell and checks the scene it loads and the scripted player it hands
 * out. A scene has to be loaded before a player is asked for; the request then gives either a
 * player that can drive the game or null with the reason in problem.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "start/GamePrefs.h"
#include "ui/ScriptedPlay.h"

namespace zk {

namespace {

TEST(GameShellTest, AScriptedStartSeatsNamedPersonsOnTheAskedBoard) {
  test::ShellScene s({3, 1});
  ASSERT_TRUE(s.loaded);
  const auto& players = s.scene()->creator().myGame->players;
  ASSERT_EQ(players.size(), 3u);
  const char* names[] = {"Ada", "Bora", "Chen"};
  for (int seat = 0; seat < 3; ++seat) {
    EXPECT_EQ(players[seat]->getName(), names[seat]);
    EXPECT_EQ(players[seat]->getType(), PlayerType::USER);
  }
  EXPECT_EQ(s.scene()->creator().myGame->BOARD_TYPE, 1);
  // The language comes from the stored preferences.
  EXPECT_FALSE(s.chosenLanguage.empty());
  EXPECT_TRUE(s.host->localization.supports(s.chosenLanguage));
}

TEST(GameShellTest, APlayerPlaysToTheAskedMomentOrSaysWhyNot) {
  test::ShellScene s;
  ASSERT_TRUE(s.loaded);
  std::string problem;
  auto player = s.shell.player(*s.host, problem);
  ASSERT_NE(player, nullptr) << problem;
  auto& play = dynamic_cast<ScriptedPlay&>(*player);
  EXPECT_FALSE(play.shows("buy"));
  ASSERT_TRUE(play.playTo(3, "buy", problem)) << problem;
  EXPECT_TRUE(play.shows("buy"));
  EXPECT_TRUE(s.view("Deed").isVisible());
  // No view of this name ever shows, so the play runs on until the game is over, and that becomes
  // the reported reason.
  EXPECT_FALSE(play.playTo(0, "NoSuchView", problem));
  EXPECT_EQ(problem, "the game ended before NoSuchView was shown");
  EXPECT_FALSE(play.step()) << "the game is over";
}

TEST(GameShellTest, AGameThatCannotStartHasNoPlayerAndSaysWhy) {
  test::TempDir empty;
  // The scene still loads with an empty directory; only the game in it cannot start. The directory
  // is declared first so that it outlives the scene.
  test::ShellScene s({2, 0}, "en", empty.path());
  ASSERT_TRUE(s.loaded);
  std::string problem;
  EXPECT_EQ(s.shell.player(*s.host, problem), nullptr);
  EXPECT_EQ(problem, s.scene()->creator().startError());
  EXPECT_FALSE(problem.empty());
  // A bare controller gives a loaded scene without a game, the second reason for having no player.
  s.host->scenes.setBuilder(2, [](View&) { return std::make_unique<SceneController>(); });
  ASSERT_TRUE(s.host->scenes.load(2));
  EXPECT_EQ(s.shell.player(*s.host, problem), nullptr);
  EXPECT_EQ(problem, "the scene has no game to play");
}

}  // namespace

}  // namespace zk
