#include "sim/SimRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "host/Host.h"
#include "sim/Invariants.h"
#include "start/GamePrefs.h"
#include "ui/GameScene.h"
#include "ui/PersonDriver.h"

namespace zk {

namespace {

HostOptions simHost(std::uint64_t seed) {
  HostOptions options;
  options.dataDir = (std::filesystem::temp_directory_path() / "zelkaro-sim").string();
  const char* assets = std::getenv("ZELKARO_ASSETS");
  options.assetDir = assets && *assets ? assets : ZK_ASSET_DIR;
  options.seed = seed;
  return options;
}

}  // namespace

GameResult playGame(const SimOptions& options, std::uint64_t seed) {
  GameResult result;
  Host host(simHost(seed));
  host.localization.setLanguage("en");
  Preferences& prefs = host.prefs;
  GamePrefs::SetDefaultPrefs(prefs);
  prefs.setInt(GamePrefs::PLAYER_COUNT, options.players - 2);
  prefs.setInt(GamePrefs::FP_TYPE, 0);
  prefs.setInt(GamePrefs::SP_TYPE, 0);
  prefs.setInt(GamePrefs::TP_TYPE, 0);
  prefs.setInt(GamePrefs::BOARD_TYPE, options.edition);
  prefs.setInt(GamePrefs::START_WITH_PLAYER, 0);
  host.scenes.setBuilder(1, [&host, &options](View& root) {
    GameScene::buildViews(root);
    auto scene = std::make_unique<GameScene>(host, root);
    scene->creator().events.setEnabled(options.eventLog);
    return scene;
  });
  host.scenes.load(1);
  auto& scene = static_cast<GameScene&>(*host.scenes.controller());
  GameBoardCreator& creator = scene.creator();
  if (!creator.startError().empty()) {
    result.setupFailed = true;
    result.failure = creator.startError();
    return result;
  }
  PersonDriver driver(host, scene);
  std::uint64_t steps = 0;
  for (;;) {
    PersonDriver::Step step = driver.step();
    ++steps;
    std::string broken = checkInvariants(creator);
    if (!broken.empty()) {
      result.failure = broken + " (seed " + std::to_string(seed) + ", step " +
                       std::to_string(steps) + ", after \"" + driver.lastAction() + "\")";
      break;
    }
    if (step == PersonDriver::Step::GameOver) {
      result.finished = true;
      if (creator.winner) result.winnerSeat = creator.winner->getPlayerNo() - 1;
      break;
    }
    if (step == PersonDriver::Step::Stalled) {
      result.stalled = true;
      result.failure = "stall (seed " + std::to_string(seed) + ", step " + std::to_string(steps) +
                       ", after \"" + driver.lastAction() + "\")";
      break;
    }
    if (driver.throws() >= options.turnCap) break;
  }
  result.throws = driver.throws();
  result.events = creator.events.lines();
  return result;
}

SimSummary runGames(const SimOptions& options) {
  SimSummary summary;
  auto begin = std::chrono::steady_clock::now();
  std::uint64_t totalThrows = 0;
  for (int i = 0; i < options.games; ++i) {
    GameResult result = playGame(options, options.seed + static_cast<std::uint64_t>(i));
    ++summary.games;
    totalThrows += result.throws;
    summary.maxTurns = std::max(summary.maxTurns, result.throws);
    if (result.stalled) {
      ++summary.stalls;
    } else if (!result.failure.empty()) {
      ++summary.invariantFailures;
    }
    if (!result.failure.empty()) summary.failures.push_back(result.failure);
    if (result.finished) {
      ++summary.finished;
      if (result.winnerSeat >= 0) ++summary.winsBySeat[result.winnerSeat];
    } else {
      ++summary.unfinished;
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  summary.meanTurns = summary.games ? static_cast<double>(totalThrows) / summary.games : 0;
  summary.gamesPerSecond = seconds > 0 ? summary.games / seconds : 0;
  return summary;
}

std::string toJson(const SimSummary& s) {
  std::ostringstream out;
  out << "{\"games\": " << s.games << ", \"finished\": " << s.finished
      << ", \"unfinished\": " << s.unfinished << ", \"stalls\": " << s.stalls
      << ", \"invariant_failures\": " << s.invariantFailures << ", \"mean_turns\": " << s.meanTurns
      << ", \"max_turns\": " << s.maxTurns << ", \"wins_by_seat\": [" << s.winsBySeat[0] << ", "
      << s.winsBySeat[1] << ", " << s.winsBySeat[2] << ", " << s.winsBySeat[3]
      << "], \"games_per_second\": " << s.gamesPerSecond << "}";
  return out.str();
}

std::string toText(const SimSummary& s) {
  std::ostringstream out;
  out << "games played      " << s.games << "\n"
      << "finished          " << s.finished << "\n"
      << "unfinished        " << s.unfinished << "\n"
      << "stalls            " << s.stalls << "\n"
      << "invariant failures " << s.invariantFailures << "\n"
      << "mean turns        " << s.meanTurns << "\n"
      << "longest game      " << s.maxTurns << " turns\n"
      << "wins by seat      " << s.winsBySeat[0] << " " << s.winsBySeat[1] << " " << s.winsBySeat[2]
      << " " << s.winsBySeat[3] << "\n"
      << "games per second  " << s.gamesPerSecond << "\n";
  for (const std::string& failure : s.failures) out << "failed: " << failure << "\n";
  return out.str();
}

}  // namespace zk
