// Saving never costs the previous game: a failed write leaves it, and a save cut off at any
// moment leaves either the old or the new complete game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "HeadlessGame.h"
#include "host/Files.h"

namespace zk::test {

namespace {

std::string fileText(const std::string& path) {
  return Files::readFile(path).value_or("");
}

}  // namespace

TEST(SaveFile, WritesTheGameAndReadsItBack) {
  TempDir dir;
  HeadlessGame table(dir.path(), 41);
  for (int i = 0; i < 25; ++i) table.step();
  BackupManager backup(table.host.files);
  EXPECT_FALSE(backup.hasSavedGame());
  ASSERT_EQ(backup.writeToFile(*table.rules, "SavedBoard"), "");
  EXPECT_TRUE(backup.hasSavedGame());
  EXPECT_EQ(fileText(backup.path()), table.save());

  Host host(Host::testOptions(dir.path()));
  Board board(host.files, host.random, host.log);
  Game game;
  ResumePoint point;
  ASSERT_EQ(BackupManager(host.files).readFromFile(game, board, point), "");
  EXPECT_EQ(point.state, table.rules->state());
  EXPECT_TRUE(backup.deleteFile());
  EXPECT_FALSE(backup.hasSavedGame());
}

TEST(SaveFile, ADecidedGameIsNotSaved) {
  TempDir dir;
  HeadlessGame table(dir.path(), 42, 2);
  while (table.step() && table.rules->state().winner < 0) {
  }
  ASSERT_GE(table.rules->state().winner, 0);
  BackupManager backup(table.host.files);
  EXPECT_NE(backup.writeToFile(*table.rules), "");
  EXPECT_FALSE(backup.hasSavedGame());
}

TEST(SaveFile, AFailedWriteReportsAndKeepsTheOldFile) {
  TempDir dir;
  HeadlessGame table(dir.path(), 43);
  BackupManager backup(table.host.files);
  ASSERT_EQ(backup.writeToFile(*table.rules), "");
  const std::string old = fileText(backup.path());
  for (int i = 0; i < 30; ++i) table.step();

  // A folder that cannot take the temporary file (its place is held by a directory).
  HeadlessGame blocked(dir / "blocked", 43);
  const auto holder = std::filesystem::path(dir / "blocked") / BackupManager::kFileName / "x";
  std::filesystem::create_directories(holder);
  const std::string error = BackupManager(blocked.host.files).writeToFile(*blocked.rules);
  EXPECT_NE(error.find("could not be saved"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::exists(holder));

  // A full disk: the child may write only a few bytes.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{512, 512};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool refused = !backup.writeToFile(*table.rules).empty();
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the short write was reported";
  EXPECT_EQ(fileText(backup.path()), old);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename().string().find("SaveGame.xml."), std::string::npos)
        << "a temporary file was left: " << entry.path();
  }
}

// A child saves two games in turn without end; it is killed at seeded moments, and the file
// is each time one of the two games, complete.
TEST(SaveFile, KilledWhileSavingLeavesTheOldOrTheNewGame) {
  TempDir dir;
  HeadlessGame first(dir.path(), 44);
  HeadlessGame second(dir.path(), 45);
  for (int i = 0; i < 80; ++i) second.step();
  BackupManager backup(first.host.files);
  ASSERT_EQ(backup.writeToFile(*first.rules), "");
  const std::string a = first.save();
  const std::string b = second.save();
  ASSERT_NE(a, b);
  Random moments(46);
  for (int round = 0; round < 40; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) backup.writeToFile(i % 2 ? *first.rules : *second.rules);
    }
    ::usleep(static_cast<useconds_t>(moments.range(200, 20000)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string now = fileText(backup.path());
    ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    HeadlessGame resumed(dir.path(), now, 1);
    ASSERT_EQ(resumed.error(), "");
  }
}

}  // namespace zk::test
