#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace zk {

namespace {

namespace fs = std::filesystem;

// The one-way order of the layers under src/: each may include only those before it. sim
// and app stand side by side on top, and app, the window, reaches the game only through
// host. bot and save have their places before they have folders.
const std::map<std::string, int>& ranks() {
  static const std::map<std::string, int> order = {
      {"host", 0}, {"model", 1}, {"start", 2}, {"turn", 3}, {"dealing", 4},
      {"bot", 5},  {"save", 6},  {"ui", 7},    {"sim", 8},  {"app", 8}};
  return order;
}

std::string why(const std::string& from, const std::string& to) {
  const auto& order = ranks();
  if (!order.count(from)) return "the folder " + from + " has no place in the layer order";
  if (from == to) return "";
  if (from == "app" && to != "host") return "the window reaches the game only through host";
  if (!order.count(to)) return to + " is no layer";
  if (order.at(to) >= order.at(from)) return from + " may not include " + to + ", above it";
  return "";
}

struct Violation {
  std::string where;  // file:line
  std::string include;
  std::string reason;
};

// Every #include "…" of every source under src: a name without a folder is one of the
// including file's own folder; <…> includes are the system's and the libraries'.
std::vector<Violation> violations(const fs::path& src, int& includes) {
  static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Violation> found;
  includes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const fs::path relative = fs::relative(entry.path(), src);
    if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end()) {
      found.push_back({relative.string(), "", "a source outside every layer folder"});
      continue;
    }
    const std::string layer = relative.begin()->string();
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, quoted)) continue;
      ++includes;
      const std::string include = match[1];
      const std::size_t slash = include.find('/');
      const std::string target = slash == std::string::npos ? layer : include.substr(0, slash);
      const std::string reason = why(layer, target);
      if (!reason.empty()) {
        found.push_back({relative.string() + ":" + std::to_string(number), include, reason});
      }
    }
  }
  return found;
}

std::string describe(const std::vector<Violation>& found) {
  std::string text;
  for (const Violation& v : found) {
    text += "  " + v.where + " includes \"" + v.include + "\": " + v.reason + "\n";
  }
  return text;
}

TEST(LayersTest, EveryIncludeUnderSrcPointsDownTheLayers) {
  int includes = 0;
  const std::vector<Violation> found = violations(fs::path(ZK_SOURCE_DIR) / "src", includes);
  // The scan saw the real tree, not an empty one.
  EXPECT_GT(includes, 200);
  EXPECT_TRUE(found.empty()) << found.size() << " includes break the layering:\n"
                             << describe(found);
}

// A small tree with one include per case shows the check catches each kind of break.
TEST(LayersTest, CatchesEachWayOfBreakingTheOrder) {
  const fs::path src = fs::temp_directory_path() / "zk-layers-test" / "src";
  fs::remove_all(src.parent_path());
  struct Case {
    const char* file;
    const char* include;
    bool allowed;
  } cases[] = {
      {"turn/A.cpp", "model/Board.h", true},        {"turn/B.cpp", "Near.h", true},
      {"ui/C.cpp", "dealing/Auction.h", true},      {"app/D.cpp", "host/View.h", true},
      {"sim/E.cpp", "ui/GameScene.h", true},        {"bot/F.cpp", "dealing/Auction.h", true},
      {"model/G.cpp", "start/Game.h", false},       {"host/H.cpp", "model/Player.h", false},
      {"dealing/I.cpp", "ui/TextKeys.h", false},    {"app/J.cpp", "ui/GameScene.h", false},
      {"app/K.cpp", "model/Board.h", false},        {"sim/L.cpp", "app/App.h", false},
      {"app/M.cpp", "sim/SimRunner.h", false},      {"save/N.cpp", "bot/BotLogic.h", true},
      {"bot/O.cpp", "save/BackupManager.h", false}, {"extra/P.cpp", "host/View.h", false},
      {"ui/Q.cpp", "nowhere/Thing.h", false},
  };
  for (const Case& c : cases) {
    const fs::path file = src / c.file;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "#include <SDL.h>\n// #include is no include here\n#include \""
                        << c.include << "\"\n";
  }
  int includes = 0;
  const std::vector<Violation> found = violations(src, includes);
  EXPECT_EQ(includes, static_cast<int>(std::size(cases)));
  for (const Case& c : cases) {
    bool flagged = false;
    for (const Violation& v : found) flagged = flagged || v.where.rfind(c.file, 0) == 0;
    EXPECT_EQ(flagged, !c.allowed) << c.file << " including " << c.include;
  }
  fs::remove_all(src.parent_path());
}

}  // namespace

}  // namespace zk
