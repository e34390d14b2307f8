/*
 * Builds the main menu, lays it out as one centred column and connects its buttons to scene
 * changes. buildViews() creates the views by name, and startScene() and layout() look them up by
 * the same names, so a renamed view must be changed in the tables too. startScene() mends the
 * preferences, fills the texts and reads the saved game. A new and a continued game both load
 * scene 1 and differ only in the GAME_TYPE preference.
 */
#include "ui/MenuScene.h"

#include "host/Host.h"
#include "start/GamePrefs.h"
#include "ui/SceneSpace.h"
#include "ui/ViewBuilder.h"

namespace zk {

namespace {

using viewbuild::add;
using viewbuild::addButton;
using viewbuild::label;

// Ties a button's view name to the localization key of its text and its shortcut; a shortcut of 0
// means none.
struct MenuButton {
  const char* name;
  const char* key;
  char shortcut;
};
constexpr MenuButton kButtons[] = {{"BtnNewGame", "main_new", 'n'},
                                   {"BtnLoadGame", "main_load", 'c'},
                                   {"BtnRules", "main_rules", 'r'},
                                   {"BtnSettings", "main_settings", 's'},
                                   {"BtnExit", "menu_exit", 0}};

// The menu's column from top to bottom: each view with its height in a landscape window.
struct Row {
  const char* name;
  float height;
};
constexpr Row kColumn[] = {{"MenuTitle", 130},   {"MenuNotice", 90},    {"BtnNewGame", 100},
                           {"BtnLoadGame", 100}, {"SavedGameInfo", 56}, {"BtnRules", 100},
                           {"BtnSettings", 100}, {"BtnExit", 100}};
constexpr float kGap = 20;

}  // namespace

MenuScene::MenuScene(Host& host, View& root) : host_(host), root_(root) {}

void MenuScene::buildViews(View& root) {
  View& title = label(root, "MenuTitle", {}, TextAlign::Center);
  title.setText("zelkaro");
  ViewStyle big;
  big.textUnits = 96;
  big.bold = true;
  title.setStyle(big);
  label(root, "MenuNotice", {}, TextAlign::Center).setShown(false);
  for (const MenuButton& entry : kButtons) {
    View& button = addButton(root, entry.name);
    if (entry.shortcut) button.addShortcut(entry.shortcut);
    // Compared as std::string because == on two const char* would compare addresses.
    if (std::string(entry.name) == "BtnLoadGame")
      label(root, "SavedGameInfo", {}, TextAlign::Center);
  }
}

void MenuScene::layout(View& root, float aspect) {
  const Rect space = SceneSpace::fit(root, aspect);
  // A portrait window has room for taller rows.
  const float scale = SceneSpace::isLandscape(aspect) ? 1.f : 1.25f;
  float total = 0;
  for (const Row& row : kColumn) total += row.height * scale + kGap;
  // The total counts a gap after the last row as well, so one gap is added back to centre the
  // visible column. In landscape the heights sum to 776 and the 8 gaps to 160, making 936; in a
  // space 1000 high the column starts 42 below the top.
  float y = space.y + (space.h - total + kGap) / 2;
  const float width = SceneSpace::isLandscape(aspect) ? 640.f : 760.f;
  const float x = space.x + (space.w - width) / 2;
  for (const Row& row : kColumn) {
    View* view = root.child(row.name);
    const Rect rect = {x, y, width, row.height * scale};
    if (view && view->kind() == ViewKind::Button) {
      viewbuild::placeTextButton(*view, rect);
    } else if (view) {
      view->setRect(rect);
    }
    // The position advances even for a hidden or absent view, so the buttons do not shift when
    // MenuNotice appears.
    y += rect.h + kGap;
  }
}

void MenuScene::startScene() {
  GamePrefs::SetDefaultPrefs(host_.prefs);
  GamePrefs::mendChoices(host_.prefs, host_.log);
  GamePrefs::mendColors(host_.prefs, host_.log);
  SetButtonTexts();
  const auto bind = [this](const char* name, void (MenuScene::*handler)()) {
    if (View* button = root_.child(name))
      button->setOnClick([this, handler] { (this->*handler)(); });
  };
  bind("BtnNewGame", &MenuScene::OpenNewGame);
  bind("BtnLoadGame", &MenuScene::OpenLoadGame);
  bind("BtnRules", &MenuScene::OpenRules);
  bind("BtnSettings", &MenuScene::OpenSettings);
  bind("BtnExit", &MenuScene::ExitGame);

  // Read once per scene start. The button's state, the summary, the notice and OpenLoadGame() all
  // use this copy, so a save file that changes later is not noticed until the scene starts again.
  saved_ = SavedGameInfo::read(host_.files);
  if (View* load = root_.child("BtnLoadGame")) load->setEnabled(saved_.playable());
  if (View* info = root_.child("SavedGameInfo")) info->setText(saved_.summary(host_.localization));
  if (View* notice = root_.child("MenuNotice")) {
    // The file stays as it is, so that it can be looked at or sent on.
    const bool broken = saved_.exists && !saved_.problem.empty();
    notice->setShown(broken);
    notice->setText(broken ? host_.localization.textOr("main_load_broken", "") : "");
    if (broken) host_.log.line("the saved game cannot be continued: " + saved_.problem);
  }
}

void MenuScene::SetButtonTexts() {
  for (const MenuButton& entry : kButtons) {
    View* button = root_.child(entry.name);
    if (button && button->child(0))
      button->child(0)->setText(host_.localization.textOr(entry.key, entry.key));
  }
}

void MenuScene::OpenNewGame() {
  // Stored before the load is requested, so the choice is in place whenever the scene starts.
  host_.prefs.setText(GamePrefs::GAME_TYPE, "newGame");
  host_.scenes.requestLoad(1);
}

void MenuScene::OpenLoadGame() {
  // Tested here too, since this public method can be called without going through the disabled
  // button.
  if (!saved_.playable()) return;
  host_.prefs.setText(GamePrefs::GAME_TYPE, "loadGame");
  host_.scenes.requestLoad(1);
}

void MenuScene::OpenRules() {
  host_.scenes.requestLoad(2);
}

void MenuScene::OpenSettings() {
  host_.scenes.requestLoad(3);
}

void MenuScene::ExitGame() {
  host_.scenes.requestQuit();
}

}  // namespace zk
