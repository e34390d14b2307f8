#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace zk {

// What the command line asks of the window front-end.
struct AppOptions {
  std::string screenshot;  // a PNG to write instead of opening a window
  int width = 0;           // window or picture size; 0 takes the default
  int height = 0;
  // The scene to open; none: the game for a scripted run, else the main menu.
  std::optional<int> scene;
  std::optional<std::uint64_t> seed;
  int turns = 0;     // throws the simulator's driver plays before the picture
  std::string show;  // a view to wait for ("end": the end of the game)
  std::string lang;
  std::optional<int> edition;  // 0 world, 1 vasteria
  std::optional<int> players;
  std::optional<int> bots;
  bool stats = false;
  // The simulator's driver plays every seat in the window, a step every quarter second (a
  // demo, and the moving game that --stats measures).
  bool autoplay = false;
  int frames = 0;  // stop after this many frames (0: until the window closes)
  bool log = false;
  bool help = false;
  // Drawn offscreen with the software renderer (screenshots and tests).
  bool headless = false;

  // False with the reason when the command line is not understood.
  static bool parse(int argc, char** argv, AppOptions& out, std::string& error);
  static const char* usage();
  // A scripted game (screenshots, tests, a window opened on a game already under way):
  // preferences in memory, every seat a person, the first throws played by the simulator's
  // driver.
  bool scripted() const { return headless || autoplay || turns > 0 || !show.empty(); }
  int firstScene() const { return scene.value_or(scripted() ? 1 : 0); }
  // The folder of the saved game instead of the usual one (tests).
  std::string dataDir;
};

}  // namespace zk
