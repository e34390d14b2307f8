#include "sim/SimRunner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include <stdlib.h>

#include "bot/BotPolicy.h"
#include "bot/PersonPolicy.h"
#include "dealing/GameRules.h"
#include "host/Host.h"
#include "model/Board.h"
#include "save/BackupManager.h"
#include "sim/SimFailure.h"
#include "sim/SimTally.h"
#include "start/GamePrefs.h"
#include "turn/Invariants.h"
#include "ui/GameScene.h"
#include "ui/MonkeyDriver.h"
#include "ui/PersonDriver.h"

namespace zk {

namespace {

// A data folder of one runner's own, so that runners on several threads never share files.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zelkaro-sim-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

HostOptions simHost(const std::string& dataDir) {
  HostOptions options;
  options.dataDir = dataDir;
  const char* assets = std::getenv("ZELKARO_ASSETS");
  options.assetDir = assets && *assets ? assets : ZK_ASSET_DIR;
  return options;
}

}  // namespace

class GameRunner::Runner {
 public:
  explicit Runner(const SimOptions& options) : options_(options), host_(simHost(folder_.path())) {
    host_.localization.setLanguage("en");
    Preferences& prefs = host_.prefs;
    GamePrefs::SetDefaultPrefs(prefs);
    prefs.setInt(GamePrefs::PLAYER_COUNT, options.players - 2);
    // Seats 1 … bots are computer players ("ANDROID"), the others persons.
    const char* types[] = {GamePrefs::FP_TYPE, GamePrefs::SP_TYPE, GamePrefs::TP_TYPE};
    for (int seat = 1; seat <= 3; ++seat)
      prefs.setInt(types[seat - 1], seat <= options.bots ? 1 : 0);
    prefs.setInt(GamePrefs::BOARD_TYPE, options.edition);
    prefs.setInt(GamePrefs::START_WITH_PLAYER, 0);
    // A simulated game is never left for later: no autosave at each person's turn.
    prefs.setInt(GamePrefs::AUTO_SAVE, 0);
    host_.scenes.setBuilder(1, [this](View& root) {
      GameScene::buildViews(root);
      GameScene::Options scene;
      scene.instant = true;
      scene.eventLog = options_.eventLog;
      scene.parsed = parsed_.get();
      return std::make_unique<GameScene>(host_, root, scene);
    });
    // The board files are read once; each game plays on a copy, its decks shuffled afresh.
    parsed_ = std::make_unique<Board>(host_.files, readingRandom_, host_.log);
    parsed_->setRecordDeckReading(true);
    // A board that cannot be read or makes no sense is read again by every game, which then
    // tells why it cannot start.
    if (!GameBoardCreator::readEdition(*parsed_, options.edition) ||
        !GameBoardCreator::checkBoard(*parsed_).empty()) {
      parsed_.reset();
    }
    // The games' developer lines are read by nobody here.
    host_.log.setKept(false);
    // The preferences stay as set above for every game.
    settings_ = Game::settingsOf(prefs, host_.log);
  }

  GameResult play(std::uint64_t seed) {
    host_.random.reseed(seed);
    if (options_.monkey) {
      return playScene(seed, [this, seed](GameScene& scene) {
        return std::make_unique<MonkeyDriver>(host_, scene, seed);
      });
    }
    if (options_.throughViews) {
      return playScene(
          seed, [this](GameScene& scene) { return std::make_unique<PersonDriver>(host_, scene); });
    }
    return playDirectly(seed);
  }

 private:
  // One game without views: its board, the game, its rules and the checks held to it.
  struct Table {
    std::unique_ptr<Board> board;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    std::unique_ptr<GameRules> rules;
    std::unique_ptr<Invariants> invariants;
    std::unique_ptr<BotPolicy> bots;
  };

  static bool playedByComputer(const Game& game, int seat) {
    const Player* player = game.getPlayer(seat);
    return player && player->getType() == PlayerType::BOT;
  }

  // The kinds of event the summary counts: only these are composed for it.
  static constexpr EventLog::Kinds kCounted =
      EventLog::kind(EventKind::AuctionOpened) | EventLog::kind(EventKind::AuctionSold) |
      EventLog::kind(EventKind::TradeAnswered) | EventLog::kind(EventKind::Built) |
      EventLog::kind(EventKind::Mortgaged);

  static void count(Tally& tally, const GameEvent& event) {
    switch (event.kind) {
      case EventKind::AuctionOpened:
        ++tally.auctionsHeld;
        break;
      case EventKind::AuctionSold:
        ++tally.auctionsSold;
        break;
      case EventKind::TradeAnswered:
        ++tally.tradesOffered;
        if (event.a) ++tally.tradesAccepted;
        break;
      case EventKind::Built:
        ++tally.buildingsBuilt;
        break;
      case EventKind::Mortgaged:
        ++tally.mortgages;
        break;
      default:
        break;
    }
  }

  GameResult playDirectly(std::uint64_t seed) {
    GameResult result;
    // The last game's table serves again: its game set up afresh in the same place, so that
    // the computer player bound to it is reset rather than made anew with all its buffers.
    Table& table = table_;
    *table.game = Game();
    // The last game's board is laid again rather than made anew.
    table.board =
        spare_ ? std::move(spare_) : std::make_unique<Board>(host_.files, host_.random, host_.log);
    const Board* laid = table.board.get();
    std::string error = GameBoardCreator::newGame(*table.game, *table.board, settings_,
                                                  host_.random, parsed_.get());
    if (!error.empty()) {
      result.setupFailed = true;
      result.failure = error;
      return result;
    }
    // The window always seats a person first; the simulator may seat the computer there.
    if (options_.botSeat0) table.game->getPlayer(0)->setType(PlayerType::BOT);
    seat(table);
    table.rules->turn.begin();
    result = playOn(table, seed);
    // A resumed game plays on a board of its own, which is not a copy.
    if (table.board.get() == laid) spare_ = std::move(table.board);
    return result;
  }

 public:
  GameResult playSaved(const std::string& text, std::string& error) {
    Table table;
    error = resumeInto(table, text);
    if (!error.empty()) return GameResult{};
    return playOn(table, 0);
  }

 private:
  void seat(Table& table) {
    table.rules = std::make_unique<GameRules>(*table.game, host_.random);
    // A policy is bound to its table's game, which a kept table keeps.
    if (table.bots) {
      table.bots->reset();
    } else {
      table.bots = std::make_unique<BotPolicy>(*table.game);
    }
    table.rules->events().setEnabled(options_.eventLog);
    table.invariants = std::make_unique<Invariants>(*table.game, table.rules->state());
  }

  // Builds the game of a saved-game text onto a new table: "" or why it cannot be resumed.
  std::string resumeInto(Table& table, const std::string& text) {
    table.board = std::make_unique<Board>(host_.files, host_.random, host_.log);
    ResumePoint point;
    std::string error = BackupManager::readText(text, *table.game, *table.board, point);
    if (!error.empty()) return error;
    seat(table);
    GameRestorer::resume(*table.rules, point);
    // The checks start where the game was resumed: the ledger starts there too.
    table.invariants = std::make_unique<Invariants>(*table.game, table.rules->state());
    return "";
  }

  // Saves the game, resumes the file on a new table and plays on there; "" or what went wrong.
  std::string saveAndResume(Table& table, std::vector<std::string>& events) {
    const std::string text = BackupManager::returnGame(
        *table.game, table.rules->state(), BackupManager::keptTexts(table.rules->turn.cards));
    // A decided game is not saved.
    if (text.empty()) return "";
    Table resumed;
    if (std::string error = resumeInto(resumed, text); !error.empty()) {
      return "the saved game could not be resumed: " + error;
    }
    const std::string again = BackupManager::returnGame(
        *resumed.game, resumed.rules->state(), BackupManager::keptTexts(resumed.rules->turn.cards));
    if (again != text) return "the resumed game differs from the saved one";
    const auto& lines = table.rules->events().lines();
    events.insert(events.end(), lines.begin(), lines.end());
    table = std::move(resumed);
    return "";
  }

  // The loop's own memory of a game played directly: the person policy and what the window
  // would still be showing.
  struct Driving {
    PersonPolicy person;
    // The action of a step that leaves no choice: only its kind is ever set.
    GameAction only;
    std::uint64_t steps = 0;
    // Money shown by an estate action locks the board until the next frame, as in the
    // window: the person's next touch or throw then does nothing.
    bool moneyShown = false;
    void reset() {
      person.reset();
      only = GameAction();
      steps = 0;
      moneyShown = false;
    }
  };

  // One decision of whoever acts now, carried out, the invariants checked and the game saved
  // as the options say; false when the game cannot go on (result says why).
  bool step(Table& table, Driving& d, GameResult& result, std::uint64_t seed) {
    GameRules& rules = *table.rules;
    const TurnState& state = rules.state();
    const int seat = rules.actor();
    // A step that leaves no choice is taken here for whoever acts, as either policy would take
    // it: most steps are such, and they reuse one kept action rather than build one each (nor
    // the empty room for a policy's answer).
    if (table.game->getPlayer(seat)) {
      if (const std::optional<ActionKind> only = GameAction::onlyChoiceKind(state)) {
        d.only.kind = *only;
        return carryOut<true>(table, d, result, seed, d.only, false);
      }
    }
    const bool computer = !state.shown() && playedByComputer(*table.game, seat);
    const std::optional<GameAction> chosen =
        computer ? table.bots->choose(rules, seat) : d.person.choose(rules);
    if (!chosen) [[unlikely]] {
      return noAction(result, state.step, seed, d.steps);
    }
    return carryOut<false>(table, d, result, seed, *chosen, computer);
  }

  // The chosen action of step(), carried out, checked and saved after. An action a step leaves
  // no choice about (kOnly) is the person's or the computer's alike, no estate action, no throw
  // and no raising plan, and its step is never the one before a throw: the questions those
  // would ask are left out of the steps most of a game is made of.
  template <bool kOnly>
  bool carryOut(Table& table, Driving& d, GameResult& result, std::uint64_t seed,
                const GameAction& action, bool computer) {
    GameRules& rules = *table.rules;
    const TurnState& state = rules.state();
    ++d.steps;
    const EstateRules::Icon icon =
        kOnly || computer ? EstateRules::NONE : PersonPolicy::iconOf(action.kind);
    if (!kOnly && d.moneyShown && state.step == Step::AwaitThrow && !computer) {
      d.moneyShown = false;
      return true;
    }
    const bool isThrow = !kOnly && action.kind == ActionKind::Roll;
    Outcome outcome;
    // A person's estate action is tried as a touch on its square is: only what the deed card
    // offers.
    if (icon == EstateRules::NONE) {
      outcome = rules.perform(action);
    } else if (rules.estates.offers(action.square, icon)) {
      const bool between = state.step == Step::AwaitThrow;
      outcome = rules.perform(action);
      d.person.offered();
      d.moneyShown = between && action.kind != ActionKind::OfferTrade;
    }
    if (!outcome) [[unlikely]] {
      return refused(result, outcome.refused, state.step, seed, d.steps, action);
    }
    if (isThrow && !computer) d.person.thrown();
    // A computer player's raising plan covers whatever its worth covers: it pays at once.
    if (!kOnly && action.kind == ActionKind::BotRaise && rules.state().step == Step::PendingPayment)
        [[unlikely]] {
      return failed(result, "the raising plan left the debt unpaid", seed, d.steps, action);
    }
    if (wantsCheck(isThrow)) {
      std::string broken = table.invariants->check(*table.game, rules.state());
      if (!broken.empty()) [[unlikely]] {
        return failed(result, broken, seed, d.steps, action);
      }
    }
    if (options_.saveEvery > 0 && d.steps % options_.saveEvery == 0) [[unlikely]] {
      return saveAndGoOn(table, d, result, seed, action);
    }
    return true;
  }

  // The save and resume every saveEvery steps, out of the common path of carryOut.
  [[gnu::noinline]] bool saveAndGoOn(Table& table, const Driving& d, GameResult& result,
                                     std::uint64_t seed, const GameAction& action) {
    if (std::string broken = saveAndResume(table, result.events); !broken.empty()) {
      return failed(result, broken, seed, d.steps, action);
    }
    listen(table, result);
    return true;
  }

  static void listen(Table& table, GameResult& result) {
    table.rules->events().addListener(
        [&result](const GameEvent& event) { count(result.tally, event); }, kCounted);
  }

  GameResult playOn(Table& table, std::uint64_t seed) {
    GameResult result;
    listen(table, result);
    Driving& driving = driving_;
    driving.reset();
    std::uint64_t lastThrow = 0;
    std::uint64_t stepsAtThrow = 0;
    for (;;) {
      const TurnState& state = table.rules->state();
      if (state.gameOver()) {
        result.finished = true;
        result.winnerSeat = state.winner;
        const Player* winner = table.game->getPlayer(state.winner);
        result.computerWon = winner && winner->getType() == PlayerType::BOT;
        break;
      }
      if (!step(table, driving, result, seed)) break;
      // The rules may be a resumed game's now.
      const std::uint64_t throws = table.rules->state().throws;
      // The throw that reaches the cap is played to its landing, as the views play it.
      if (throws >= options_.turnCap && !table.rules->state().shown()) break;
      if (throws != lastThrow) {
        lastThrow = throws;
        stepsAtThrow = driving.steps;
      } else if (driving.steps - stepsAtThrow > kStepsPerThrow) {
        // Actions that never lead to a throw: the game goes round in circles.
        result.stalled = true;
        result.failure = std::string("stall: ") + std::to_string(kStepsPerThrow) +
                         " steps without a throw at step " + toString(table.rules->state().step) +
                         where(seed, driving.steps, "");
        break;
      }
    }
    result.throws = table.rules->state().throws;
    const auto& lines = table.rules->events().lines();
    result.events.insert(result.events.end(), lines.begin(), lines.end());
    return result;
  }

  template <class MakeDriver>
  GameResult playScene(std::uint64_t seed, MakeDriver makeDriver) {
    GameResult result;
    host_.scenes.load(1);
    auto& scene = static_cast<GameScene&>(*host_.scenes.controller());
    GameBoardCreator& creator = scene.creator();
    if (!creator.startError().empty()) {
      result.setupFailed = true;
      result.failure = creator.startError();
      return result;
    }
    auto made = makeDriver(scene);
    auto& driver = *made;
    const int counting = scene.rules().events().addListener(
        [&result](const GameEvent& event) { count(result.tally, event); }, kCounted);
    const Invariants invariants(*creator.myGame, scene.rules().state());
    std::uint64_t steps = 0;
    // Throws by anyone: the driver makes only the persons'.
    const auto throws = [&scene] { return scene.rules().state().throws; };
    for (;;) {
      const std::uint64_t thrown = throws();
      PersonDriver::Step step = driver.step();
      ++steps;
      if (wantsCheck(throws() != thrown)) {
        std::string broken = invariants.check(*creator.myGame, scene.rules().state());
        if (!broken.empty()) {
          failed(result, broken, seed, steps, driver.lastAction());
          break;
        }
      }
      if (step == PersonDriver::Step::GameOver) {
        result.finished = true;
        result.winnerSeat = scene.rules().state().winner;
        break;
      }
      if (step == PersonDriver::Step::Stalled) {
        noAction(result, scene.rules().state().step, seed, steps, driver.lastAction());
        break;
      }
      // A driver that clicks at random may wander without throwing: the steps are capped too.
      if (throws() >= options_.turnCap || steps >= kStepsPerThrow * options_.turnCap) {
        break;
      }
    }
    result.throws = throws();
    result.events = scene.rules().events().lines();
    scene.rules().events().removeListener(counting);
    if (result.finished) {
      const Player* winner = creator.myGame->getPlayer(result.winnerSeat);
      result.computerWon = winner && winner->getType() == PlayerType::BOT;
    }
    return result;
  }

  bool wantsCheck(bool thrown) const {
    return options_.checks == SimOptions::Checks::EveryStep ||
           (thrown && options_.checks == SimOptions::Checks::EveryThrow);
  }

  static constexpr std::uint64_t kStepsPerThrow = 1000;

  const SimOptions options_;
  ScratchFolder folder_;
  Host host_;
  Random readingRandom_;
  std::unique_ptr<Board> parsed_;
  std::unique_ptr<Board> spare_;
  Game::Settings settings_;
  // Kept from game to game, each reset to be as new.
  Table table_;
  Driving driving_;
};

GameRunner::GameRunner(const SimOptions& options) : runner_(std::make_unique<Runner>(options)) {}

GameRunner::~GameRunner() = default;

GameResult GameRunner::play(std::uint64_t seed) {
  return runner_->play(seed);
}

GameResult GameRunner::resume(const std::string& savedGame, std::string& error) {
  return runner_->playSaved(savedGame, error);
}

GameResult playGame(const SimOptions& options, std::uint64_t seed) {
  return GameRunner(options).play(seed);
}

SimSummary runGames(const SimOptions& options) {
  auto begin = std::chrono::steady_clock::now();
  const int games = options.games;
  // Game i always plays from seed + i on a runner of its own thread; each thread counts its
  // games into a tally of its own, kept without the games themselves (memory stays flat), and
  // the tallies add up to the same summary whatever the number of threads.
  const int jobs = std::clamp(options.jobs, 1, std::max(1, games));
  std::vector<SimTally> tallies(static_cast<std::size_t>(jobs));
  std::atomic<int> next{0};
  auto work = [&options, &next, games](SimTally& tally) {
    GameRunner runner(options);
    for (int i = next++; i < games; i = next++) {
      tally.add(runner.play(options.seed + static_cast<std::uint64_t>(i)), i);
    }
  };
  if (jobs == 1) {
    work(tallies[0]);
  } else {
    std::vector<std::thread> threads;
    for (SimTally& tally : tallies) threads.emplace_back(work, std::ref(tally));
    for (std::thread& thread : threads) thread.join();
  }
  for (std::size_t j = 1; j < tallies.size(); ++j) tallies[0].merge(tallies[j]);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  return tallies[0].summary(seconds);
}

}  // namespace zk
