/*
 * Runs the application without a window and plays it as a person would: named views are clicked,
 * the pending scene is applied, and the views, preferences and save file are then checked. The
 * fixture starts on the menu, scene 0, in a temporary folder. Its helpers carry a test from there
 * into a game and back, with a driver making the throws. One file, SaveGame.xml, links the scenes:
 * leaving a game or closing the window writes it, and the menu reads it to decide whether Continue
 * can be used. The last test needs no scenes and mends stored preferences directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../host/TestSupport.h"
#include "dealing/GameRules.h"
#include "host/Host.h"
#include "start/GameBoardCreator.h"
#include "start/GamePrefs.h"
#include "ui/FramedGameScene.h"
#include "ui/GamePresenter.h"
#include "ui/GameSpeed.h"
#include "ui/MenuScene.h"
#include "ui/PersonDriver.h"
#include "ui/ZelkaroShell.h"

namespace zk {

namespace {

namespace fs = std::filesystem;

// Reads in binary, so the result can be compared byte for byte with what was written, without
// line-end translation. A file that cannot be opened gives an empty string.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The application headless from its first scene: the menu, two persons, a data folder of
// its own.
class MenuSceneTest : public ::testing::Test {
 protected:
  // The language is set after preparePreferences, so English holds whatever that call settles on.
  // Some checks compare with literal English such as "Continue". The scenes must be installed
  // before scene 0 can be loaded.
  void SetUp() override {
    host = std::make_unique<Host>(Host::testOptions(dir.path(), 11));
    shell.preparePreferences(*host, ScriptedStart{2, 0});
    host->localization.setLanguage("en");
    shell.installScenes(*host);
    ASSERT_TRUE(host->scenes.load(0));
  }
  // Gives null while another kind of scene is current, which is how the tests tell where they are.
  // It asks the host afresh on every call, so it stays right after a scene change.
  MenuScene* menu() const { return dynamic_cast<MenuScene*>(host->scenes.controller()); }
  FramedGameScene* game() const {
    return dynamic_cast<FramedGameScene*>(host->scenes.controller());
  }
  // A function that returns a reference cannot use ASSERT, so a missing name records a failure and
  // the root stands in for it. The test then goes on without touching a null pointer.
  View& view(const std::string& name) const {
    View* found = host->scenes.root()->find(name);
    EXPECT_NE(found, nullptr) << name;
    return found ? *found : *host->scenes.root();
  }
  // Clicks a view and lets the scene it asks for come.
  void click(const std::string& name) {
    EXPECT_TRUE(view(name).click()) << name;
    host->scenes.applyPending();
  }
  // Plays a new game from the menu until `throws` throws are made.
  void playNewGame(std::uint64_t throws) {
    // An ASSERT that fails here leaves this helper but not the test that called it. The driver is
    // made for the scene now current, so a later game needs a driver of its own.
    click("BtnNewGame");
    ASSERT_NE(game(), nullptr);
    ASSERT_TRUE(game()->started());
    PersonDriver driver(*host, *game());
    driver.playUntil(throws);
  }
  std::string savePath() const { return dir / "SaveGame.xml"; }

  // Members are destroyed in reverse order: the host goes first, while the shell whose scenes it
  // runs and the folder it writes to still exist.
  test::TempDir dir;
  ZelkaroShell shell;
  std::unique_ptr<Host> host;
};

TEST_F(MenuSceneTest, ContinueIsUsableExactlyWhenASavedGameExistsAndResumesTheSameGame) {
  ASSERT_NE(menu(), nullptr);
  EXPECT_FALSE(view("BtnLoadGame").isEnabled());
  EXPECT_EQ(view("BtnLoadGame").child(0)->text(), "Continue");
  EXPECT_FALSE(view("MenuNotice").isShown());

  playNewGame(9);
  // The state and the budgets are copied out because leaving for the menu replaces the game scene
  // they come from.
  const TurnState saved = game()->rules().state();
  std::vector<int> budgets;
  for (const auto& player : game()->creator().myGame->players) {
    budgets.push_back(player->getBudget());
  }
  game()->onEscape();
  ASSERT_TRUE(view("ExitView").isShown());
  EXPECT_EQ(view("ExitText").text(), host->localization.textOr("exit_game"));
  click("BtnExitYes");
  ASSERT_NE(menu(), nullptr);
  ASSERT_TRUE(fs::exists(savePath()));
  EXPECT_TRUE(view("BtnLoadGame").isEnabled());
  const std::string summary = view("SavedGameInfo").text();
  // The throw count is taken from the copied state, so the check does not depend on the driver
  // stopping at exactly nine.
  EXPECT_NE(summary.find("World board · 2 players · " + std::to_string(saved.throws) + " throws"),
            std::string::npos)
      << summary;

  click("BtnLoadGame");
  ASSERT_NE(game(), nullptr);
  ASSERT_TRUE(game()->started()) << game()->creator().startError();
  EXPECT_EQ(game()->rules().state(), saved);
  std::vector<int> resumed;
  for (const auto& player : game()->creator().myGame->players) {
    resumed.push_back(player->getBudget());
  }
  EXPECT_EQ(resumed, budgets);
  // The board is drawn as it stood: each owned estate shows its owner's mark.
  for (const auto& item : game()->creator().myBoard->getItems()) {
    if (!item->getOwner()) continue;
    EXPECT_TRUE(view("OwnerColors").child(std::to_string(item->getBoardOrder()))->isShown())
        << item->getBoardOrder();
  }
}

// A saved game carries no speed: a resumed game goes at the one chosen now.
TEST_F(MenuSceneTest, AResumedGameGoesAtTheSpeedStoredNow) {
  playNewGame(2);
  game()->onEscape();
  click("BtnExitYes");
  ASSERT_NE(menu(), nullptr);
  // Stored after the save is written and before it is resumed; that order lets the test tell the
  // preference from a speed carried over. The checks below follow it from the presenter's level to
  // the pawn's move speed and the button's label.
  host->prefs.setInt(GamePrefs::PAWN_SPEED, GameSpeed::kFast);
  click("BtnLoadGame");
  ASSERT_NE(game(), nullptr);
  ASSERT_TRUE(game()->started()) << game()->creator().startError();
  EXPECT_EQ(game()->presenter().speed.level(), GameSpeed::kFast);
  EXPECT_EQ(game()->creator().pawnPaths[0].moveSpeed, FollowThePath::kFastSpeed);
  EXPECT_EQ(view(GameSpeed::kButton).child(0)->text(), host->localization.textOr("speed_fast"));
}

// Escape closes what a person opened to look (a deed card, the game log) before it offers to
// leave, and a second Escape takes back the offer to leave.
TEST_F(MenuSceneTest, EscapeClosesTheOpenViewFirstThenOpensAndClosesTheExitDialog) {
  playNewGame(4);
  PersonDriver driver(*host, *game());
  // Up to the moment the person may throw (past any hand-over panel).
  for (int i = 0; i < 50 && !view("RollButton").isClickable(); ++i) driver.step();
  // The search above gives up after fifty steps, so a game that never reaches a throw fails here
  // rather than looping forever.
  ASSERT_TRUE(view("RollButton").isClickable());
  // Pairs a view's name with the action that opens it. The deed is opened through the presenter,
  // which needs no particular estate to be clicked; the log goes through its own button.
  const struct {
    const char* view;
    std::function<void()> open;
  } opened[] = {
      {"Deed", [&] { game()->presenter().properties.showDeed(1, false); }},
      {"GameLogView", [&] { view("LogButton").click(); }},
  };
  for (const auto& v : opened) {
    SCOPED_TRACE(v.view);
    v.open();
    ASSERT_TRUE(view(v.view).isShown());
    game()->onEscape();
    EXPECT_FALSE(view(v.view).isShown());
    EXPECT_FALSE(view("ExitView").isShown());
  }
  game()->onEscape();
  EXPECT_TRUE(view("ExitView").isShown());
  game()->onEscape();
  EXPECT_FALSE(view("ExitView").isShown());
  // One frame is run after the dialog closes, before the throw button is asked whether it can be
  // clicked again.
  host->scheduler.frame(0.02);
  EXPECT_TRUE(view("RollButton").isClickable());
}

// The three texts fail at different depths: one is no XML, one breaks off with its elements still
// open, and one is well formed but holds "x" as the active player.
TEST_F(MenuSceneTest, ASavedGameThatCannotBeReadIsToldAndKeptAndANewGameIsOffered) {
  const std::string kinds[] = {"not xml at all", "<ZelkaroXML><Game><PlayerCount>9",
                               "<?xml version=\"1.0\"?><ZelkaroXML><ActivePlayer>x</ActivePlayer>"
                               "</ZelkaroXML>"};
  for (const std::string& text : kinds) {
    SCOPED_TRACE(text);
    std::ofstream(savePath(), std::ios::binary) << text;
    // Loading scene 0 again makes the menu look at the file just written.
    ASSERT_TRUE(host->scenes.load(0));
    EXPECT_FALSE(view("BtnLoadGame").isEnabled());
    EXPECT_TRUE(view("MenuNotice").isShown());
    EXPECT_EQ(view("MenuNotice").text(), host->localization.textOr("main_load_broken"));
    EXPECT_TRUE(view("BtnNewGame").isClickable());
    EXPECT_EQ(slurp(savePath()), text);
  }
}

// The inner folder "kept" means the folder standing in the file's place is not empty, and its
// survival is checked at the end.
TEST_F(MenuSceneTest, AFailedSaveIsToldAndThePlayerStaysInTheGame) {
  playNewGame(4);
  // A folder where the file goes: the save cannot be put in its place.
  fs::create_directories(dir / "SaveGame.xml/kept");
  const TurnState before = game()->rules().state();
  game()->onEscape();
  // The view is clicked directly, not through the helper, because the result of applyPending is
  // itself the check: false means that no scene change was waiting.
  view("BtnExitYes").click();
  EXPECT_FALSE(host->scenes.applyPending());
  ASSERT_NE(game(), nullptr);
  EXPECT_TRUE(view("ExitView").isShown());
  EXPECT_TRUE(view("ExitProblem").isShown());
  EXPECT_NE(view("ExitProblem").text().find(host->localization.textOr("save_failed")),
            std::string::npos);
  EXPECT_EQ(game()->rules().state(), before);
  EXPECT_TRUE(fs::is_directory(dir / "SaveGame.xml/kept"));
  // Closing the window cannot leave either.
  EXPECT_FALSE(shell.mayClose(*host));
  click("BtnExitNo");
  EXPECT_FALSE(view("ExitView").isShown());
}

TEST_F(MenuSceneTest, ClosingTheWindowSavesTheGameUnderWayAndADecidedGameIsNeverSaved) {
  EXPECT_TRUE(shell.mayClose(*host));
  EXPECT_FALSE(fs::exists(savePath()));
  playNewGame(3);
  EXPECT_TRUE(shell.mayClose(*host));
  EXPECT_TRUE(fs::exists(savePath()));
  // Removed so that finding the file at the end could only mean the decided game had been saved.
  fs::remove(savePath());
  PersonDriver driver(*host, *game());
  // With 0 the driver is expected to run until the game is over, where the calls above stop at a
  // number of throws.
  ASSERT_EQ(driver.playUntil(0), PersonDriver::Step::GameOver);
  ASSERT_GE(game()->rules().state().winner, 0);
  EXPECT_TRUE(shell.mayClose(*host));
  game()->exitDialog().open();
  EXPECT_EQ(view("ExitText").text(), host->localization.textOr("exit_to_menu"));
  click("BtnExitYes");
  EXPECT_NE(menu(), nullptr);
  EXPECT_FALSE(fs::exists(savePath()));
}

TEST_F(MenuSceneTest, AutosaveWritesAtEachPersonsTurnWhenOnAndNeverWhenOff) {
  // Set before the game starts, and the file is checked before leaving, since leaving through the
  // dialog saves as well. The count of saves shows that autosave ran more than once.
  host->prefs.setInt(GamePrefs::AUTO_SAVE, 1);
  playNewGame(6);
  EXPECT_GE(game()->autosave().saves(), 2);
  ASSERT_TRUE(fs::exists(savePath()));
  game()->onEscape();
  click("BtnExitYes");
  // Leaving has just written a save, which would spoil the last check. The menu is then loaded
  // again without it.
  fs::remove(savePath());
  ASSERT_TRUE(host->scenes.load(0));
  host->prefs.setInt(GamePrefs::AUTO_SAVE, 0);
  playNewGame(6);
  EXPECT_EQ(game()->autosave().saves(), 0);
  EXPECT_FALSE(fs::exists(savePath()));
}

TEST(GamePrefsMendTest, ValuesOutsideTheirListsAndDuplicateColoursAreMended) {
  test::TempDir dir;
  Host host(Host::testOptions(dir.path()));
  struct Case {
    const char* key;
    int stored;
    int mended;
  };
  // Rows whose last two numbers agree are valid values that must be left alone: speeds 1 and 2
  // stay, while 3 falls back to 0.
  const Case cases[] = {{GamePrefs::LANGUAGE, 11, 1},  {GamePrefs::LANGUAGE, -1, 1},
                        {GamePrefs::BOARD_TYPE, 2, 0}, {GamePrefs::PLAYER_COUNT, 3, 2},
                        {GamePrefs::AUTO_SAVE, 5, 1},  {GamePrefs::START_MONEY, 4, 4},
                        {GamePrefs::PAWN_SPEED, 1, 1}, {GamePrefs::PAWN_SPEED, 2, 2},
                        {GamePrefs::PAWN_SPEED, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    host.prefs.setInt(c.key, c.stored);
    GamePrefs::mendChoices(host.prefs, host.log);
    // The fallback -9 matches no expected value, so a key that had vanished would fail the check.
    EXPECT_EQ(host.prefs.getInt(c.key, -9), c.mended);
  }
  // Text where a number belongs counts as one mended choice. The loop has already mended the other
  // settings, so nothing else adds to the count.
  host.prefs.setText(GamePrefs::PAWN_TYPE, "fast");
  EXPECT_EQ(GamePrefs::mendChoices(host.prefs, host.log), 1);
  EXPECT_EQ(host.prefs.getInt(GamePrefs::PAWN_TYPE, -9), 0);

  // All four seats start with colour 2. The first keeps it and the others get the free colours in
  // rising order, 0, 1 and 3, which makes three changes.
  for (const char* key : GamePrefs::colorKeys) host.prefs.setInt(key, 2);
  EXPECT_EQ(GamePrefs::mendColors(host.prefs, host.log), 3);
  std::vector<int> colors;
  for (const char* key : GamePrefs::colorKeys) colors.push_back(host.prefs.getInt(key, -1));
  EXPECT_EQ(colors, (std::vector<int>{2, 0, 1, 3}));
}

}  // namespace

}  // namespace zk
