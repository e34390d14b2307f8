/*
 * Turns the command line into a SimOptions, refuses combinations that cannot work and assets that
 * are missing, then takes one of four routes: the setup report, a resumed game, a run that prints
 * each game's events, or the batch behind the summary. The last two are preceded by a short probe
 * game, so that a setup failure is told once. Exit code 2 means the request could not be carried
 * out, 1 that the summary counts a stall or an invariant failure.
 */
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

#include "host/Host.h"
#include "sim/SetupReport.h"
#include "sim/SimRunner.h"
#include "start/GamePrefs.h"
#include "ui/GameScene.h"

namespace {

void usage(std::ostream& out) {
  out << "usage: zelkaro-sim [options]\n"
         "  Plays complete games headless, at full speed, and checks the game's invariants\n"
         "  after every throw. Persons are played by the simulator's driver, computer players\n"
         "  by their own logic.\n"
         "  --games N          games to play (100)\n"
         "  --seed S           seed of the first game; game i uses S + i (1)\n"
         "  --players P        2, 3 or 4 players (4)\n"
         "  --edition E        world or vasteria (world)\n"
         "  --turn-cap T       throws before a game counts as unfinished (3000)\n"
         "  --through-views    click the game's views instead of calling the rules directly\n"
         "  --check-every-step check the invariants after every step, not every throw\n"
         "  --no-checks        check no invariants (for measuring the rules alone)\n"
         "  --jobs J           play on J threads; the summary is the same for any J (1)\n"
         "  --monkey           click a random view at each step instead (a soak run)\n"
         "  --bots N           computer players in seats 1 … N (0)\n"
         "  --bot-seat0        seat 0 is a computer player too (with --bots P-1: all computers)\n"
         "  --save-every K     save and resume every K-th step of every game, checking both\n"
         "  --resume FILE      play a saved game on to its end\n"
         "  --json             one JSON object instead of the text summary\n"
         "  --events           print the event log of every game\n"
         "  --setup            set up a new game from the stored preferences, print it, stop\n"
         "  --log              echo the developer log to stderr (with --setup)\n"
         "  --help             this text\n";
}

// Takes the text only when strtoll consumes all of it: "12" passes, "12x" stops at the x and is
// refused, and so is an empty text. A number too big for long long comes back as the type's limit,
// which lies outside the bounds the options pass. On failure out keeps its old value.
bool number(const char* text, long long low, long long high, long long& out) {
  char* end = nullptr;
  long long value = std::strtoll(text, &end, 10);
  if (!*text || *end || value < low || value > high) return false;
  out = value;
  return true;
}

// Builds the game scene without playing it and prints what the stored preferences lead to. Returns
// 2 when the board cannot start a game, otherwise 0.
int showSetup(bool log) {
  zk::Host host(zk::Host::optionsFromEnvironment());
  host.log.setEcho(log);
  if (!host.prefs.loadProblem().empty()) std::cerr << host.prefs.loadProblem() << "\n";
  zk::GamePrefs::SetDefaultPrefs(host.prefs);
  int language = zk::GamePrefs::position(host.prefs, zk::GamePrefs::LANGUAGE, 1,
                                         static_cast<int>(zk::GamePrefs::langs.size()));
  host.localization.setLanguage(std::string(zk::GamePrefs::langs[language]));
  // The builder has to be registered under 1 before load(1); the cast below relies on it returning
  // a GameScene.
  host.scenes.setBuilder(1, [&host](zk::View& root) {
    zk::GameScene::buildViews(root);
    return std::make_unique<zk::GameScene>(host, root);
  });
  host.scenes.load(1);
  auto& scene = static_cast<zk::GameScene&>(*host.scenes.controller());
  if (!scene.creator().startError().empty()) {
    std::cerr << "zelkaro-sim: " << scene.creator().startError() << "\n";
    return 2;
  }
  std::cout << zk::setupReport(scene.creator(), host.localization);
  return 0;
}

// Plays a saved game on to its end and prints the usual summary of that one game.
int resumeGame(const zk::SimOptions& options, const std::string& path, bool json) {
  // With an error_code, file_size reports a missing file through error instead of throwing.
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  // A saved game is a few tens of kilobytes; the reader refuses anything near this too.
  constexpr std::uintmax_t kLargest = 16u << 20;
  std::string text;
  if (!error && size <= kLargest) {
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // error is looked at first: after a failure size holds the largest uintmax_t, which would
  // otherwise read as a file that is too large.
  std::string why = error ? error.message() : size > kLargest ? "the file is too large" : "";
  const auto begin = std::chrono::steady_clock::now();
  zk::GameResult result;
  // A refusal comes back in why, so why is tested again before the result is used.
  if (why.empty()) result = zk::GameRunner(options).resume(text, why);
  if (!why.empty()) {
    std::cerr << "zelkaro-sim: cannot resume " << path << ": " << why << "\n";
    return 2;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  for (const std::string& line : result.events) std::cout << line << "\n";
  const zk::SimSummary summary = zk::summarize({result}, seconds);
  std::cout << (json ? zk::toJson(summary) + "\n" : zk::toText(summary));
  return summary.stalls + summary.invariantFailures > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  zk::SimOptions options;
  bool json = false;
  bool setup = false;
  bool log = false;
  std::string resume;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Reads the number after the current option. It captures i by reference, so ++i also makes the
    // loop skip that argument; the bound test comes first, so argv is not read past its end. A
    // missing or bad number ends the program here, so the code after a call can rely on n being in
    // range.
    auto value = [&](long long low, long long high, long long& out) {
      if (i + 1 >= argc || !number(argv[++i], low, high, out)) {
        std::cerr << "zelkaro-sim: " << arg << " needs a number from " << low << " to " << high
                  << "\n";
        std::exit(2);
      }
    };
    long long n = 0;
    if (arg == "--games") {
      value(1, 100000000, n);
      options.games = static_cast<int>(n);
    } else if (arg == "--seed") {
      // The upper bound leaves room to add a game index to the seed without wrapping the 64-bit
      // sum.
      value(0, 1LL << 62, n);
      options.seed = static_cast<std::uint64_t>(n);
    } else if (arg == "--players") {
      value(2, 4, n);
      options.players = static_cast<int>(n);
    } else if (arg == "--turn-cap") {
      value(1, 1000000, n);
      options.turnCap = static_cast<std::uint64_t>(n);
    } else if (arg == "--edition") {
      // With no argument left the edition is an empty text, matches neither name and ends in the
      // same message.
      std::string edition = i + 1 < argc ? argv[++i] : "";
      if (edition == "world") {
        options.edition = 0;
      } else if (edition == "vasteria") {
        options.edition = 1;
      } else {
        std::cerr << "zelkaro-sim: --edition takes world or vasteria\n";
        return 2;
      }
    } else if (arg == "--through-views") {
      options.throughViews = true;
    } else if (arg == "--check-every-step") {
      options.checks = zk::SimOptions::Checks::EveryStep;
    } else if (arg == "--jobs") {
      // hardware_concurrency may return 0 when the count is unknown; the floor of 1 keeps the
      // range valid.
      const long long threads = std::max(1u, std::thread::hardware_concurrency());
      value(1, threads, n);
      options.jobs = static_cast<int>(n);
    } else if (arg == "--bots") {
      value(0, 3, n);
      options.bots = static_cast<int>(n);
    } else if (arg == "--bot-seat0") {
      options.botSeat0 = true;
    } else if (arg == "--save-every") {
      value(1, 1000000, n);
      options.saveEvery = static_cast<int>(n);
    } else if (arg == "--resume") {
      if (i + 1 >= argc) {
        std::cerr << "zelkaro-sim: --resume needs a saved-game file\n";
        return 2;
      }
      resume = argv[++i];
    } else if (arg == "--monkey") {
      options.monkey = true;
    } else if (arg == "--no-checks") {
      options.checks = zk::SimOptions::Checks::None;
    } else if (arg == "--json") {
      json = true;
    } else if (arg == "--events") {
      options.eventLog = true;
    } else if (arg == "--setup") {
      setup = true;
    } else if (arg == "--log") {
      log = true;
    } else if (arg == "--help" || arg == "-h") {
      usage(std::cout);
      return 0;
    } else {
      std::cerr << "zelkaro-sim: unknown option " << arg << "\n";
      usage(std::cerr);
      return 2;
    }
  }
  // Tested after the loop because --players may follow --bots. Seat 0 is not counted: with
  // --players 3 the limit is 2, so --bots 3 is refused here although the option itself takes up to
  // 3.
  if (options.bots > options.players - 1) {
    std::cerr << "zelkaro-sim: --bots takes 0 to " << options.players - 1 << " with "
              << options.players << " players\n";
    return 2;
  }
  if (options.botSeat0 && (options.throughViews || options.monkey)) {
    std::cerr << "zelkaro-sim: --bot-seat0 plays on the direct path only (the views always "
                 "seat a person in seat 0)\n";
    return 2;
  }
  if (log && !setup) {
    std::cerr << "zelkaro-sim: --log goes with --setup (the games themselves log nothing)\n";
    return 2;
  }
  if (const std::string missing = zk::Files::fromEnvironment().missingAssets(); !missing.empty()) {
    std::cerr << "zelkaro-sim: " << missing << "\n";
    return 2;
  }
  if (setup) return showSetup(log);
  if (!resume.empty()) return resumeGame(options, resume, json);
  // A board that cannot start a game is one problem, told once, not a failure per game.
  zk::SimOptions probe = options;
  // One throw is enough, since only the setup's outcome is read from the probe.
  probe.turnCap = 1;
  probe.eventLog = false;
  if (const zk::GameResult first = zk::playGame(probe, options.seed); first.setupFailed) {
    std::cerr << "zelkaro-sim: " << first.failure << "\n";
    return 2;
  }
  // Games run one after another on this thread, so their lines come out in game order. With --seed
  // 5 the third game has i = 2 and seed 7.
  if (options.eventLog) {
    for (int i = 0; i < options.games; ++i) {
      zk::GameResult game = zk::playGame(options, options.seed + static_cast<std::uint64_t>(i));
      for (const std::string& line : game.events) std::cout << line << "\n";
      if (!game.failure.empty()) std::cout << "failed: " << game.failure << "\n";
    }
    return 0;
  }
  zk::SimSummary summary = zk::runGames(options);
  std::cout << (json ? zk::toJson(summary) + "\n" : zk::toText(summary));
  return summary.stalls + summary.invariantFailures > 0 ? 1 : 0;
}
