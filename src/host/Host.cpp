/*
 * Wires the platform facilities together from one set of options, drawn either from the
 * environment or from fixed test values. The class declares the log and the clock ahead of their
 * users, so both exist when the later members are handed them.
 */
#include "Host.h"

#include <chrono>
#include <random>

namespace zk {

Host::Host(const HostOptions& options)
    : log(options.logEcho),
      scheduler(clock, &log),
      files(options.dataDir, options.assetDir),
      prefs(options.prefsPath, &log),
      random(options.seed),
      culture(options.culture),
      localization(files, &log) {
  scenes.setOnUnload([this] { scheduler.stopAll(); });
}

HostOptions Host::optionsFromEnvironment() {
  HostOptions options;
  options.prefsPath = Preferences::defaultPath();
  const Files files = Files::fromEnvironment();
  options.dataDir = files.dataDir();
  options.assetDir = files.assetDir();
  options.culture = Culture::fromEnvironment().name();
  // Only the player's own games are seeded by chance; everything else passes a seed.
  std::random_device device;
  const auto ticks =
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // Two draws fill the high and low halves; the clock is mixed in so that a device repeating its
  // values still gives differing seeds.
  options.seed = ((static_cast<std::uint64_t>(device()) << 32u) | device()) ^ ticks;
  return options;
}

HostOptions Host::testOptions(const std::string& dataDir, std::uint64_t seed) {
  HostOptions options;
  options.dataDir = dataDir;
  options.assetDir = ZK_ASSET_DIR;
  options.seed = seed;
  return options;
}

}  // namespace zk
