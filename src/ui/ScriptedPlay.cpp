#include "ui/ScriptedPlay.h"

#include <algorithm>

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "host/ViewTargets.h"
#include "start/GamePrefs.h"
#include "ui/GamePresenter.h"
#include "ui/GameScene.h"

namespace zk {

namespace {

// Driver steps a script may take before it gives up waiting for a view.
constexpr std::uint64_t kScriptSteps = 2000000;

}  // namespace

ScriptedPlay::ScriptedPlay(Host& host, GameScene& scene)
    : host_(host), scene_(scene), root_(scene.creator().scene), driver_(host, scene) {}

bool ScriptedPlay::step() {
  const PersonDriver::Step step = driver_.step();
  return step != PersonDriver::Step::GameOver && step != PersonDriver::Step::Stalled;
}

bool ScriptedPlay::boardShows(const std::string& prefix) const {
  const View* pictures = root_.find("HomeSprites");
  if (!pictures) return false;
  for (const auto& picture : pictures->children()) {
    if (picture->isShown() && picture->sprite().rfind(prefix, 0) == 0) return true;
  }
  return false;
}

bool ScriptedPlay::quiet() const {
  const View* roll = root_.find("RollButton");
  return roll && roll->isClickable() && host_.scheduler.runningCount() == 0;
}

bool ScriptedPlay::shows(const std::string& wanted) const {
  const GameBoardCreator& creator = scene_.creator();
  if (wanted == "end") {
    const View* info = root_.find("InfoView");
    return scene_.rules().state().winner >= 0 && info && info->isVisible();
  }
  // A computer player's summary of the sales and mortgages that pay its debt.
  if (wanted == "raising") {
    const auto& plan = scene_.presenter().computer.shownPlan();
    return plan && plan->kind == ActionKind::BotRaise;
  }
  if (wanted == "midgame") {
    const int style = std::clamp(creator.myGame->HOME_TYPE, 0, 2);
    return boardShows("Textures/gfx/mortgage") &&
           boardShows("Textures/gfx/" + std::string(GamePrefs::homeType[style]) + "/");
  }
  if (wanted == "buy") {
    for (int i = 0; i < 4; ++i) {
      const View* button = root_.find("DeedButton" + std::to_string(i));
      if (button && button->isVisible() && button->child(1) &&
          button->child(1)->sprite() == "Textures/Deed/buy") {
        return true;
      }
    }
    return false;
  }
  const View* view = root_.find(wanted);
  if (!view || !view->isVisible()) return false;
  // A dialog counts while it lies on top; a view of the board or the panel only while no
  // dialog covers the scene.
  if (view->isModal()) return topDialog(root_) == view;
  for (const auto& child : root_.children()) {
    if (child->isModal() && child->isShown()) return false;
  }
  return true;
}

bool ScriptedPlay::playTo(int throws, const std::string& show, std::string& problem) {
  const bool waitQuiet = show.empty() || show == "midgame" || show == "log";
  for (std::uint64_t steps = 0; steps < kScriptSteps; ++steps) {
    const bool thrown = driver_.throws() >= static_cast<std::uint64_t>(throws);
    // The game log is opened as a person opens it, once the board is quiet.
    if (show == "log" && thrown && quiet()) {
      View* open = root_.find("LogButton");
      if (open && open->click()) return true;
    }
    if (thrown && (show.empty() || shows(show)) && (!waitQuiet || quiet())) return true;
    const PersonDriver::Step step = driver_.step();
    if (step == PersonDriver::Step::Stalled) {
      problem = "the game stalled after \"" + driver_.lastAction() + "\"";
      return false;
    }
    if (step == PersonDriver::Step::GameOver) {
      if (show.empty() || shows(show)) return true;
      problem = "the game ended before " + show + " was shown";
      return false;
    }
  }
  problem = "gave up waiting for " + (show.empty() ? "a quiet moment" : show);
  return false;
}

}  // namespace zk
