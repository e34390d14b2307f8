/*
 * Starts whole games from stored preferences and checks the seats, rules, dealt estates and views
 * that result. Each test builds a Scene, writes preferences into its host, calls start() and then
 * looks at the game, the board or the view tree. The preferences have to be in place before
 * start(), which reads them. Most tests use the real assets; those about scarce estates or damaged
 * boards point the Scene at a BoardFixture folder instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "BoardFixture.h"
#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/GamePrefs.h"
#include "ui/GameScene.h"

namespace zk {
namespace {

// A game scene with its views, set up from whatever the preferences hold.
struct Scene {
  // The views are built before the creator is given their root. The creator is declared last and
  // so destroyed first, while the host and root it was handed still exist.
  explicit Scene(const std::string& assets = ZK_ASSET_DIR, std::uint64_t seed = 7)
      : host([&] {
          HostOptions options = Host::testOptions(
              (std::filesystem::temp_directory_path() / "zk-start-test").string(), seed);
          options.assetDir = assets;
          return options;
        }()),
        root("Scene1") {
    GameScene::buildViews(root);
    creator = std::make_unique<GameBoardCreator>(host, root);
  }
  // Prepares the scene, then loads the game. False means the board was refused, and startError()
  // then holds the reason.
  bool start() {
    creator->prepareScene();
    return creator->loadGame();
  }
  Game& game() { return *creator->myGame; }
  // A player without estates has no entry, so the map's size is the number of owners and an empty
  // map means nothing was dealt.
  std::map<const Player*, int> estatesByOwner() {
    std::map<const Player*, int> count;
    for (const auto& item : creator->myBoard->getItems()) {
      if (item->getOwner()) ++count[item->getOwner()];
    }
    return count;
  }

  Host host;
  View root;
  std::unique_ptr<GameBoardCreator> creator;
};

// Writes the defaults explicitly; the next test leaves the store empty and gets other names and
// sounds.
TEST(NewGameSetup, FirstStartDefaultsGiveFourPlayersWithSeatZeroFirst) {
  Scene scene;
  GamePrefs::SetDefaultPrefs(scene.host.prefs);
  ASSERT_TRUE(scene.start()) << scene.creator->startError();
  Game& game = scene.game();
  ASSERT_EQ(game.players.size(), 4u);
  EXPECT_EQ(game.activePlayer, 0);
  const Color colors[] = {Color::BLUE, Color::RED, Color::GREEN, Color::YELLOW};
  const char* names[] = {"PlayerO", "PlayerT", "PlayerF", "PlayerX"};
  for (int seat = 0; seat < 4; ++seat) {
    const Player& p = *game.players[seat];
    // Seats count from 0 but player numbers from 1.
    EXPECT_EQ(p.getPlayerNo(), seat + 1);
    EXPECT_EQ(p.getName(), names[seat]);
    EXPECT_EQ(p.getColor(), colors[seat]);
    EXPECT_EQ(p.getType(), seat == 0 ? PlayerType::USER : PlayerType::BOT);
    EXPECT_EQ(p.getBudget(), 200000);
    EXPECT_EQ(p.getBoardLocation(), 0);
  }
  EXPECT_EQ(game.SOUND_DICE_ROLL, "true");
  EXPECT_EQ(game.SOUND_SELL_HOUSE, "true");
  EXPECT_EQ(game.FINISH_MONEY, 0);
  EXPECT_EQ(game.GAME_TIME, 0);
  EXPECT_TRUE(scene.creator->isOneHuman);
  EXPECT_FALSE(scene.creator->isGameLoading);
  EXPECT_TRUE(scene.estatesByOwner().empty());
}

// With no stored value the readers supply their own fallbacks, which differ from the written
// defaults: seat 1 is "PlayerP" instead of "PlayerT", and the sounds are "false" instead of
// "true".
TEST(NewGameSetup, EmptyStoreUsesTheReaderFallbacks) {
  Scene scene;
  ASSERT_TRUE(scene.start()) << scene.creator->startError();
  Game& game = scene.game();
  ASSERT_EQ(game.players.size(), 4u);
  EXPECT_EQ(game.players[1]->getName(), "PlayerP");
  EXPECT_EQ(game.players[3]->getName(), "PlayerT");
  EXPECT_EQ(game.START_WITH_YOU, "false");
  EXPECT_EQ(game.SOUND_DICE_ROLL, "false");
  EXPECT_EQ(game.players[2]->getType(), PlayerType::BOT);
}

// A stored position outside its option list counts as absent.
TEST(NewGameSetup, PositionsOutsideTheirListsTakeTheFallback) {
  Scene scene;
  Preferences& prefs = scene.host.prefs;
  prefs.setInt("PlayerCount", 7);
  prefs.setInt("StartMoney", -1);
  prefs.setInt("PlayerColor", 9);
  // Just past the end of the four colours 0 to 3, so seat 1 falls back to red.
  prefs.setInt("FPColor", 4);
  prefs.setInt("FPType", 5);
  // The one valid position here: 0 makes the third seat a person, which shows that bad neighbours
  // do not spoil a good value. It is also why isOneHuman ends up false.
  prefs.setInt("SPType", 0);
  prefs.setInt("RandomMode", 4);
  prefs.setInt("BoardType", 2);
  prefs.setInt("PawnType", 3);
  prefs.setInt("PlayerType", -2);
  ASSERT_TRUE(scene.start()) << scene.creator->startError();
  Game& game = scene.game();
  ASSERT_EQ(game.players.size(), 4u);
  EXPECT_EQ(game.START_MONEY, 200000);
  EXPECT_EQ(game.players[0]->getColor(), Color::BLUE);
  EXPECT_EQ(game.players[1]->getColor(), Color::RED);
  EXPECT_EQ(game.players[1]->getType(), PlayerType::BOT);
  EXPECT_EQ(game.players[2]->getType(), PlayerType::USER);
  EXPECT_EQ(game.RANDOM_MODE, 0);
  EXPECT_EQ(game.BOARD_TYPE, 0);
  EXPECT_EQ(scene.creator->pawnSpriteFolder, "Textures/Player/CLASSIC/");
  EXPECT_EQ(scene.creator->buttonSpriteFolder, "Textures/Home/CLASSIC/");
  EXPECT_FALSE(scene.creator->isOneHuman);
}

// Each text is looked up per rule, and an unknown one gives no value. "150.000" is a start amount
// but not a finish amount, "Limit Yok" gives 0 for finish and time only, and the plain number "42"
// is accepted by all three.
TEST(NewGameSetup, RuleValueTextsMapByTheirTables) {
  struct Case {
    const char* text;
    std::optional<int> start, finish, time;
  };
  const Case cases[] = {
      {"150.000", 150000, std::nullopt, std::nullopt},
      {"Limit Yok", std::nullopt, 0, 0},
      {"1.250.000", std::nullopt, 1250000, std::nullopt},
      {"2 dk", std::nullopt, std::nullopt, 2},
      {"42", 42, 42, 42},
      {"forever", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Game::startMoneyOf(c.text), c.start) << c.text;
    EXPECT_EQ(Game::finishMoneyOf(c.text), c.finish) << c.text;
    EXPECT_EQ(Game::gameTimeOf(c.text), c.time) << c.text;
  }
  EXPECT_EQ(Game::getPlayerColor("Sarı"), Color::YELLOW);
  // An unknown colour name falls back to blue instead of giving no value.
  EXPECT_EQ(Game::getPlayerColor("Purple"), Color::BLUE);
}

// The draw for the first player is made even when its result is not used, so the setting does not
// shift the later random numbers of a seeded game. Both scenes use the default seed 7, which makes
// their draw counts comparable.
TEST(NewGameSetup, StartingWithSeatZeroStillDrawsTheFirstPlayer) {
  std::uint64_t draws[2];
  for (int startWithPlayer = 0; startWithPlayer < 2; ++startWithPlayer) {
    Scene scene;
    scene.host.prefs.setInt("StartWithPlayer", startWithPlayer);
    ASSERT_TRUE(scene.start());
    draws[startWithPlayer] = scene.host.random.draws();
    // Without the setting the first seat is left to the draw, so nothing is expected of it.
    if (startWithPlayer) {
      EXPECT_EQ(scene.game().activePlayer, 0);
    }
  }
  EXPECT_EQ(draws[0], draws[1]);
}

// Position 1 seats three players and mode 2 deals two estates each, six in all. The budgets must
// stay at 200000, since dealt estates are not paid for. Both board types are tried.
TEST(NewGameSetup, RandomEstatesAreDealtToEveryPlayerWithoutMoney) {
  for (int edition = 0; edition < 2; ++edition) {
    Scene scene;
    scene.host.prefs.setInt("PlayerCount", 1);
    scene.host.prefs.setInt("RandomMode", 2);
    scene.host.prefs.setInt("BoardType", edition);
    ASSERT_TRUE(scene.start()) << scene.creator->startError();
    auto owned = scene.estatesByOwner();
    // Stops here if an owner is missing; the lookup below would otherwise insert a count of 0 for
    // that player.
    ASSERT_EQ(owned.size(), 3u);
    for (const auto& player : scene.game().players) {
      EXPECT_EQ(owned[player.get()], 2);
      EXPECT_EQ(player->getBudget(), 200000);
    }
    View* markers = scene.root.find("OwnerColors");
    for (const auto& item : scene.creator->myBoard->getItems()) {
      ItemType t = item->getType();
      if (item->getOwner()) {
        EXPECT_TRUE(t == ItemType::LAND || t == ItemType::AVM || t == ItemType::BRIDGE);
        EXPECT_NE(item->getBoardOrder(), 0);
        EXPECT_FALSE(item->getIsMortgaged());
        EXPECT_EQ(item->getBuildingType(), BuildingType::NONE);
      }
      // Markers are named by board position, and the check runs over unowned squares too, so a
      // marker shown without an owner also fails.
      View* marker = markers->child(std::to_string(item->getBoardOrder()));
      EXPECT_EQ(marker->isShown(), item->getOwner() != nullptr);
      if (item->getOwner()) {
        EXPECT_EQ(marker->tint(), BoardView::colorTint(item->getOwner()->getColor()));
      }
    }
  }
}

// Position 2 seats four players, but the board has three estates, fewer than one each. Dealing has
// to end with all three given out, and the start still succeeds.
TEST(NewGameSetup, DealingStopsWhenNoUnownedEstateIsLeft) {
  // Declared before the scene so that its folder outlives the scene reading from it.
  test::BoardFixture board({3, 17, 28});
  Scene scene(board.assets.string());
  scene.host.prefs.setInt("PlayerCount", 2);
  scene.host.prefs.setInt("RandomMode", 3);
  ASSERT_TRUE(scene.start()) << scene.creator->startError();
  int dealt = 0;
  for (const auto& [player, count] : scene.estatesByOwner()) dealt += count;
  EXPECT_EQ(dealt, 3);
}

TEST(NewGameSetup, AnIncompleteBoardIsRefusedWithAClearReason) {
  struct Case {
    const char* what;
    // Damages the complete board after it is written and before the scene loads it.
    std::function<void(const test::BoardFixture&)> breakIt;
    const char* reason;
  };
  const Case cases[] = {
      {"missing squares", [](auto& b) { b.remove("BoardItemWorld"); },
       "board file BoardXML/BoardItemWorld.xml: not found (in "},
      {"empty chance deck", [](auto& b) { b.writeDeck("ChanceCards", "Chance", 0); },
       "chance deck is empty"},
      {"missing chest deck", [](auto& b) { b.remove("ChestCards"); },
       "board file BoardXML/ChestCards.xml: not found"},
      {"estate without relation",
       [](auto& b) {
         // Rewrites only the relations. The squares file still puts 3, 17 and 28 in group 1, so
         // square 3 now lists just 17: one of its two partners.
         b.writeRelations({3, 17});
       },
       "square 3 (square 3): relates to 1 of the 2 other squares of group 1"},
  };
  for (const Case& c : cases) {
    test::BoardFixture board({3, 17, 28});
    c.breakIt(board);
    Scene scene(board.assets.string());
    EXPECT_FALSE(scene.start()) << c.what;
    // Searches for a part of the text, since the full message can include the temporary folder,
    // whose name changes from run to run.
    EXPECT_NE(scene.creator->startError().find(c.reason), std::string::npos)
        << c.what << ": " << scene.creator->startError();
    // A refused start leaves the loading flag set; a successful one clears it.
    EXPECT_TRUE(scene.creator->isGameLoading) << c.what;
    EXPECT_TRUE(scene.host.log.contains("cannot be played")) << c.what;
  }
}

TEST(NewGameSetup, ViewsShowTheSeatedPlayers) {
  Scene scene;
  scene.host.prefs.setInt("PlayerCount", 0);
  scene.host.prefs.setText("PlayerName", "Ada");
  // Fixes seat 0 as the first player, so that its button is certain to carry the "_active" sprite
  // checked below.
  scene.host.prefs.setInt("StartWithPlayer", 1);
  scene.host.prefs.setInt("PawnSpeed", 1);
  ASSERT_TRUE(scene.start());
  // All four pawn views exist whatever the player count; only those of the two seated players may
  // show.
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(scene.root.find(GameBoardCreator::playerPiyons[seat])->isShown(), seat < 2);
  }
  View* button = scene.root.find("PlayerButton1");
  EXPECT_TRUE(button->isShown());
  EXPECT_EQ(button->child(0)->text(), "Ada");
  EXPECT_EQ(button->child(1)->text(), "200000");
  EXPECT_EQ(button->sprite(), "Textures/Home/CLASSIC/cl_home_BLUE_active");
  EXPECT_EQ(scene.root.find("PlayerButton2")->sprite(), "Textures/Home/CLASSIC/cl_home_RED");
  EXPECT_EQ(scene.root.find("Player2")->sprite(), "Textures/Player/CLASSIC/RED");
  EXPECT_EQ(scene.creator->pawnPaths[0].moveSpeed, FollowThePath::kFastSpeed);
  EXPECT_EQ(scene.creator->pawnPaths[1].waypointIndex, 0);
}

// The limit counts characters, not bytes. Five copies of the Turkish name plus "xyz" make 28
// characters; the cut keeps four copies (20) and the first four letters of the fifth. The 24 and
// 25 letter names test both sides of the limit, and the last case is a name of 10485760 letters.
TEST(NewGameSetup, NamesAreCutToTwentyFourCharactersWithALogLine) {
  struct Case {
    std::string stored;
    std::string seated;
  };
  const std::string turkish = "Şükrü";  // five characters in nine bytes
  const Case cases[] = {
      {"Ada", "Ada"},
      {std::string(24, 'n'), std::string(24, 'n')},
      {std::string(25, 'n'), std::string(24, 'n')},
      {turkish + turkish + turkish + turkish + turkish + "xyz",
       turkish + turkish + turkish + turkish + "Şükr"},
      {std::string(10 << 20, 'z'), std::string(24, 'z')},
  };
  for (const Case& c : cases) {
    Scene scene;
    scene.host.prefs.setText("PlayerName", c.stored);
    ASSERT_TRUE(scene.start());
    EXPECT_EQ(scene.game().players[0]->getName(), c.seated);
    // The log line must appear exactly when something was cut, so a name of just 24 characters
    // leaves none.
    EXPECT_EQ(scene.host.log.contains("cut to 24 characters"), c.stored != c.seated);
  }
}

}  // namespace
}  // namespace zk
