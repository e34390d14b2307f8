/*
 * Plays the computer players' moves through one scheduled routine. consider starts decide when a
 * move is due; decide waits, checks the state again, asks the policy for a move and has the rules
 * perform it. Building and raising plans appear in a dialog first and are carried out when it is
 * closed, unless play is instant. A move the rules refuse is remembered with its throw and step,
 * so that a further decision at the same point uses a fixed choice instead of asking the policy
 * again.
 */
#include "ui/ComputerTurn.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/BoardView.h"
#include "start/GameBoardCreator.h"
#include "start/GamePrefs.h"
#include "ui/ComputerViews.h"
#include "ui/GamePresenter.h"

namespace zk {

namespace {

// Views the people open that hold the game until they close them.
constexpr const char* kHolding[] = {"ExitView", "GameLogView", "HandOverView"};

// Counts 1 to 5 are the enum's own numbers; anything else, 0 included, has no level.
BuildingType levelOf(int count) {
  return count >= 1 && count <= 5 ? static_cast<BuildingType>(count) : BuildingType::NONE;
}

}  // namespace

ComputerTurn::ComputerTurn(GamePresenter& presenter) : e(presenter), policy_(*presenter.c.myGame) {}

ComputerTurn::~ComputerTurn() {
  // A waiting routine still uses this object, so it must not outlive it.
  e.host.scheduler.stop(kRoutine);
}

bool ComputerTurn::actsNow() const {
  const Player* player = e.game().getPlayer(e.rules.actor());
  return player && player->getType() == PlayerType::BOT && !e.state().gameOver();
}

bool ComputerTurn::held() const {
  // Money still moving on screen holds the computer player just as an open view does.
  if (e.runningMoneyAnimations > 0) return true;
  for (const char* name : kHolding) {
    if (const View* view = e.find(name); view && view->isShown()) return true;
  }
  return false;
}

double ComputerTurn::pauseFor() const {
  return e.speed.computerPause(e.state().step == Step::ShowingCard);
}

void ComputerTurn::consider() {
  // due_ allows one pending decision at a time, however often this is called.
  if (due_ || waitsForPerson() || !actsNow() || e.state().shown()) return;
  // A message about the computer player's bankruptcy waits for a person's OK.
  if (e.state().step == Step::Info && e.state().info != InfoKind::NotEnoughMoney) return;
  due_ = true;
  e.host.scheduler.start(kRoutine, decide());
}

Routine ComputerTurn::decide() {
  // Never at once: the decision comes on a later frame, after what the last one set going.
  co_await e.host.scheduler.nextFrame();
  co_await e.host.scheduler.waitUntil([this] { return !held(); });
  if (const double pause = pauseFor(); pause > 0) {
    co_await e.host.scheduler.waitSeconds(pause);
    // Asked again because a view may have been opened during the pause.
    co_await e.host.scheduler.waitUntil([this] { return !held(); });
  }
  // Cleared before the check below, since consider returns at once while it is set.
  due_ = false;
  // The waits span several frames, in which the turn may have passed on or a dialog may have
  // opened.
  if (!actsNow() || e.state().shown() || waitsForPerson()) {
    consider();
    co_return;
  }
  const int seat = e.rules.actor();
  std::optional<GameAction> move;
  // Throw count and step together name the point in the game; once either has changed, the policy
  // is asked again.
  if (refused_ && *refused_ == std::make_pair(e.state().throws, e.state().step)) {
    move = fallback();
  } else {
    try {
      move = policy_.choose(e.rules, seat);
    } catch (const std::exception& failure) {
      // The move stays empty after an exception, so the branch below ends this decision.
      e.host.log.line(std::string("the computer player's decision failed: ") + failure.what());
    }
  }
  if (!move) {
    e.host.log.line(std::string("the computer player has nothing to do at ") +
                    toString(e.state().step));
    co_return;
  }
  switch (move->kind) {
    case ActionKind::BotBuild:
    case ActionKind::BotRaise:
      // A shown plan is not performed yet: closePlan does that.
      if (!e.instant) {
        showPlan(*move);
        co_return;
      }
      break;
    case ActionKind::AnswerTrade:
      answer(*move);
      co_return;
    default:
      break;
  }
  carryOut(*move);
}

void ComputerTurn::carryOut(const GameAction& action) {
  const std::string what = "computer " + action.describe();
  // Noted before the action, because a successful one can change the step.
  const std::pair<std::uint64_t, Step> at = {e.state().throws, e.state().step};
  bool done = false;
  // The callback writes to locals by reference, which relies on act running it before it returns.
  e.act(what.c_str(), [this, &action, &done] {
    Outcome outcome = e.rules.perform(action);
    done = static_cast<bool>(outcome);
    return outcome;
  });
  if (!done) refused_ = at;
}

// One set choice for each listed step, made without the policy whose move was refused. The
// remaining steps leave it to GameAction::onlyChoice.
std::optional<GameAction> ComputerTurn::fallback() const {
  switch (e.state().step) {
    case Step::AwaitThrow:
      return GameAction::of(ActionKind::Roll);
    case Step::JailChoice:
      return GameAction::of(ActionKind::StayInJail);
    case Step::BuyOffer:
    case Step::BuyShort:
    case Step::PendingBuy:
      return GameAction::of(ActionKind::DeclineBuy);
    case Step::Auction:
      return GameAction::of(ActionKind::Fold);
    case Step::TradeAnswer:
      return GameAction::of(ActionKind::AnswerTrade);
    default:
      return GameAction::onlyChoice(e.state());
  }
}

void ComputerTurn::showPlan(const GameAction& plan) {
  // Kept here until closePlan takes it.
  shown_ = plan;
  const Player& player = e.active();
  GameBoardCreator& c = e.c;
  View& dialog = e.need(ComputerViews::kDialog);
  dialog.setShown(true);
  e.need("BotImage").setSprite(c.pawnSpriteFolder + toString(player.getColor()));
  e.need("BotName").setText(player.getName());
  View& content = e.need(ComputerViews::kContent);
  // The cards of an earlier plan go before new ones are added to the same panel.
  e.properties.deeds.DestroyUIDeeds();
  const bool building = plan.kind == ActionKind::BotBuild;
  // The remainder keeps the index inside the table for any home type.
  const std::string style(GamePrefs::homeType[e.game().HOME_TYPE % GamePrefs::homeType.size()]);
  // One card a square: a square whose buildings are sold and which is then mortgaged says
  // both on its card.
  struct Card {
    const BoardItem* item;
    int count = 0;
    bool mortgaged = false;
  };
  std::vector<Card> cards;
  for (const auto& [square, count] : plan.plan) {
    const BoardItem* item = e.board().getItem(square);
    if (!item) continue;
    auto found = std::find_if(cards.begin(), cards.end(),
                              [item](const Card& card) { return card.item == item; });
    if (found == cards.end()) found = cards.insert(cards.end(), Card{item});
    // A count of 0 in the plan stands for a mortgage. The entries (5, 2) and (5, 0) make one card
    // for square 5 with count 2 and mortgaged set.
    if (count == 0) {
      found->mortgaged = true;
    } else {
      found->count = count;
    }
  }
  long long total = 0;
  std::string sprite = "Textures/gfx/mortgage";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const Card& card = cards[i];
    std::string cost;
    if (card.count != 0) {
      // Building costs the full price and selling brings half. Three buildings at 4000 come to
      // 12000 when built and 6000 when sold.
      const int each = building ? card.item->getBuildingCost() : card.item->getBuildingCost() / 2;
      // Widened before the multiplication, so the product is not limited to the range of int.
      const long long amount = static_cast<long long>(card.count) * each;
      total += amount;
      cost = std::to_string(amount);
      // A count outside the levels keeps the picture of the card before.
      if (const BuildingType level = levelOf(card.count); level != BuildingType::NONE) {
        sprite = BoardView::buildingSprite(style, level, player.getColor());
      }
    } else {
      sprite = "Textures/gfx/mortgage";
    }
    if (card.mortgaged) {
      // The mortgage joins the total and gets a line of its own: 6000 from sales and a mortgage of
      // 5000 add 11000.
      total += card.item->getMortgage();
      if (!cost.empty()) cost += "\n";
      cost += e.text("mortgage_exp") + ": " + std::to_string(card.item->getMortgage());
    }
    e.properties.deeds.MakeUIBotDeed(
        *card.item, ComputerViews::cardSpot(content.rect(), i, cards.size()), content,
        card.count == 0 ? "Textures/gfx/mortgage" : sprite, cost);
  }
  e.need("BotHeader")
      .setText(building
                   ? Localization::compose(e.text("bot_builds"), {std::to_string(total)})
                   : Localization::compose(e.text("bot_raises"), {std::to_string(e.state().payRent),
                                                                  std::to_string(total)}));
  View& close = e.need(ComputerViews::kClose);
  if (View* label = close.child(0)) label->setText(e.text("menu_ok"));
  close.clearOnClick();
  close.setOnClick([this] { closePlan(); });
}

void ComputerTurn::closePlan() {
  // Whatever the plan's outcome, the dialog goes and the turn goes on.
  std::optional<GameAction> plan = std::move(shown_);
  // Moving out of an optional leaves it engaged, so it has to be emptied explicitly.
  shown_.reset();
  e.properties.deeds.DestroyUIDeeds();
  e.need(ComputerViews::kDialog).setShown(false);
  e.need(ComputerViews::kClose).clearOnClick();
  if (plan) {
    carryOut(*plan);
  } else {
    consider();
  }
}

void ComputerTurn::answer(const GameAction& action) {
  // A copy, because the offer is still needed for the dialog after the rules have dealt with the
  // answer.
  const TradeOffer offer = *e.state().trade;
  const Player* bidder = e.game().getPlayer(offer.bidder);
  // A person's offer gets its answer shown; between computer players only an accepted one.
  answerShown_ = !e.instant && (action.yes || (bidder && bidder->getType() == PlayerType::USER));
  carryOut(action);
  if (!answerShown_) return;
  // The turn goes on from answerClosed, once the dialog reports that it was closed.
  e.properties.trades.showAnswered(offer, action.yes, [this] { answerClosed(); });
}

void ComputerTurn::answerClosed() {
  answerShown_ = false;
  consider();
}

}  // namespace zk
