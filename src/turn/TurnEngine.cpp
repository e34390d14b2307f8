/*
 * Builds the parts of a turn, passes itself to them so that they can reach one another, and gives
 * them common access to the views, texts, event log, game and board. start must run before any
 * part uses dealing, because it stores the hooks there; it also labels the buttons and connects
 * the clicks. After that, control arrives by clicks, which run under guard, and by a callback on
 * every frame.
 */
#include "turn/TurnEngine.h"

#include <stdexcept>

#include "host/Host.h"
#include "model/Board.h"
#include "start/GameBoardCreator.h"

namespace zk {

// The parts receive the engine while it is still being built, so their constructors may keep the
// reference but must not use it.
TurnEngine::TurnEngine(GameBoardCreator& creator)
    : c(creator),
      host(creator.host),
      audio(creator.host.audio),
      money(*this),
      walk(*this),
      diceRoll(*this),
      flow(*this),
      landing(*this),
      cards(*this),
      jail(*this),
      bank(*this) {}

TurnEngine::~TurnEngine() {
  // The callback captures this and would otherwise run on a destroyed engine. Without a call to
  // start there is none to remove.
  if (frameCallback_) host.scheduler.removeFrameCallback(frameCallback_);
}

void TurnEngine::start(DealingHooks& hooks) {
  dealing = &hooks;
  const std::pair<const char*, const char*> labels[] = {{"RollButton", "roll_dice"},
                                                        {"InfoOK", "menu_ok"},
                                                        {"JailOK", "menu_ok"},
                                                        {"BtnCancelBuy", "menu_cancel"},
                                                        {"PlayerViewClose", "menu_cancel"}};
  // Buttons keep their label as child 0.
  for (const auto& [name, key] : labels) {
    // Looked up with find, not need, so a scene that lacks one of these buttons still starts.
    if (View* button = find(name); button && button->child(0)) button->child(0)->setText(text(key));
  }
  if (View* close = find("CardChance"); close && close->child(2) && close->child(2)->child(0)) {
    close->child(2)->child(0)->setText(text("menu_ok"));
  }
  if (View* pending = find("PendingText")) pending->setText(text("pending_payment"));
  if (View* roll = find("RollButton")) {
    roll->setOnClick([this] { guard("roll", [this] { flow.onRollClick(); }); });
  }
  if (View* squares = find("Squares")) {
    // The squares are children named "0" to "39"; each handler copies i and so keeps its own
    // number.
    for (int i = 0; i < 40; ++i) {
      if (View* square = squares->child(std::to_string(i))) {
        square->setOnClick([this, i] { guard("touch", [this, i] { flow.onSquareTouch(i); }); });
      }
    }
  }
  frameCallback_ = host.scheduler.addFrameCallback([this](double dt) {
    // The pawns move first, so GameIsTouchable works with their positions of the same frame.
    walk.step(dt);
    flow.GameIsTouchable();
  });
}

// A standard exception in a step is logged and flow.recover is called. Recovery has a try block of
// its own, so its failure is logged too instead of reaching the caller.
void TurnEngine::guard(const char* step, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    host.log.line(std::string(step) + " failed: " + e.what());
    try {
      flow.recover();
    } catch (const std::exception& again) {
      host.log.line(std::string("recovery after ") + step + " failed: " + again.what());
    }
  }
}

View* TurnEngine::find(const std::string& name) const {
  return c.view(name);
}

// For views a step cannot do without: the exception names the view and, inside guard, leads to
// recovery.
View& TurnEngine::need(const std::string& name) const {
  View* view = find(name);
  if (!view) throw std::runtime_error("the game scene has no view " + name);
  return *view;
}

std::string TurnEngine::text(const std::string& key) const {
  // The key doubles as the fallback, so a missing text shows up on screen as its key.
  return host.localization.textOr(key, key);
}

void TurnEngine::event(const std::string& line) {
  c.events.add(line);
}

Game& TurnEngine::game() const {
  return *c.myGame;
}

Board& TurnEngine::board() const {
  return *c.myBoard;
}

// Looked up afresh on each call, so a reference kept across setNextOrder may no longer name the
// active player.
Player& TurnEngine::active() const {
  Player* player = c.myGame->getActivePlayer();
  if (!player) throw std::runtime_error("no active player");
  return *player;
}

}  // namespace zk
