/*
 * Checks that a new game can be started from settings read in advance as well as straight from the
 * stored preferences. Two hosts with the same seed get the same preferences; one starts games from
 * its store, the other from a settings object taken before its store is changed. Each round
 * flattens both games to text and compares the texts, then the number of random draws used so far.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/GameBoardCreator.h"
#include "start/GamePrefs.h"

namespace zk {
namespace {

// Everything a new game holds that the preferences and the draws decide.
std::string portrait(const Game& game) {
  // Flattening to one string lets a single comparison cover every value, and a failure prints both
  // games side by side.
  std::string text = std::to_string(game.PLAYER_COUNT) + " " + std::to_string(game.START_MONEY) +
                     " " + std::to_string(game.FINISH_MONEY) + " " +
                     std::to_string(game.GAME_TIME) + " " + std::to_string(game.RANDOM_MODE) + " " +
                     std::to_string(game.PAWN_SPEED) + " " + std::to_string(game.HOME_TYPE) + " " +
                     std::to_string(game.PAWN_TYPE) + " " + std::to_string(game.PLAYER_TYPE) + " " +
                     std::to_string(game.PAY_TYPE) + " " + std::to_string(game.BOARD_TYPE) + " " +
                     game.SOUND_DICE_ROLL + game.SOUND_BUILD_HOUSE + game.SOUND_PLAYER_CHANGE +
                     game.SOUND_PAY_MONEY + game.SOUND_SELL_HOUSE + game.START_WITH_YOU +
                     " first " + std::to_string(game.activePlayer);
  for (const auto& player : game.players) {
    text += " | " + player->getName() + " " + std::to_string(player->getPlayerNo()) + " " +
            std::to_string(static_cast<int>(player->getColor())) + " " +
            std::to_string(static_cast<int>(player->getType())) + " " +
            std::to_string(player->getBudget());
  }
  // Adds the positions of owned squares in board order, so differently dealt estates show up; with
  // nothing dealt this adds nothing.
  for (const auto& item : game.board->getItems()) {
    if (item->getOwner()) text += " " + std::to_string(item->getBoardOrder());
  }
  return text;
}

struct Case {
  const char* name;
  std::function<void(Preferences&)> set;
};

// Settings read once start the same games as the preferences they were read from, game
// after game on one Game and one board, even after the preferences change.
TEST(GameSettings, StartTheSameGamesAsThePreferences) {
  const Case cases[] = {
      {"defaults", [](Preferences&) {}},
      {"two players, dealt estates",
       [](Preferences& p) {
         // The stored count is a position in a list that starts at two players, so 0 means two and
         // 1 means three.
         p.setInt(GamePrefs::PLAYER_COUNT, 0);
         p.setInt(GamePrefs::RANDOM_MODE, 3);
       }},
      {"three players, own names and colours, persons",
       [](Preferences& p) {
         p.setInt(GamePrefs::PLAYER_COUNT, 1);
         p.setText(GamePrefs::PLAYER_NAME, "Ada");
         // Longer than the 24 characters a seated name may have, so both ways of starting must
         // shorten it alike.
         p.setText(GamePrefs::SP_NAME, std::string(40, 'x'));
         p.setInt(GamePrefs::PLAYER_COLOR, 3);
         p.setInt(GamePrefs::FP_TYPE, 0);
         p.setInt(GamePrefs::START_MONEY, 4);
         p.setInt(GamePrefs::START_WITH_PLAYER, 1);
       }},
      {"positions outside their lists",
       [](Preferences& p) {
         // Neither 9 nor -2 is a position in its list, so both ways must arrive at the same
         // fallback.
         p.setInt(GamePrefs::PLAYER_COUNT, 9);
         p.setInt(GamePrefs::FP_COLOR, -2);
         p.setInt(GamePrefs::BOARD_TYPE, 1);
       }},
  };
  const std::string dir = (std::filesystem::temp_directory_path() / "zk-settings-test").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The equal seed 11 is what makes the two sides comparable: each host draws from its own
    // generator, and both must yield the same sequence.
    Host fromPrefs(Host::testOptions(dir, 11));
    Host fromSettings(Host::testOptions(dir, 11));
    for (Host* host : {&fromPrefs, &fromSettings}) {
      // The defaults go in first, because they would overwrite what the case sets.
      GamePrefs::SetDefaultPrefs(host->prefs);
      c.set(host->prefs);
    }
    const Game::Settings settings = Game::settingsOf(fromSettings.prefs, fromSettings.log);
    // What the settings hold no longer depends on the store.
    fromSettings.prefs.setInt(GamePrefs::PLAYER_COUNT, 2);
    // Were the store still consulted, this name would turn up in the portrait of the reused game.
    fromSettings.prefs.setText(GamePrefs::PLAYER_NAME, "Changed");
    // Lives through all rounds while the other side gets a new Game each time, so anything left
    // over from the round before shows as a difference.
    Game reused;
    for (int round = 0; round < 3; ++round) {
      Game game;
      Board board(fromPrefs.files, fromPrefs.random, fromPrefs.log);
      ASSERT_EQ(GameBoardCreator::newGame(game, board, fromPrefs.prefs, fromPrefs.random), "");
      Board fresh(fromSettings.files, fromSettings.random, fromSettings.log);
      ASSERT_EQ(GameBoardCreator::newGame(reused, fresh, settings, fromSettings.random), "");
      EXPECT_EQ(portrait(reused), portrait(game)) << "round " << round;
      // Catches a draw that leaves no trace in the portrait but would shift every later round.
      EXPECT_EQ(fromSettings.random.draws(), fromPrefs.random.draws());
    }
  }
}

}  // namespace
}  // namespace zk
