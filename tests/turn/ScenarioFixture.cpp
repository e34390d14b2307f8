/*
 * Runs a real game scene on a test host, without waiting for real time, so that tests can play
 * turns by clicking views. A test first arranges pawns, owners, budgets and cards, then clicks or
 * throws, then lets the scheduler run until nothing is waiting. Clicks and throws take the
 * arranged game as the new baseline of the invariants, and settling checks the game against it.
 * Changes made by hand therefore belong before a click, not between the click and settling.
 */
#include "ScenarioFixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "dealing/GameRules.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Card.h"
#include "start/BoardLayout.h"
#include "start/GamePrefs.h"
#include "turn/Invariants.h"
#include "ui/GamePresenter.h"
#include "ui/GameScene.h"

namespace zk::test {

namespace {

std::string makeDataDir() {
  // mkdtemp overwrites the six X's in place, so the string returned names the directory it
  // created, one for each scenario.
  std::string pattern = (std::filesystem::temp_directory_path() / "zk-turn-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// Far more frames than any step of a turn needs; reaching it means the game hangs.
constexpr int kFrameCap = 20000;

}  // namespace

// host_ is built from dataDir_, so the class must declare dataDir_ first. A game that cannot start
// throws here instead of leaving a half-built scene to the test.
Scenario::Scenario(int players, std::uint64_t seed, int bots)
    : dataDir_(makeDataDir()), host_(Host::testOptions(dataDir_, seed)) {
  host_.localization.setLanguage("en");
  Preferences& prefs = host_.prefs;
  GamePrefs::SetDefaultPrefs(prefs);
  // The count is stored less two: 2 players are kept as 0, 4 players as 2.
  prefs.setInt(GamePrefs::PLAYER_COUNT, players - 2);
  const char* types[] = {GamePrefs::FP_TYPE, GamePrefs::SP_TYPE, GamePrefs::TP_TYPE};
  // Computers fill the seats from 1 upwards: with bots = 2, seats 1 and 2 get type 1 and seat 3
  // gets 0. Seat 0 stays a person.
  for (int seat = 1; seat <= 3; ++seat) prefs.setInt(types[seat - 1], seat <= bots ? 1 : 0);
  prefs.setInt(GamePrefs::BOARD_TYPE, 0);
  prefs.setInt(GamePrefs::START_WITH_PLAYER, 1);
  prefs.setInt(GamePrefs::RANDOM_MODE, 0);
  // The builder must be registered before load(1), and it makes the views before the GameScene
  // that works on them. It also makes the cast of the controller below valid.
  host_.scenes.setBuilder(1, [this](View& root) {
    GameScene::buildViews(root);
    GameScene::Options options;
    options.eventLog = true;
    return std::make_unique<GameScene>(host_, root, options);
  });
  host_.scenes.load(1);
  scene_ = static_cast<GameScene*>(host_.scenes.controller());
  if (!creator().startError().empty()) throw std::runtime_error(creator().startError());
  invariants_ = std::make_unique<Invariants>(game(), state());
  host_.scheduler.frame(0);
}

Scenario::~Scenario() {
  // With an error code, a failed removal is ignored rather than thrown out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

GameBoardCreator& Scenario::creator() {
  return scene_->creator();
}

GameRules& Scenario::rules() {
  return scene_->rules();
}

const TurnState& Scenario::state() {
  return scene_->rules().state();
}

GamePresenter& Scenario::presenter() {
  return scene_->presenter();
}

Game& Scenario::game() {
  return *creator().myGame;
}

Board& Scenario::board() {
  return *creator().myBoard;
}

Player& Scenario::player(int seat) {
  Player* p = game().getPlayer(seat);
  if (!p) throw std::runtime_error("no player at seat " + std::to_string(seat));
  return *p;
}

int Scenario::activeSeat() {
  return game().activePlayer;
}

BoardItem& Scenario::square(int n) {
  BoardItem* item = board().getItem(n);
  if (!item) throw std::runtime_error("no square " + std::to_string(n));
  return *item;
}

View& Scenario::view(const std::string& name) {
  View* found = creator().view(name);
  if (!found) throw std::runtime_error("the game scene has no view " + name);
  return *found;
}

// The position lives in the model, the pawn's path and the view; all three must agree, or the next
// move would start from a different square than the one shown.
void Scenario::place(int seat, int at) {
  player(seat).setBoardLocation(at);
  creator().pawnPaths[seat].waypointIndex = at;
  view(player(seat).getPlayerPiyon()).setRect(BoardLayout::pawnSpot(at, seat));
}

// Sets owner and colour mark without any payment, so budgets stay as they were.
void Scenario::own(int seat, std::initializer_list<int> squares) {
  for (int n : squares) {
    square(n).setOwner(&player(seat));
    creator().boardView.setItemOwnerRectangle(square(n), &player(seat));
  }
}

// The card goes in front and the deck's position returns to 0, so it is the next one drawn. The
// deck holds the card, so the reference is good while the card stays there.
Card& Scenario::stackCard(CardType deck, ActionType kind, ActionOperator op, int value) {
  Board::Deck& cards = deck == CardType::CHANCE ? board().getChances() : board().getChests();
  auto card = std::make_shared<Card>(deck, 99, "", CardAction(kind, op, value), false);
  cards.insert(cards.begin(), card);
  if (deck == CardType::CHANCE) {
    board().setLastChanceNo(0);
  } else {
    board().setLastChestNo(0);
  }
  return *card;
}

int Scenario::jailCardsIn(CardType deck) {
  const Board::Deck& cards = deck == CardType::CHANCE ? board().getChances() : board().getChests();
  int count = 0;
  for (const auto& card : cards) {
    if (card->getCardAction().getCardActionType() == ActionType::JAIL) ++count;
  }
  return count;
}

void Scenario::removeJailCards() {
  for (Board::Deck* cards : {&board().getChances(), &board().getChests()}) {
    std::erase_if(*cards, [](const std::shared_ptr<Card>& card) {
      return card->getCardAction().getCardActionType() == ActionType::JAIL;
    });
  }
  // Erasing shifts the cards, and an old position could lie past the end of a shortened deck.
  board().setLastChanceNo(0);
  board().setLastChestNo(0);
}

bool Scenario::click(View& target) {
  // Money and cards arranged by hand before the click are the new starting point.
  invariants_->rebase(game(), state());
  // A person's clicks fall in separate frames: the input lock has caught up with the last.
  host_.scheduler.frame(0);
  // Clickability is read only after the hand-over, which may change what can be clicked.
  passDevice();
  if (!target.isClickable()) return false;
  target.click();
  return true;
}

void Scenario::passDevice() {
  View& next = view("HandOverContinue");
  // Clicks the view directly: going through click() would call passDevice again without end.
  if (next.isClickable()) next.click();
}

bool Scenario::click(const std::string& name) {
  return click(view(name));
}

bool Scenario::startRoll(int face1, int face2) {
  invariants_->rebase(game(), state());
  host_.scheduler.frame(0);
  passDevice();
  View& roll = view("RollButton");
  if (!roll.isClickable()) return false;
  // Dice are loaded by index from 0, so faces 3 and 4 go in as 2 and 3. This happens after the
  // clickable check, so a refused throw leaves no loaded dice behind.
  rules().turn.loadDice(face1 - 1, face2 - 1);
  roll.click();
  return true;
}

bool Scenario::roll(int face1, int face2) {
  if (!startRoll(face1, face2)) return false;
  settle();
  return true;
}

// True only if this touch opened the deed card; with the card already open it returns false.
bool Scenario::touch(int n) {
  View* target = view("Squares").child(std::to_string(n));
  if (!target) throw std::runtime_error("no touch area for square " + std::to_string(n));
  bool wasShown = shown("Deed");
  click(*target);
  return !wasShown && shown("Deed");
}

bool Scenario::deedOffers(Icon icon) {
  if (!shown("Deed")) return false;
  const std::string sprite = std::string("Textures/Deed/") + DeedPresenter::DeedSprites[icon];
  for (int i = 0; i < 4; ++i) {
    View& button = view("DeedButton" + std::to_string(i));
    // An icon may sit on any of the four buttons, so it is found by the sprite of child 1.
    if (button.isClickable() && button.child(1)->sprite() == sprite) return true;
  }
  return false;
}

bool Scenario::clickDeed(Icon icon) {
  if (!shown("Deed")) return false;
  const std::string sprite = std::string("Textures/Deed/") + DeedPresenter::DeedSprites[icon];
  for (int i = 0; i < 4; ++i) {
    View& button = view("DeedButton" + std::to_string(i));
    if (button.isClickable() && button.child(1)->sprite() == sprite) return click(button);
  }
  return false;
}

bool Scenario::closeCard() {
  View& card = view("CardChance");
  return card.isShown() && click(*card.child(2));
}

void Scenario::settle() {
  int frames = 0;
  for (auto wake = host_.scheduler.nextWakeIn(); wake; wake = host_.scheduler.nextWakeIn()) {
    if (++frames > kFrameCap) {
      ADD_FAILURE() << "the game still waits after " << kFrameCap << " frames";
      return;
    }
    // Jumps straight to the next wake-up: a wait of 0.75 takes one frame of 0.75. A wait of 0
    // would not move the clock, so it gets a normal frame.
    host_.scheduler.frame(*wake > 0 ? *wake : kFrame);
  }
  passDevice();
  host_.scheduler.frame(0);
  std::string broken = invariants_->check(game(), state());
  EXPECT_EQ(broken, "");
}

void Scenario::advance(double seconds) {
  // Moves in whole frames, so it may run past the requested time by part of a frame.
  for (double done = 0; done < seconds; done += kFrame) host_.scheduler.frame(kFrame);
}

// The condition is tested before each frame, so one already true costs no time. Reaching the cap
// returns false without recording a failure, so the caller must assert the result.
bool Scenario::runUntil(const std::function<bool()>& condition) {
  for (int frames = 0; frames < kFrameCap; ++frames) {
    if (condition()) return true;
    host_.scheduler.frame(kFrame);
  }
  return condition();
}

std::string Scenario::text(const std::string& key) {
  return host_.localization.textOr(key, key);
}

// Counts matching lines, not occurrences: a line holding the text twice counts once.
int Scenario::events(const std::string& text) {
  int count = 0;
  for (const std::string& line : eventLines()) {
    if (line.find(text) != std::string::npos) ++count;
  }
  return count;
}

const std::vector<std::string>& Scenario::eventLines() {
  return rules().events().lines();
}

View* Scenario::animatedLabel(const std::string& label) {
  // The moving copy of "p1BudgetOut" is "p1BudgetOutAnim"; a hidden copy counts as absent.
  View* copy = creator().scene.child(label + "Anim");
  return copy && copy->isShown() ? copy : nullptr;
}

int Scenario::animatedLabelCount() {
  int count = 0;
  for (const auto& child : creator().scene.children()) {
    if (child->tag() == "MoneyAnim" && child->isShown()) ++count;
  }
  return count;
}

}  // namespace zk::test
