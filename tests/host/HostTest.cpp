/*
 * Tests the host object that ties together files, preferences, scenes, the scheduler and the log,
 * along with the log and the audio source on their own. The host tests build one from test options
 * over a temporary folder, then check effects that cross parts, such as a scene change ending
 * routines or a routine's exception arriving in the log.
 */
#include "host/Host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"

namespace zk {
namespace {

// Never finishes by itself, so it ends only when the scheduler drops it. It holds a reference to
// the scheduler, which must outlive it.
Routine forever(Scheduler& s) {
  for (;;) co_await s.nextFrame();
}

TEST(HostTest, TestOptionsGiveAnIsolatedHost) {
  test::TempDir dir;
  Host host(Host::testOptions(dir.path(), 77));
  EXPECT_EQ(host.random.seed(), 77u);
  EXPECT_EQ(host.files.dataDir(), dir.path());
  EXPECT_EQ(host.files.assetDir(), ZK_ASSET_DIR);
  EXPECT_EQ(host.culture.name(), "en-US");
  host.prefs.setInt("Language", 1);
  // The preference set just above must stay in memory; a file in the folder would mean that test
  // runs write to disk.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_EQ(host.prefs.loadProblem(), "");
}

TEST(HostTest, ChangingSceneStopsTheOldScenesRoutines) {
  test::TempDir dir;
  Host host(Host::testOptions(dir.path()));
  host.scenes.setBuilder(0, [&host](View&) {
    host.scheduler.start("blink", forever(host.scheduler));
    return std::make_unique<SceneController>();
  });
  ASSERT_TRUE(host.scenes.load(0));
  EXPECT_TRUE(host.scheduler.isRunning("blink"));
  // The builder starts another routine on this second load, so a count of 1 below means the first
  // one is gone.
  ASSERT_TRUE(host.scenes.load(0));
  EXPECT_EQ(host.scheduler.runningCount(), 1u);
}

TEST(HostTest, OptionsFromEnvironmentUseTheHomeFolder) {
  test::EnvVar home("ZELKARO_HOME", "/zk"), assets("ZELKARO_ASSETS", "/assets"),
      lcAll("LC_ALL", "tr_TR.UTF-8");
  const HostOptions options = Host::optionsFromEnvironment();
  EXPECT_EQ(options.prefsPath, "/zk/config/prefs.json");
  EXPECT_EQ(options.dataDir, "/zk/data");
  EXPECT_EQ(options.assetDir, "/assets");
  EXPECT_EQ(options.culture, "tr-TR");
}

TEST(HostTest, SchedulerFailuresReachTheHostLog) {
  test::TempDir dir;
  Host host(Host::testOptions(dir.path()));
  // The unreachable co_return makes the lambda a coroutine. Without it the exception would leave
  // the lambda before start() was called, and the scheduler would never see it.
  host.scheduler.start("bad", []() -> Routine {
    throw std::runtime_error("nope");
    co_return;
  }());
  EXPECT_TRUE(host.log.contains("routine bad failed: nope"));
}

TEST(LogTest, KeepsTheNewestLines) {
  Log log;
  for (int i = 0; i < 5000; ++i) log.line("line " + std::to_string(i));
  EXPECT_EQ(log.lines().size(), 4096u);
  // With 5000 lines and room for 4096, the oldest 904 (0 to 903) are dropped.
  EXPECT_EQ(log.lines().front(), "line 904");
  EXPECT_EQ(log.lines().back(), "line 4999");
  EXPECT_TRUE(log.contains("ne 4999"));
  EXPECT_FALSE(log.contains("line 903"));
}

TEST(LogTest, ALogNobodyReadsKeepsNothingUnlessEchoed) {
  Log log;
  log.line("kept");
  log.setKept(false);
  // A line is wanted if it is kept or echoed, so callers can ask before building one.
  EXPECT_FALSE(log.wanted());
  log.line("dropped");
  EXPECT_EQ(log.lines().size(), 1u) << "the lines kept before stay";
  log.setEcho(true);
  EXPECT_TRUE(log.wanted()) << "an echoed line is read on stderr";
  log.setEcho(false);
  log.setKept(true);
  log.line("kept again");
  EXPECT_EQ(log.lines().back(), "kept again");
}

TEST(AudioSourceTest, PlayRecordsAndHandsTheClipToThePlayer) {
  AudioSource audio;
  std::vector<std::string> heard;
  audio.setPlayer([&](const std::string& clip) { heard.push_back(clip); });
  audio.setClip("dice");
  // play() uses the clip set at that moment; setClip() alone records nothing, and playing the same
  // clip twice gives two entries.
  audio.play();
  audio.setClip("cash");
  audio.play();
  audio.play();
  EXPECT_THAT(audio.played(), ::testing::ElementsAre("dice", "cash", "cash"));
  EXPECT_EQ(heard, audio.played());
  audio.clearPlayed();
  EXPECT_TRUE(audio.played().empty());
}

}  // namespace
}  // namespace zk
