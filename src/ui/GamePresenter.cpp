/*
 * Connects the rules of the game with what is on the screen. Events from the rules redraw the
 * board piece by piece, while the step of the turn decides which dialog or animation is up. act
 * runs an action and then calls sync, which closes the views of the old step, opens those of the
 * new one and starts its animation. When that ends, presented acknowledges the step, and sync runs
 * again for the next. shownStep_ and presenting_ record how far the screen has followed.
 */
#include "ui/GamePresenter.h"

#include <stdexcept>

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "model/Board.h"
#include "start/GameBoardCreator.h"
#include "start/GamePrefs.h"

namespace zk {

// The helpers receive the presenter while it is still being built, so their constructors may keep
// the reference but must not rely on members that are set up later.
GamePresenter::GamePresenter(GameBoardCreator& creator, GameRules& gameRules, bool instantly)
    : c(creator),
      host(creator.host),
      rules(gameRules),
      instant(instantly),
      audio(creator.host.audio),
      speed(*this),
      money(*this),
      walk(*this),
      dice(*this),
      flow(*this),
      dialogs(*this),
      cards(*this),
      jail(*this),
      properties(*this),
      messages(*this),
      log(*this),
      computer(*this),
      handOver(*this),
      ending(*this),
      hover(*this) {}

// Both callbacks hold this, so they are removed before the presenter goes.
GamePresenter::~GamePresenter() {
  if (frameCallback_) host.scheduler.removeFrameCallback(frameCallback_);
  rules.events().removeListener(listener_);
}

void GamePresenter::start() {
  // Comes first because the later steps, such as enter, use the view pointers that it stores.
  findViews();
  const std::pair<const char*, const char*> labels[] = {{"RollButton", "roll_dice"},
                                                        {"InfoOK", "menu_ok"},
                                                        {"JailOK", "menu_ok"},
                                                        {"BtnCancelBuy", "menu_cancel"},
                                                        {"PlayerViewClose", "menu_cancel"}};
  // Buttons keep their label as child 0.
  for (const auto& [name, key] : labels) {
    if (View* button = find(name); button && button->child(0)) button->child(0)->setText(text(key));
  }
  // Here the button is child 2 of the card view and its label is child 0 of that button; each
  // level is tested before the next is read.
  if (View* close = find("CardChance"); close && close->child(2) && close->child(2)->child(0)) {
    close->child(2)->child(0)->setText(text("menu_ok"));
  }
  if (View* pending = find("PendingText")) pending->setText(text("pending_payment"));
  if (View* roll = find("RollButton")) roll->setOnClick([this] { flow.onRollClick(); });
  if (View* squares = find("Squares")) {
    for (int i = 0; i < 40; ++i) {
      if (View* square = squares->child(std::to_string(i))) {
        // i is captured by value, because the click comes long after the loop has ended.
        square->setOnClick([this, i] { flow.onSquareTouch(i); });
      }
    }
  }
  frameCallback_ = host.scheduler.addFrameCallback([this](double dt) {
    walk.step(dt);
    flow.GameIsTouchable();
    if (!instant) speed.step();
    if (!instant) hover.step(dt);
  });
  // Registered before sync below, so that events raised when sync acknowledges a step reach
  // onEvent.
  listener_ = rules.events().addListener([this](const GameEvent& event) { onEvent(event); });
  properties.start();
  speed.start();
  log.start();
  handOver.start();
  ending.start();
  // Shows the step the game is already in.
  sync();
  flow.GameIsTouchable();
}

// A refusal and an exception both end up in the log and go no further. sync runs in either case,
// so the screen follows the rules even when an action stopped halfway.
void GamePresenter::act(const char* what, const std::function<Outcome()>& action) {
  try {
    Outcome outcome = action();
    if (!outcome) host.log.line(std::string(what) + " refused: " + outcome.refused);
  } catch (const std::exception& failure) {
    host.log.line(std::string(what) + " failed: " + failure.what());
  }
  sync();
}

void GamePresenter::sync() {
  // Opening a view or acknowledging a step can lead back here. The inner call returns at once, and
  // the outer loop reads the step afresh on each pass.
  if (syncing_) return;
  syncing_ = true;
  try {
    for (;;) {
      const Step step = state().step;
      if (shownStep_ != step) {
        if (shownStep_) leave(*shownStep_);
        // Set before enter, so a step whose views throw is not entered again by the next sync.
        shownStep_ = step;
        presenting_ = false;
        enter(step);
      } else if (step == Step::Auction) {
        // An auction stays in the same step from bid to bid, so its view is refreshed without
        // being entered again.
        properties.auction.refresh();
      }
      if (!state().shown()) break;
      if (!skipsAnimations()) {
        // Keeps a second sync during the same step from starting its animation twice.
        if (!presenting_) {
          presenting_ = true;
          present(step);
        }
        break;
      }
      // At the instant speed the pawn still ends up on its square.
      if (!instant && step == Step::Walking) walk.walkAtOnce();
      Outcome outcome = rules.acknowledge();
      // A refusal has to leave the loop: the step would stay the same and the loop would never
      // end.
      if (!outcome) throw std::runtime_error(outcome.refused);
    }
    handOver.check();
  } catch (const std::exception& failure) {
    host.log.line(std::string("showing the game failed: ") + failure.what());
  }
  // Cleared after the catch, so a failure does not block later calls, and before the computer is
  // considered, so that an action it takes can sync in its turn.
  syncing_ = false;
  computer.consider();
}

void GamePresenter::presented() {
  // sync clears this flag only when the step changes. Clearing it here lets the same step, coming
  // twice in a row, be presented again.
  presenting_ = false;
  act("presentation", [this] { return rules.acknowledge(); });
}

bool GamePresenter::animating() const {
  return (presenting_ && state().shown()) || runningMoneyAnimations > 0 || walk.isWalking();
}

void GamePresenter::finishAnimation() {
  if (instant) return;
  // The shown step waits for one of these; it goes on once they all stand at their end.
  const bool waited = presenting_ && state().shown();
  dice.finish();
  walk.finish();
  money.finish();
  if (waited) presented();
}

// Runs once per change of step and opens what the step needs. Steps without a case open nothing.
void GamePresenter::enter(Step step) {
  const TurnState& s = state();
  // A computer player decides without a person's dialogs; what it does is shown by its own
  // summaries, the messages and the board.
  if (computer.actsNow()) {
    switch (step) {
      case Step::JailChoice:
      case Step::BuyOffer:
      case Step::RentDue:
      case Step::BuyShort:
      case Step::TradeAnswer:
        return;
      case Step::Info:
        // Other kinds of info are shown for a computer player too.
        if (s.info == InfoKind::NotEnoughMoney) return;
        break;
      default:
        break;
    }
  }
  switch (step) {
    case Step::JailChoice:
      jail.jailControl();
      break;
    case Step::BuyOffer:
    case Step::RentDue:
      properties.drawAlertDialog(*board().getItem(s.lastItemLocation), true);
      break;
    case Step::BuyShort:
      dialogs.drawBuyView();
      break;
    case Step::ShowingCard:
      cards.show();
      break;
    case Step::Info:
      dialogs.showInfo();
      break;
    case Step::PendingPayment:
      if (!instant && messages.addOwed()) log.show(messages.lines().back());
      break;
    case Step::Paying:
      // Raised, the payment is made: the panel asking for money goes with it.
      if (views.pending) views.pending->setShown(false);
      break;
    case Step::Auction:
      properties.auction.drawAuctionView();
      break;
    case Step::TradeAnswer:
      properties.trades.drawSwapResultDialog();
      break;
    case Step::Rolling:
      audio.PlayDiceRoll(game());
      if (View* roll = find("RollButton")) roll->setEnabled(false);
      break;
    case Step::GameOver:
      endGame();
      break;
    default:
      break;
  }
}

// The counterpart of enter. The state has already moved on when it runs, so the argument, not
// state(), tells which step is being left. It also runs for steps whose dialog was left out for a
// computer player, so hiding has to cope with a view that was never opened.
void GamePresenter::leave(Step step) {
  switch (step) {
    case Step::BuyOffer:
    case Step::RentDue:
      need("Deed").setShown(false);
      break;
    case Step::BuyShort:
      dialogs.hideBuyView();
      break;
    case Step::ShowingCard:
      cards.hide();
      break;
    case Step::Info:
      dialogs.hideInfo();
      break;
    case Step::JailChoice:
      jail.hide();
      break;
    case Step::Auction:
      properties.auction.closeView();
      break;
    case Step::TradeAnswer:
      properties.trades.closeAnswerView();
      break;
    case Step::Rolling:
      // Puts the real result on the dice, also when the throw was not animated.
      dice.showFaces(state().dice1, state().dice2);
      break;
    default:
      break;
  }
}

// Only starts the animation; the step remains until it is acknowledged.
void GamePresenter::present(Step step) {
  switch (step) {
    case Step::Rolling:
      dice.startThrow();
      break;
    case Step::Walking:
      walk.startWalk();
      break;
    case Step::Salary:
      money.waitForAll();
      break;
    default:
      // A payment is presented by its own money animation, which acknowledges it.
      break;
  }
}

void GamePresenter::endGame() {
  if (c.gameType == "loadGame") host.files.remove("SaveGame.xml");
  // Nobody reads a ranking drawn at full speed.
  if (instant) {
    host.scenes.requestLoad(0);
  } else {
    ending.show();
  }
}

// Called while the rules are still at work, so it only updates drawings, sounds and messages;
// dialogs are left to sync. item is null for an event without a square, and each case that uses it
// tests for that.
void GamePresenter::onEvent(const GameEvent& event) {
  BoardItem* item = event.square >= 0 ? board().getItem(event.square) : nullptr;
  const std::string style(GamePrefs::homeType[game().HOME_TYPE]);
  // With instant presentation nobody reads the messages as they go: they are not composed.
  if (!instant && messages.add(event)) log.show(messages.lines().back());
  ending.onEvent(event);
  switch (event.kind) {
    case EventKind::Money:
      money.show(event);
      break;
    case EventKind::OwnerChanged:
      if (!item) break;
      c.boardView.setItemOwnerRectangle(*item, item->getOwner());
      // Buildings are drawn in their owner's colour, so a traded estate's are drawn again.
      if (item->getBuildingType() != BuildingType::NONE)
        c.boardView.drawBuildingImage(style, *item);
      money.refreshBudgets();
      break;
    case EventKind::Built:
      if (item) c.boardView.drawBuildingImage(style, *item);
      audio.PlayBuildHouse(game());
      break;
    case EventKind::SoldBuilding:
      if (item) c.boardView.drawBuildingImage(style, *item);
      audio.PlayDestroyHouse(game());
      break;
    case EventKind::Mortgaged:
      if (item) c.boardView.drawMortgageImage(*item);
      break;
    case EventKind::Redeemed:
    case EventKind::ReturnedToBank:
      if (!item) break;
      // Both kinds take the mortgage or building picture off the square, but only a return to the
      // bank also removes the owner's mark.
      if (event.kind == EventKind::ReturnedToBank) c.boardView.removeItemOwnerSprite(*item);
      c.boardView.DetachItemMortgageOrHomeSprite(*item);
      break;
    case EventKind::PlayerRemoved:
      if (Player* gone = game().getPlayer(event.seat)) {
        if (View* button = find(gone->getPlayerButton())) button->setShown(false);
        if (View* pawn = find(gone->getPlayerPiyon())) pawn->setShown(false);
      }
      break;
    case EventKind::TurnPassed:
      flow.showActivePlayer();
      break;
    case EventKind::BidTried:
    case EventKind::Withdrew:
      properties.auction.logBid(event);
      break;
    case EventKind::Traded:
      money.refreshBudgets();
      break;
    default:
      break;
  }
}

View* GamePresenter::find(const std::string& name) const {
  return c.view(name);
}

// For views the game cannot do without; find is for those that may be absent. Inside act or sync
// the exception becomes a line in the log.
View& GamePresenter::need(const std::string& name) const {
  View* view = find(name);
  if (!view) throw std::runtime_error("the game scene has no view " + name);
  return *view;
}

// A key without a text is shown as the key itself.
std::string GamePresenter::text(const std::string& key) const {
  return host.localization.textOr(key, key);
}

// Keeps looked-up texts until the language changes. The reference points into that store, so it
// must not be held across a change of language.
const std::string& GamePresenter::text(const char* key) const {
  if (textsLanguage_ != host.localization.language()) {
    texts_.clear();
    textsLanguage_ = host.localization.language();
  }
  auto found = texts_.find(key);
  // The conversion to std::string selects the other overload; passing key as it is would call this
  // function again without end.
  if (found == texts_.end()) found = texts_.emplace(key, text(std::string(key))).first;
  return found->second;
}

// Stores null for a view that does not exist, so users of these pointers test them. It has to run
// again if the views are rebuilt.
void GamePresenter::findViews() {
  views.roll = find("RollButton");
  views.deed = find("Deed");
  for (int i = 0; i < 4; ++i) views.deedButtons[i] = find("DeedButton" + std::to_string(i));
  views.pending = find("PendingView");
  views.cancelBuy = views.pending ? views.pending->child("BtnCancelBuy") : nullptr;
  views.squares = find("Squares");
  for (std::size_t i = 0; i < std::size(TurnPresenter::kLockingViews); ++i) {
    views.locking[i] = find(TurnPresenter::kLockingViews[i]);
  }
}

const TurnState& GamePresenter::state() const {
  return rules.state();
}

Game& GamePresenter::game() const {
  return *c.myGame;
}

Board& GamePresenter::board() const {
  return *c.myBoard;
}

// Throws rather than returning null, so callers can use the player without a test.
Player& GamePresenter::active() const {
  Player* player = c.myGame->getActivePlayer();
  if (!player) throw std::runtime_error("no active player");
  return *player;
}

}  // namespace zk
