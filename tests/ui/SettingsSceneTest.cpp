/*
 * Checks that the settings scene and the stored preferences agree in both directions. The fixture
 * gives the host a preferences file of its own, fills in the defaults and starts on the menu;
 * tests then enter by the menu's button or load scene 3 directly. Shared tables pair controls with
 * keys, so the same rows serve for showing stored values and for writing chosen ones. A second
 * Preferences object opened on the same path shows what has really reached the file. The remaining
 * tests cover bad stored values, colour swaps, a change of language and the limits on names.
 */
#include <gtest/gtest.h>

#include <set>

#include "../host/TestSupport.h"
#include "host/Host.h"
#include "start/GamePrefs.h"
#include "ui/MenuScene.h"
#include "ui/SettingsScene.h"
#include "ui/ZelkaroShell.h"

namespace zk {

namespace {

// The application headless with its preferences in a file of their own, on the menu.
class SettingsSceneTest : public ::testing::Test {
 protected:
  // The path goes into the options before the host is built from them. Defaults come before the
  // scenes, so the seats start with colours 0, 1, 2 and 3, which the swap tests count on.
  void SetUp() override {
    HostOptions options = Host::testOptions(dir.path(), 3);
    options.prefsPath = prefsPath();
    host = std::make_unique<Host>(options);
    GamePrefs::SetDefaultPrefs(host->prefs);
    ASSERT_TRUE(host->localization.setLanguage("en"));
    shell.installScenes(*host);
    ASSERT_TRUE(host->scenes.load(0));
  }
  std::string prefsPath() const { return dir / "prefs.json"; }
  // The click asks for the scene and applyPending brings it in. A failed ASSERT ends this helper
  // only, not the calling test.
  void openSettings() {
    ASSERT_TRUE(view("BtnSettings").click());
    host->scenes.applyPending();
    ASSERT_NE(settings(), nullptr);
  }
  SettingsScene* settings() const {
    return dynamic_cast<SettingsScene*>(host->scenes.controller());
  }
  View& view(const std::string& name) const {
    View* found = host->scenes.root()->find(name);
    EXPECT_NE(found, nullptr) << name;
    return found ? *found : *host->scenes.root();
  }
  // Gives the label of the selected option. A negative selection turns into a huge unsigned index,
  // so it fails the bound and gives an empty string, as does an index past the end.
  std::string shown(const std::string& dropdown) const {
    const View& control = view(dropdown);
    const auto index = static_cast<std::size_t>(control.selected());
    return index < control.options().size() ? control.options()[index].text : "";
  }

  // The host is declared last and so destroyed first, before the shell and the folder that holds
  // its preferences file.
  test::TempDir dir;
  ZelkaroShell shell;
  std::unique_ptr<Host> host;
};

// Ties a control's name to its preference key and to the value used for both: stored and then
// expected on screen, or chosen and then expected in the file.
struct Bound {
  const char* control;
  const char* key;
  int stored;
};
// One stored value per dropdown and toggle, none of them the first-start value where the
// list allows another, and the colours distinct.
const Bound kBound[] = {
    {"dropColor", GamePrefs::PLAYER_COLOR, 3},     {"dropFPColor", GamePrefs::FP_COLOR, 2},
    {"dropSPColor", GamePrefs::SP_COLOR, 0},       {"dropTPColor", GamePrefs::TP_COLOR, 1},
    {"dropFPType", GamePrefs::FP_TYPE, 0},         {"dropSPType", GamePrefs::SP_TYPE, 0},
    {"dropTPType", GamePrefs::TP_TYPE, 0},         {"dropPlayerCount", GamePrefs::PLAYER_COUNT, 1},
    {"dropStartMoney", GamePrefs::START_MONEY, 4}, {"dropPawnSpeed", GamePrefs::PAWN_SPEED, 2},
    {"dropRandomMode", GamePrefs::RANDOM_MODE, 3}, {"dropHomeType", GamePrefs::HOME_TYPE, 2},
    {"dropPawnType", GamePrefs::PAWN_TYPE, 1},     {"dropPlayerType", GamePrefs::PLAYER_TYPE, 1},
    {"dropPayType", GamePrefs::PAY_TYPE, 1},       {"dropBoard", GamePrefs::BOARD_TYPE, 1},
};
// Toggles store 0 or 1. Both values occur here, so a toggle stuck in one position cannot pass
// unnoticed.
const Bound kSwitches[] = {
    {"tStartWithPlayer", GamePrefs::START_WITH_PLAYER, 0},
    {"tAutoSave", GamePrefs::AUTO_SAVE, 0},
    {"tDiceSound", GamePrefs::DICE_ROLL_SOUND, 0},
    {"tPlayerChangeSound", GamePrefs::PLAYER_CHANGE_SOUND, 1},
    {"tPaymentSound", GamePrefs::PAYMENT_SOUND, 0},
    {"tBuildSound", GamePrefs::BUILD_SOUND, 1},
    {"tDestroySound", GamePrefs::DESTROY_SOUND, 0},
};

TEST_F(SettingsSceneTest, ShowsWhatIsStored) {
  // Stored before the scene opens, because the controls are filled from the preferences on entry.
  // The four colours differ, so the repair of duplicates has nothing to change.
  for (const Bound& bound : kBound) host->prefs.setInt(bound.key, bound.stored);
  for (const Bound& bound : kSwitches) host->prefs.setInt(bound.key, bound.stored);
  host->prefs.setText(GamePrefs::FP_NAME, "Şule Çağ");
  openSettings();
  for (const Bound& bound : kBound) {
    EXPECT_EQ(view(bound.control).selected(), bound.stored) << bound.control;
  }
  for (const Bound& bound : kSwitches) {
    EXPECT_EQ(view(bound.control).isOn(), bound.stored == 1) << bound.control;
  }
  EXPECT_EQ(view("fpName").text(), "Şule Çağ");
  // Labels are checked as well as indexes: colour 3 reads "Yellow", and speed 2 is the last of
  // three options, "Instant".
  EXPECT_EQ(shown("dropColor"), "Yellow");
  EXPECT_EQ(shown("dropStartMoney"), "300,000");
  EXPECT_EQ(view("dropPawnSpeed").options().size(), 3u);
  EXPECT_EQ(shown("dropPawnSpeed"), "Instant");
  EXPECT_EQ(shown("dropRandomMode"), host->localization.textOr("estate3"));
  EXPECT_EQ(view("lblYour").text(), host->localization.textOr("settings_your_name"));
}

TEST_F(SettingsSceneTest, WritesWhatIsChosenToTheFileAndGoesBackToTheMenu) {
  openSettings();
  // Choosing colours one by one causes swaps, yet the table's values hold at the end. From 0, 1,
  // 2, 3, seat 0 takes 3 and gives 3, 1, 2, 0; seat 1 takes 2 and gives 3, 2, 1, 0; seat 2 takes 0
  // and gives 3, 2, 0, 1. Seat 3 then already has its 1.
  for (const Bound& bound : kBound) view(bound.control).setSelected(bound.stored, true);
  for (const Bound& bound : kSwitches) view(bound.control).setOn(bound.stored == 1, true);
  view("playerName").setInput("Ada", true);
  view("tpName").setInput("Dilek", true);
  ASSERT_TRUE(view("BtnSettingsSave").click());
  host->scenes.applyPending();
  EXPECT_NE(dynamic_cast<MenuScene*>(host->scenes.controller()), nullptr);

  // What a later run reads back from the file.
  Preferences reread(prefsPath());
  // Read through a separate object, so a value kept in the host's memory but not written would
  // show up as -9 or as the old number.
  for (const Bound& bound : kBound) {
    EXPECT_EQ(reread.getInt(bound.key, -9), bound.stored) << bound.key;
  }
  for (const Bound& bound : kSwitches) {
    EXPECT_EQ(reread.getInt(bound.key, -9), bound.stored) << bound.key;
  }
  EXPECT_EQ(reread.getText(GamePrefs::PLAYER_NAME, ""), "Ada");
  EXPECT_EQ(reread.getText(GamePrefs::TP_NAME, ""), "Dilek");
}

TEST_F(SettingsSceneTest, AStoredValueOutsideItsListShowsTheDefault) {
  struct Bad {
    const char* control;
    const char* key;
    int stored;
    int shownDefault;
  };
  // The last column is the option expected on screen in place of the stored number. Both sides of
  // a list are tried: -1 players shows option 2, and a start money of 5 shows option 2 as well.
  const Bad cases[] = {{"dropLanguage", GamePrefs::LANGUAGE, 11, 1},
                       {"dropPlayerCount", GamePrefs::PLAYER_COUNT, -1, 2},
                       {"dropStartMoney", GamePrefs::START_MONEY, 5, 2},
                       {"dropBoard", GamePrefs::BOARD_TYPE, 2, 0},
                       {"dropPawnType", GamePrefs::PAWN_TYPE, 1 << 30, 0},
                       {"dropFPType", GamePrefs::FP_TYPE, 2, 1},
                       {"dropPawnSpeed", GamePrefs::PAWN_SPEED, 3, 0}};
  for (const Bad& bad : cases) host->prefs.setInt(bad.key, bad.stored);
  // Text in place of a number must also lead to the default, shown as "0". The toggle below gets
  // 7, neither of its two values, and must show as on.
  host->prefs.setText(GamePrefs::RANDOM_MODE, "three");
  host->prefs.setInt(GamePrefs::DICE_ROLL_SOUND, 7);
  // Straight to the scene, past the menu that would mend the store first.
  ASSERT_TRUE(host->scenes.load(3));
  for (const Bad& bad : cases) {
    EXPECT_EQ(view(bad.control).selected(), bad.shownDefault) << bad.control;
    // A label must be there too, which proves that the selection lies within the list.
    EXPECT_FALSE(shown(bad.control).empty()) << bad.control;
  }
  EXPECT_EQ(shown("dropRandomMode"), "0");
  EXPECT_TRUE(view("tDiceSound").isOn());
}

TEST_F(SettingsSceneTest, ChoosingAColourHeldByAnotherSeatSwapsTheTwoAndStoresBoth) {
  openSettings();
  // Blue, red, green, yellow: seat 1 takes yellow from seat 3, which gets red.
  view("dropFPColor").setSelected(3, true);
  // The seat that loses its colour receives the one given up, so the four stay distinct: 0, 1, 2,
  // 3 becomes 0, 3, 2, 1 and then 1, 3, 2, 0.
  EXPECT_EQ(view("dropTPColor").selected(), 1);
  EXPECT_EQ(host->prefs.getInt(GamePrefs::FP_COLOR, -1), 3);
  EXPECT_EQ(host->prefs.getInt(GamePrefs::TP_COLOR, -1), 1);
  // Seat 0 takes red back; seat 3 gets blue.
  view("dropColor").setSelected(1, true);
  EXPECT_EQ(view("dropTPColor").selected(), 0);
  // Read from the file without a click on Save: both halves of a swap are written when the colour
  // is chosen.
  EXPECT_EQ(Preferences(prefsPath()).getInt(GamePrefs::PLAYER_COLOR, -1), 1);
  EXPECT_EQ(Preferences(prefsPath()).getInt(GamePrefs::TP_COLOR, -1), 0);
}

TEST_F(SettingsSceneTest, DuplicateStoredColoursAreRepairedAndSwapsEndAtOnce) {
  for (const char* key : GamePrefs::colorKeys) host->prefs.setInt(key, 2);
  ASSERT_TRUE(host->scenes.load(3));
  const char* const drops[] = {"dropColor", "dropFPColor", "dropSPColor", "dropTPColor"};
  // A set drops repeats, so it holds four entries only when no two seats share a colour.
  const auto distinct = [&] {
    std::set<int> held;
    for (const char* drop : drops) held.insert(view(drop).selected());
    return held.size() == 4;
  };
  EXPECT_TRUE(distinct());
  // Seats take turns by pick % 4, and (pick * 3) % 4 gives the colours 0, 3, 2, 1 over and over.
  // The first four picks settle the seats; from pick 4 on, each seat chooses the colour it already
  // holds, which must disturb nothing.
  for (int pick = 0; pick < 12; ++pick) {
    view(drops[pick % 4]).setSelected((pick * 3) % 4, true);
    EXPECT_TRUE(distinct()) << pick;
  }
}

TEST_F(SettingsSceneTest, TheLanguageIsStoredAtOnceAndEveryViewIsRefilled) {
  openSettings();
  // Chosen but not saved by the button, to see whether the refill in the new language keeps it.
  view("dropBoard").setSelected(1, true);
  view("dropLanguage").setSelected(0, true);
  EXPECT_EQ(Preferences(prefsPath()).getInt(GamePrefs::LANGUAGE, -1), 0);
  EXPECT_EQ(host->localization.language(), "tr");
  // The expected texts are looked up after the switch, so they are the Turkish ones.
  EXPECT_EQ(view("lblChooseLanguage").text(), host->localization.textOr("choose_language"));
  EXPECT_EQ(view("BtnSettingsSave").child(0)->text(), host->localization.textOr("settings_save"));
  EXPECT_EQ(shown("dropLanguage"), host->localization.textOr("turkish"));
  EXPECT_EQ(shown("dropColor"), host->localization.textOr("blue"));
  EXPECT_EQ(shown("dropRandomMode"), "0");
  // What was chosen before stays chosen.
  EXPECT_EQ(view("dropBoard").selected(), 1);
  EXPECT_EQ(shown("dropBoard"), host->localization.textOr("vasteria"));
  // The label still holds its Turkish text here. Comparing it with the English one proves that the
  // two differ, so the equality above could not have passed without a refill.
  ASSERT_TRUE(host->localization.setLanguage("en"));
  EXPECT_NE(view("lblChooseLanguage").text(), host->localization.textOr("choose_language"));
}

TEST_F(SettingsSceneTest, NamesKeepToTheirLengthRefuseControlCharactersAndNeverEmpty) {
  // The tab and the line end are dropped. Six times "Çağla" is 30 characters and is cut to 24,
  // four whole names and "Çağl", counted in characters although Ç and ğ take two bytes each. In
  // the last case the escape byte goes, while the printable "[2J" after it stays.
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"Ada\tLovelace\n", "AdaLovelace"},
               {"ÇağlaÇağlaÇağlaÇağlaÇağlaÇağla", "ÇağlaÇağlaÇağlaÇağlaÇağl"},
               {"Bo\x1b[2Jra", "Bo[2Jra"}};
  openSettings();
  for (const auto& c : cases) {
    view("spName").setInput(c.typed, true);
    EXPECT_EQ(view("spName").text(), c.kept) << c.typed;
  }
  // The name is stored first and the scene loaded again so that the field starts from it. Emptying
  // the field and saving must leave the stored name as it was.
  host->prefs.setText(GamePrefs::FP_NAME, "Bora");
  ASSERT_TRUE(host->scenes.load(3));
  view("fpName").setInput("", true);
  view("BtnSettingsSave").click();
  EXPECT_EQ(host->prefs.getText(GamePrefs::FP_NAME, ""), "Bora");
}

}  // namespace

}  // namespace zk
