/*
 * Tests the banner that tells the player about trouble with the preferences file, over the game
 * scene in a 540 by 960 window. Each test prepares the config path inside a temporary home before
 * it calls open, because the file is read while the app starts. The cases cover a damaged file, a
 * blocked folder and an oversized name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../host/TestSupport.h"
#include "app/App.h"
#include "app/NoticeBanner.h"

// The window as the player starts it (own preferences, not a scripted run), drawn offscreen.

namespace zk {
namespace {

namespace fs = std::filesystem;

// Strict comparisons let rectangles that only share an edge pass as separate.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class NoticeBannerTest : public ::testing::Test {
 protected:
  void writePrefs(const std::string& text) {
    fs::create_directories(fs::path(home.path()) / "config");
    std::ofstream(home / "config/prefs.json", std::ios::binary) << text;
  }
  void open(const std::string& lang = "en") {
    AppOptions options;
    options.width = 540;
    options.height = 960;
    options.lang = lang;
    // The banner over the game scene, whose board views it must keep clear of.
    options.scene = 1;
    app = std::make_unique<App>(options);
    std::string problem;
    ASSERT_TRUE(app->start(problem)) << problem;
  }
  View* banner() const { return app->root()->find(NoticeBanner::kName); }

  // Member order matters: home must exist before zelkaroHome takes its path, and app, declared
  // last, is destroyed first, while the folder and variables are still in place.
  test::TempDir home;
  test::EnvVar zelkaroHome{"ZELKARO_HOME", home.path()};
  test::EnvVar video{"SDL_VIDEODRIVER", "offscreen"};
  test::EnvVar audio{"SDL_AUDIODRIVER", "dummy"};
  // No graphics driver is loaded for a picture nobody sees.
  test::EnvVar render{"SDL_RENDER_DRIVER", "software"};
  std::unique_ptr<App> app;
};

TEST_F(NoticeBannerTest, ADamagedFileIsToldOnceInThePlayersLanguageWithWhereItWent) {
  for (const std::string lang : {"en", "ru", "hi"}) {
    SCOPED_TRACE(lang);
    // The JSON stops before its value, so it cannot be parsed.
    writePrefs("{\"Language\": ");
    open(lang);
    ASSERT_NE(banner(), nullptr);
    EXPECT_TRUE(banner()->isShown());
    const View* text = banner()->child("NoticeText");
    ASSERT_NE(text, nullptr);
    EXPECT_THAT(text->text(), ::testing::HasSubstr(home / "config/prefs.json.damaged"));
    // The placeholder must have been replaced.
    EXPECT_EQ(text->text().find("%1$s"), std::string::npos);
    for (const auto& overflow : app->measure(540, 960)) EXPECT_NE(overflow.view, "NoticeText");
    for (const char* other : {"Dice1", "Dice2", "StartErrorPanel", "PlayerButton1"}) {
      EXPECT_FALSE(overlap(banner()->rect(), app->root()->find(other)->rect())) << other;
    }
    app->frame(0);
    banner()->click();
    EXPECT_FALSE(banner()->isShown());
    // Removes the copy set aside in this pass; the reset then ends the app before the next
    // language opens its own.
    fs::remove(home / "config/prefs.json.damaged");
    app.reset();
  }
}

TEST_F(NoticeBannerTest, AFileWhereTheFolderShouldBeIsToldAndACleanStartShowsNothing) {
  // A plain file named config stops a folder of that name from being made.
  std::ofstream(home / "config", std::ios::binary) << "not a folder";
  open();
  ASSERT_NE(banner(), nullptr);
  EXPECT_THAT(banner()->child("NoticeText")->text(),
              ::testing::AllOf(::testing::HasSubstr("cannot be saved"),
                               ::testing::HasSubstr(home / "config/prefs.json")));
  app.reset();
  fs::remove(home / "config");
  open();
  EXPECT_EQ(banner(), nullptr);
}

TEST_F(NoticeBannerTest, AHugeNameStartsTheWindowWithTheNameCut) {
  // 10 << 20 is 10,485,760 letters in well-formed JSON, so no banner is due and the name is cut to
  // 24.
  writePrefs("{\"PlayerName\": \"" + std::string(10 << 20, 'q') + "\"}");
  open();
  EXPECT_EQ(banner(), nullptr);
  EXPECT_EQ(app->root()->find("PlayerButton1")->child(0)->text(), std::string(24, 'q'));
  app->frame(0);
}

}  // namespace
}  // namespace zk
