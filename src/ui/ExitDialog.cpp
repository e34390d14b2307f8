/*
 * Runs the dialog that asks whether to leave the game. build creates the views, bind attaches the
 * clicks once they exist, and open refreshes the texts before showing them. Confirming goes
 * through saveGame, and the change of scene is requested only when that reports no problem.
 * Whether the dialog is open is read from its view, not kept in a separate flag.
 */
#include "ui/ExitDialog.h"

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "save/BackupManager.h"
#include "ui/GameScene.h"
#include "ui/ViewBuilder.h"

namespace zk {

namespace {

using viewbuild::add;
using viewbuild::addButton;
using viewbuild::addDialog;
using viewbuild::label;

constexpr Tint kProblem = {0.72f, 0.10f, 0.10f, 1};

}  // namespace

ExitDialog::ExitDialog(Host& host, GameScene& scene) : host_(host), scene_(scene) {}

void ExitDialog::build(View& root) {
  View& dialog = addDialog(root, kName, {150, 300, 700, 400});
  label(dialog, "ExitText", {180, 320, 640, 170}, TextAlign::Center);
  View& problem = label(dialog, "ExitProblem", {180, 495, 640, 80}, TextAlign::Center);
  problem.setTint(kProblem);
  problem.setShown(false);
  addButton(dialog, "BtnExitYes", {170, 590, 320, 90}).addShortcut('y');
  addButton(dialog, "BtnExitNo", {510, 590, 320, 90}).addShortcut('n');
}

// Looks for the dialog among the scene's children, then for other names inside it. Null means that
// the view does not exist, and the callers then skip their work.
View* ExitDialog::view(const char* name) const {
  View* dialog = scene_.creator().scene.child(kName);
  if (!dialog) return nullptr;
  return std::string(name) == kName ? dialog : dialog->find(name);
}

void ExitDialog::bind() {
  if (View* yes = view("BtnExitYes")) yes->setOnClick([this] { OnBtnExitYesClick(); });
  if (View* no = view("BtnExitNo")) no->setOnClick([this] { OnBtnExitNoClick(); });
}

// started() is asked first, so the rules are not consulted for a game that never began. The winner
// is negative until the game is decided.
bool ExitDialog::mustSave() const {
  return scene_.started() && scene_.rules().state().winner < 0;
}

void ExitDialog::setExitViewTextValues() {
  const Localization& texts = host_.localization;
  if (View* text = view("ExitText")) {
    // The question follows what confirming will do: save and leave, or just leave.
    text->setText(texts.textOr(mustSave() ? "exit_game" : "exit_to_menu", ""));
  }
  if (View* yes = view("BtnExitYes"); yes && yes->child(0)) {
    yes->child(0)->setText(texts.textOr("menu_exit", ""));
  }
  if (View* no = view("BtnExitNo"); no && no->child(0)) {
    no->child(0)->setText(texts.textOr("menu_cancel", ""));
  }
}

void ExitDialog::open() {
  setExitViewTextValues();
  // Clears away the report of an earlier failed save.
  if (View* problem = view("ExitProblem")) problem->setShown(false);
  if (View* dialog = view(kName)) dialog->setShown(true);
}

bool ExitDialog::isOpen() const {
  const View* dialog = view(kName);
  return dialog && dialog->isShown();
}

std::string ExitDialog::saveGame() {
  if (!mustSave()) return "";
  const std::string problem = BackupManager(host_.files).writeToFile(scene_.rules(), "SavedBoard");
  if (problem.empty()) return "";
  host_.log.line("the game could not be saved: " + problem);
  setExitViewTextValues();
  if (View* shown = view("ExitProblem")) {
    shown->setText(host_.localization.textOr("save_failed", "") + "\n" + problem);
    shown->setShown(true);
  }
  // saveGame can also be called while the dialog is closed, so a failure opens it to make the
  // report visible.
  if (View* dialog = view(kName)) dialog->setShown(true);
  return problem;
}

void ExitDialog::OnBtnExitYesClick() {
  // After a failed save the dialog stays open and no scene is requested, so the game is not lost.
  if (!saveGame().empty()) return;
  host_.scenes.requestLoad(0);
  if (View* dialog = view(kName)) dialog->setShown(false);
}

void ExitDialog::OnBtnExitNoClick() {
  if (View* dialog = view(kName)) dialog->setShown(false);
}

}  // namespace zk
