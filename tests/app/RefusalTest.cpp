/*
 * Checks that the app reports the problem in words when it is given a broken board, a missing
 * asset folder or a folder as the picture's path. A broken board still lets start succeed, with
 * the refusal kept in setupProblem, while a missing asset folder makes start itself fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../host/TestSupport.h"
#include "app/App.h"

// What the window says when it cannot do what the command line asks.

namespace zk {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

AppOptions picture() {
  AppOptions options;
  options.headless = true;
  options.width = 270;
  options.height = 480;
  options.lang = "en";
  return options;
}

TEST(RefusalTest, ABoardTheSetupRefusesIsShownAndReportedNotPlayed) {
  test::TempDir assets;
  // Works on a copy, so the assets other tests read stay as they are.
  fs::copy(ZK_ASSET_DIR, assets.path(), fs::copy_options::recursive);
  const fs::path squares = fs::path(assets.path()) / "BoardXML/BoardItemWorld.xml";
  std::stringstream text;
  text << std::ifstream(squares).rdbuf();
  std::string xml = text.str();
  // The 12 replaced characters are the whole of "<Price>7500<"; only the first match changes,
  // which the expected message names as square 1.
  xml.replace(xml.find("<Price>7500<"), 12, "<Price>0<");
  std::ofstream(squares, std::ios::trunc) << xml;
  test::EnvVar env("ZELKARO_ASSETS", assets.path());

  AppOptions options = picture();
  options.turns = 3;
  App app(options);
  std::string problem;
  ASSERT_TRUE(app.start(problem)) << problem;
  EXPECT_THAT(app.setupProblem(),
              HasSubstr("BoardXML/BoardItemWorld.xml: square 1 (board_world_1): Price 0"));
  EXPECT_FALSE(app.playScript(problem));
  EXPECT_TRUE(app.root()->find("StartErrorPanel")->isShown());
  EXPECT_EQ(app.root()->find("StartError")->text(), app.setupProblem());
  for (const auto& overflow : app.measure(270, 480)) EXPECT_NE(overflow.view, "StartError");
}

TEST(RefusalTest, AMissingAssetFolderAndAPictureOverAFolderAreNamed) {
  test::TempDir dir;
  {
    // The variable lasts only for this block, so the app below finds its assets again.
    test::EnvVar env("ZELKARO_ASSETS", dir / "nowhere");
    App app(picture());
    std::string problem;
    EXPECT_FALSE(app.start(problem));
    EXPECT_THAT(problem, HasSubstr("not in " + dir / "nowhere"));
  }
  App app(picture());
  std::string problem;
  ASSERT_TRUE(app.start(problem)) << problem;
  EXPECT_TRUE(app.setupProblem().empty());
  EXPECT_FALSE(app.savePng(dir.path(), problem));
  EXPECT_EQ(problem, "could not write " + dir.path() + ": it is a folder");
  EXPECT_TRUE(fs::is_directory(dir.path()));
}

}  // namespace
}  // namespace zk
