#pragma once
#include <cstdint>
#include <string>

#include "AudioSource.h"
#include "Clock.h"
#include "Culture.h"
#include "Files.h"
#include "Localization.h"
#include "Log.h"
#include "Preferences.h"
#include "Random.h"
#include "SceneManager.h"
#include "Scheduler.h"

namespace zk {

// Every facility the game asks of its platform, in one place. The window front-end, the
// simulator and the tests each make one.
struct HostOptions {
  std::string prefsPath;  // "" keeps preferences in memory
  std::string dataDir;
  std::string assetDir;
  std::string culture = "en-US";
  std::uint64_t seed = 1;
  // Echo the log to stderr from the start, so what loading the preferences finds shows too.
  bool logEcho = false;
};

class Host {
 public:
  explicit Host(const HostOptions& options);
  // Paths, culture and seed taken from the environment (the player's own machine).
  static HostOptions optionsFromEnvironment();
  // In-memory preferences, the given data folder, the built-in assets.
  static HostOptions testOptions(const std::string& dataDir, std::uint64_t seed = 1);

  Log log;
  Clock clock;
  Scheduler scheduler;
  Files files;
  Preferences prefs;
  Random random;
  Culture culture;
  Localization localization;
  AudioSource audio;
  SceneManager scenes;
  // Screen size in pixels, as the front-end reports it (the camera and layout read it).
  int screenWidth = 1080;
  int screenHeight = 1920;
};

}  // namespace zk
