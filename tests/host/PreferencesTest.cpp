/*
 * Tests a store of ints and strings kept in one flat JSON file, mostly by writing a file, opening
 * the store on it and then looking at the directory. Loading happens in the constructor, and a bad
 * file is moved aside there, so its path is free for the next save. Each changed value is saved at
 * once unless writes are held, and a second store on the same path shows what reached the disk.
 * Failures never stop the store from working in memory; they surface through loadProblem(),
 * notice() and the log.
 */
#include "host/Preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "host/Files.h"
#include "host/Log.h"

namespace zk {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

void writeRaw(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Sorted because directory iteration has no defined order, while the tests compare exact lists.
std::vector<std::string> dirEntries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PreferencesTest, MissingFileIsAnEmptyStoreAndTheDirectoryIsMadeOnTheFirstSet) {
  test::TempDir dir;
  const std::string path = dir / "a/b/prefs.json";
  Log log;
  Preferences prefs(path, &log);
  // A missing file is the normal first start, so it is neither a problem nor worth a log line.
  EXPECT_EQ(prefs.loadProblem(), "");
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(prefs.hasKey("Language"));
  EXPECT_EQ(prefs.getInt("Language", 1), 1);
  prefs.setInt("Language", 0);
  EXPECT_TRUE(fs::exists(path));
}

TEST(PreferencesTest, ValuesSurviveAReloadAndWritesLeaveNoTemporaryFile) {
  test::TempDir dir;
  const std::string path = dir / "prefs.json";
  {
    // The inner scope destroys this store before the file is read again, so the values below can
    // only come from disk.
    Preferences prefs(path);
    prefs.setInt("PlayerCount", 2);
    prefs.setInt("Low", INT_MIN);
    prefs.setInt("High", INT_MAX);
    // Quotes, a backslash and non-ASCII letters must survive JSON escaping in both directions.
    prefs.setText("userName", "Ayşe \"the bold\" \\ ünal");
    prefs.setText("gone", "x");
    prefs.remove("gone");
    prefs.setInt("PlayerCount", 3);
  }
  EXPECT_THAT(dirEntries(dir.path()), ::testing::ElementsAre("prefs.json"));
  Preferences again(path);
  EXPECT_EQ(again.loadProblem(), "");
  EXPECT_EQ(again.getInt("PlayerCount", 0), 3);
  EXPECT_EQ(again.getInt("Low", 0), INT_MIN);
  EXPECT_EQ(again.getInt("High", 0), INT_MAX);
  EXPECT_EQ(again.getText("userName", ""), "Ayşe \"the bold\" \\ ünal");
  EXPECT_FALSE(again.hasKey("gone"));
}

// Reading with the wrong type gives the fallback and leaves the stored value alone; there is no
// conversion between text and number.
TEST(PreferencesTest, AKeyOfTheOtherKindReadsAsItsFallback) {
  Preferences prefs("");
  prefs.setText("name", "Deniz");
  prefs.setInt("count", 4);
  EXPECT_TRUE(prefs.hasKey("name"));
  EXPECT_EQ(prefs.getInt("name", 7), 7);
  EXPECT_EQ(prefs.getText("count", "fallback"), "fallback");
  EXPECT_EQ(prefs.getText("name", ""), "Deniz");
  EXPECT_EQ(prefs.getInt("count", 0), 4);
}

TEST(PreferencesTest, DamagedFileIsReportedMovedAsideAndNeverOverwritten) {
  struct Case {
    const char* content;
    const char* reason;  // a fragment of the reported reason
  };
  // Values must fit an int: 3000000000 is above 2147483647, and the 30-digit number does not even
  // fit 64 bits, yet both get the same reason. A second object after the first is a parse error,
  // not ignored text.
  const Case cases[] = {
      {"{\"Language\": 1,", "parse error"},
      {"", "parse error"},
      {"[1, 2]", "top level is an array"},
      {"7", "top level is a single value"},
      {"{\"Language\": {\"code\": 1}}", "\"Language\" is a nested object"},
      {"{\"Language\": [1]}", "\"Language\" is an array"},
      {"{\"Language\": 1.5}", "\"Language\" is a number with a fraction"},
      {"{\"Sound\": true}", "\"Sound\" is true or false"},
      {"{\"Sound\": null}", "\"Sound\" is null"},
      {"{\"Money\": 3000000000}", "\"Money\" is a number too large"},
      {"{\"Money\": -3000000000}", "\"Money\" is a number too large"},
      {"{\"Money\": 123456789012345678901234567890}", "\"Money\" is a number too large"},
      {"{\"a\": 1} {\"b\": 2}", "parse error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    test::TempDir dir;
    const std::string path = dir / "prefs.json";
    writeRaw(path, c.content);
    Log log;
    Preferences prefs(path, &log);
    EXPECT_THAT(prefs.loadProblem(), HasSubstr(path));
    EXPECT_THAT(prefs.loadProblem(), HasSubstr(c.reason));
    EXPECT_THAT(log.lines(), ::testing::ElementsAre(prefs.loadProblem()));
    // One bad entry rejects the whole file: the first row has a readable Language before the
    // error, but nothing of it is taken over.
    EXPECT_FALSE(prefs.hasKey("Language"));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(Files::readFile(path + ".damaged"), c.content);
    EXPECT_EQ(prefs.notice().kind, Preferences::Notice::Kind::MovedAside);
    EXPECT_EQ(prefs.notice().path, path + ".damaged");

    // This save creates a new file at the freed path, and the damaged copy must keep its old bytes
    // so that a user can still recover them.
    prefs.setInt("Language", 3);
    EXPECT_EQ(Files::readFile(path + ".damaged"), c.content);
    EXPECT_EQ(Preferences(path).getInt("Language", 0), 3);
  }
}

TEST(PreferencesTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
  test::TempDir dir;
  const std::string path = dir / "prefs.json";
  writeRaw(path, "first {");
  // Constructing the store is enough to move the file aside, which lets the next line put a second
  // damaged file at the same path.
  Preferences one(path);
  writeRaw(path, "second {");
  Preferences two(path);
  // The name .damaged is already taken, so a number is added instead of overwriting the earlier
  // copy.
  EXPECT_THAT(two.loadProblem(), HasSubstr(path + ".damaged.1"));
  EXPECT_EQ(Files::readFile(path + ".damaged"), "first {");
  EXPECT_EQ(Files::readFile(path + ".damaged.1"), "second {");
}

TEST(PreferencesTest, UnreadablePathIsReportedAndLeftAlone) {
  test::TempDir dir;
  const std::string path = dir / "prefs.json";
  fs::create_directory(path);  // something is there, but not a file we can read
  Log log;
  Preferences prefs(path, &log);
  EXPECT_THAT(prefs.loadProblem(), HasSubstr(path));
  EXPECT_EQ(log.lines().size(), 1u);
  // The value cannot be saved over a directory but is still held for this run. The directory is
  // not renamed either, unlike a damaged file.
  prefs.setInt("Language", 2);
  EXPECT_EQ(prefs.getInt("Language", 0), 2);
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_THAT(dirEntries(dir.path()), ::testing::ElementsAre("prefs.json"));
}

TEST(PreferencesTest, ParseAcceptsOnlyAFlatObjectOfIntsAndStrings) {
  std::map<std::string, std::variant<int, std::string>> values;
  std::string why;
  ASSERT_TRUE(Preferences::parse(R"({"a": -12, "b": "text", "c": "", "a": 5})", values, why))
      << why;
  // Four entries give three keys because "a" appears twice; the later value, 5, wins over -12.
  EXPECT_EQ(values.size(), 3u);
  EXPECT_EQ(std::get<int>(values["a"]), 5);
  EXPECT_EQ(std::get<std::string>(values["b"]), "text");
  // The map still holds the three values from before, so this also checks that a successful parse
  // replaces the contents and does not add to them.
  EXPECT_TRUE(Preferences::parse("{}", values, why));
  EXPECT_TRUE(values.empty());
  // Nesting this deep has to be refused early; a parser that recursed once per bracket could run
  // out of stack.
  EXPECT_FALSE(
      Preferences::parse(std::string(100000, '[') + std::string(100000, ']'), values, why));
  // The byte 0xff cannot occur in valid UTF-8, so the string is refused.
  EXPECT_FALSE(Preferences::parse("{\"a\": \"\xff\"}", values, why));
}

TEST(PreferencesTest, DefaultPathFollowsTheEnvironment) {
  struct Case {
    std::optional<std::string> zelkaroHome, xdgConfig, home;
    std::string expected;
  };
  // Under ZELKARO_HOME the file goes to config/, while under the XDG and HOME folders it goes to a
  // zelkaro folder. A relative XDG_CONFIG_HOME is skipped in favour of HOME.
  const Case cases[] = {
      {"/z", "/x", "/h", "/z/config/prefs.json"},
      {std::nullopt, "/x", "/h", "/x/zelkaro/prefs.json"},
      {"", "relative/dir", "/h", "/h/.config/zelkaro/prefs.json"},
      {std::nullopt, std::nullopt, "/h", "/h/.config/zelkaro/prefs.json"},
  };
  for (const Case& c : cases) {
    test::EnvVar a("ZELKARO_HOME", c.zelkaroHome), b("XDG_CONFIG_HOME", c.xdgConfig),
        d("HOME", c.home);
    EXPECT_EQ(Preferences::defaultPath(), c.expected);
  }
}

TEST(PreferencesTest, AnOversizedFileIsSetAsideLikeADamagedOne) {
  test::TempDir dir;
  const std::string path = dir / "prefs.json";
  // The text alone fills the limit and the JSON around it goes over, so a valid file is refused
  // for its size only.
  writeRaw(path, "{\"PlayerName\": \"" + std::string(Preferences::kFileLimit, 'a') + "\"}");
  Preferences prefs(path);
  EXPECT_THAT(prefs.loadProblem(), HasSubstr("larger than 16 MB"));
  EXPECT_EQ(prefs.notice().path, path + ".damaged");
  EXPECT_FALSE(prefs.hasKey("PlayerName"));
  // The file is moved whole, not cut to the limit.
  EXPECT_GT(fs::file_size(path + ".damaged"), Preferences::kFileLimit);
}

TEST(PreferencesTest, ARewrittenFileKeepsItsModeAndItsSymlink) {
  test::TempDir dir;
  const std::string real = dir / "real.json";
  const std::string link = dir / "prefs.json";
  writeRaw(real, "{}");
  fs::permissions(real, fs::perms(0640));
  fs::create_symlink(real, link);
  // The store is opened through the link, and saving must reach the file behind it. Renaming a new
  // file onto the link's own path would replace the link, and a new file would not have the old
  // mode 0640 by itself.
  Preferences prefs(link);
  prefs.setInt("Language", 4);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::mask, fs::perms(0640));
  EXPECT_EQ(Preferences(real).getInt("Language", 0), 4);

  // A new file gets what the umask leaves, as any program's would (not 0600).
  const mode_t before = ::umask(027);
  // A mode of 0666 under umask 027 leaves 0640. The file is created by the first set, so that call
  // has to come before the old umask is put back.
  Preferences fresh(dir / "fresh.json");
  fresh.setInt("Language", 1);
  ::umask(before);
  EXPECT_EQ(fs::status(dir / "fresh.json").permissions() & fs::perms::mask, fs::perms(0640));
}

TEST(PreferencesTest, OnlyOurOwnStaleTemporariesAreRemovedByTheNextWrite) {
  test::TempDir dir;
  const std::string path = dir / "prefs.json";
  const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Only the first name is removed: it has this file's name, the .zk-tmp. marker and exactly six
  // characters after it. The others are a different file's temporary, a plain backup and a suffix
  // of eight characters.
  for (const char* name : {"prefs.json.zk-tmp.Ab12Cd", "prefs.json.backup", "other.zk-tmp.Ab12Cd",
                           "prefs.json.zk-tmp.toolong1"}) {
    writeRaw(dir / name, "left");
    fs::last_write_time(dir / name, anHourAgo);
  }
  // Younger than this process: another run may be writing it right now.
  writeRaw(dir / "prefs.json.zk-tmp.Fresh1", "busy");
  fs::last_write_time(dir / "prefs.json.zk-tmp.Fresh1",
                      fs::file_time_type::clock::now() + std::chrono::hours(1));
  Preferences prefs(path);
  prefs.setInt("Language", 1);
  EXPECT_THAT(dirEntries(dir.path()),
              ::testing::ElementsAre("other.zk-tmp.Ab12Cd", "prefs.json", "prefs.json.backup",
                                     "prefs.json.zk-tmp.Fresh1", "prefs.json.zk-tmp.toolong1"));
}

TEST(PreferencesTest, AnUnwritableFolderIsToldOnceAndTheStoreKeepsWorking) {
  test::TempDir dir;
  // A file in place of the folder makes creating the folder fail with "Not a directory", whatever
  // rights the test runs with.
  writeRaw(dir / "config", "a file where the folder should be");
  const std::string path = dir / "config/prefs.json";
  Log log;
  Preferences prefs(path, &log);
  EXPECT_EQ(prefs.notice().kind, Preferences::Notice::Kind::None);
  // All 29 saves fail, but just the first is logged, so a lasting fault does not flood the log.
  for (int i = 0; i < 29; ++i) prefs.setInt("Key" + std::to_string(i), i);
  EXPECT_EQ(prefs.getInt("Key28", 0), 28);
  EXPECT_EQ(prefs.notice().kind, Preferences::Notice::Kind::NotSaved);
  EXPECT_EQ(prefs.notice().path, path);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines().front(), HasSubstr("could not be written (Not a directory)"));
}

TEST(PreferencesTest, UnchangedValuesAreNotWrittenAndHeldWritesGoOutOnce) {
  test::TempDir dir;
  const std::string path = dir / "prefs.json";
  Preferences prefs(path);
  prefs.setText("GameType", "newGame");
  // Deleting the file turns it into a probe: if setting the same value wrote anything, the file
  // would be back.
  fs::remove(path);
  prefs.setText("GameType", "newGame");
  EXPECT_FALSE(fs::exists(path));
  {
    const Preferences::HeldWrites outer(prefs);
    {
      // Holds nest: the end of the inner one writes nothing while the outer one lasts, so the file
      // is still absent after B is set.
      const Preferences::HeldWrites inner(prefs);
      prefs.setInt("A", 1);
    }
    prefs.setInt("B", 2);
    EXPECT_FALSE(fs::exists(path));
  }
  const Preferences again(path);
  EXPECT_EQ(again.getInt("A", 0), 1);
  EXPECT_EQ(again.getInt("B", 0), 2);
  // GameType was not set again after the file was deleted, so finding it here shows that a save
  // writes the whole store, not just the changed keys.
  EXPECT_EQ(again.getText("GameType", ""), "newGame");
}

}  // namespace
}  // namespace zk
