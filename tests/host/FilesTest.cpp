/*
 * Exercises file access confined to two roots, a writable data folder and a resource folder,
 * against real temporary directories. Relative names go through the instance methods, which refuse
 * a path that could leave its root, while the static readFile and writeFileAtomic take a full path
 * and are used here to set up files or look behind the instance. The last tests cover size limits
 * with their reason texts and how the environment picks both roots.
 */
#include "host/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestSupport.h"

namespace zk {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

TEST(FilesTest, OnlyPlainRelativePathsAreSafe) {
  struct Case {
    std::string path;
    bool safe;
  };
  // Dots matter only when they make up a whole component: "..hidden" and "a..b/c" pass, "a/.."
  // does not. Backslashes count as separators too. The explicit length 3 keeps the NUL inside the
  // string; built from the bare literal it would end after "a".
  const Case cases[] = {
      {"save.xml", true},  {"BoardXML/world.xml", true},
      {"a/./b", true},     {"dir/", true},
      {"..hidden", true},  {"a..b/c", true},
      {"", false},         {"/etc/passwd", false},
      {"..", false},       {"../x", false},
      {"a/../b", false},   {"a/..", false},
      {"a\\..\\b", false}, {std::string("a\0b", 3), false},
  };
  for (const Case& c : cases) EXPECT_EQ(Files::isSafeRelative(c.path), c.safe) << c.path;
}

TEST(FilesTest, DataFolderIsMadeOnTheFirstWriteAndFilesRoundTrip) {
  test::TempDir dir;
  Files files(dir / "data/zelkaro", dir.path());
  EXPECT_FALSE(files.exists("save.xml"));
  EXPECT_EQ(files.read("save.xml"), std::nullopt);
  ASSERT_TRUE(files.write("save.xml", "first"));
  // The length 15 is 6 + 1 + 8 characters, so the NUL and the text after it are really written.
  // This second write also shows that an existing file is replaced.
  ASSERT_TRUE(files.write("save.xml", std::string("second\0with nul", 15)));
  EXPECT_TRUE(files.exists("save.xml"));
  EXPECT_EQ(files.read("save.xml"), std::string("second\0with nul", 15));
  // The folder must hold nothing but the target, so a temporary left behind by either write would
  // fail here.
  EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(dir / "data/zelkaro"), {}),
              ElementsAre(fs::path(dir / "data/zelkaro/save.xml")));
  EXPECT_TRUE(files.remove("save.xml"));
  EXPECT_FALSE(files.exists("save.xml"));
  EXPECT_FALSE(files.remove("save.xml"));
}

TEST(FilesTest, UnsafePathsReachNothing) {
  test::TempDir dir;
  fs::create_directories(dir / "data");
  fs::create_directories(dir / "assets");
  std::ofstream(dir / "secret") << "outside";
  Files files(dir / "data", dir / "assets");
  EXPECT_FALSE(files.write("../secret", "overwritten"));
  EXPECT_FALSE(files.exists("../secret"));
  EXPECT_FALSE(files.read("../secret"));
  EXPECT_FALSE(files.remove("../secret"));
  EXPECT_FALSE(files.readResource("../secret"));
  // This file exists, but its path is absolute and so is refused even for a lookup.
  EXPECT_FALSE(files.resourceExists(dir / "secret"));
  EXPECT_TRUE(files.listResources("..").empty());
  // Reading by full path proves that the write and the remove above did not touch the file
  // outside.
  EXPECT_EQ(Files::readFile(dir / "secret"), "outside");
}

TEST(FilesTest, ListResourcesGivesSortedNamesWithoutExtensions) {
  test::TempDir dir;
  fs::create_directories(dir / "Textures/Dice/nested");
  for (const char* name : {"b.svg", "a.svg", "a.png", "c", ".gitkeep"}) {
    std::ofstream(dir / ("Textures/Dice/" + std::string(name))) << "x";
  }
  Files files(dir / "data", dir.path());
  // a.svg and a.png share one entry because the extension is cut before duplicates are dropped.
  // The subfolder and .gitkeep are left out, and c is listed though it has no extension.
  EXPECT_THAT(files.listResources("Textures/Dice"), ElementsAre("a", "b", "c"));
  EXPECT_TRUE(files.resourceExists("Textures/Dice/a.svg"));
  EXPECT_FALSE(files.resourceExists("Textures/Dice/nested"));
  EXPECT_EQ(files.readResource("Textures/Dice/b.svg"), "x");
  EXPECT_TRUE(files.listResources("Textures/None").empty());
}

TEST(FilesTest, ReadFileRefusesDirectoriesAndMissingFiles) {
  test::TempDir dir;
  EXPECT_EQ(Files::readFile(dir.path()), std::nullopt);
  EXPECT_EQ(Files::readFile(dir / "missing"), std::nullopt);
  EXPECT_FALSE(Files::writeFileAtomic(dir / "missing-dir/file", "x"));
}

TEST(FilesTest, ReadsStopAtTheLimitAndSayWhy) {
  test::TempDir dir;
  const std::string path = dir / "file";
  Files::writeFileAtomic(path, std::string(1000, 'x'));
  std::string why;
  // The limit is inclusive: 1000 bytes pass at 1000 and fail at 999.
  EXPECT_EQ(Files::readFile(path, 1000, &why)->size(), 1000u);
  EXPECT_EQ(Files::readFile(path, 999, &why), std::nullopt);
  EXPECT_EQ(why, "larger than 999 bytes");
  EXPECT_EQ(Files::readFile(dir / "missing", 10, &why), std::nullopt);
  EXPECT_EQ(why, "not found");
  EXPECT_EQ(Files::readFile(dir.path(), 10, &why), std::nullopt);
  EXPECT_EQ(why, "not a file");
  EXPECT_FALSE(Files::writeFileAtomic(dir / "missing-dir/file", "x", &why));
  // The reason for a failed write is the system's own error text, unlike the fixed phrases that
  // reads give.
  EXPECT_EQ(why, "No such file or directory");
  EXPECT_EQ(Files::sizeText(Files::kDefinitionLimit), "1 MB");
}

TEST(FilesTest, FromEnvironmentPicksTheFolders) {
  struct Case {
    std::optional<std::string> zelkaroHome, xdgData, home, assets;
    std::string data, assetDir;
  };
  // ZELKARO_HOME wins and gets /data appended; otherwise XDG_DATA_HOME gets /zelkaro, but only if
  // it is absolute, so "not/absolute" falls through to HOME.
  const Case cases[] = {
      {"/z", "/x", "/h", "/a", "/z/data", "/a"},
      {std::nullopt, "/x", "/h", std::nullopt, "/x/zelkaro", ZK_ASSET_DIR},
      {"", "not/absolute", "/h", "", "/h/.local/share/zelkaro", ZK_ASSET_DIR},
      {std::nullopt, std::nullopt, "/h", std::nullopt, "/h/.local/share/zelkaro", ZK_ASSET_DIR},
  };
  for (const Case& c : cases) {
    test::EnvVar a("ZELKARO_HOME", c.zelkaroHome), b("XDG_DATA_HOME", c.xdgData), d("HOME", c.home),
        e("ZELKARO_ASSETS", c.assets);
    const Files files = Files::fromEnvironment();
    EXPECT_EQ(files.dataDir(), c.data);
    EXPECT_EQ(files.assetDir(), c.assetDir);
  }
}

}  // namespace
}  // namespace zk
