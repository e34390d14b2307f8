/*
 * Plays the turn without a view, as a state machine on state.step. An action refuses when the step
 * does not fit; otherwise it changes the players and squares, writes the ledger and the events,
 * and sets the step that waits for the next call. After a throw, a walk, a salary or a payment,
 * acknowledge() must be called to go on: the dice lead to the move, the walk to the landing, and
 * the landing to an offer, a card, a payment or the next player. begin() comes first, and dealing
 * must be set before an estate can go to auction.
 */
#include "turn/TurnRules.h"

#include <stdexcept>

#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"
#include "turn/DealingHooks.h"

namespace zk {

// The game must already have its board, which is dereferenced here. The game, the generator and
// the log are kept by reference and must outlive this object.
TurnRules::TurnRules(Game& g, Random& r, EventLog& e)
    : game(g), board(*g.board), random(r), events(e), cards(*this), bank(*this) {}

void TurnRules::noActivePlayer() {
  throw std::runtime_error("no active player");
}

int TurnRules::seatOf(const Player* player) const {
  for (std::size_t i = 0; i < game.players.size(); ++i) {
    if (game.players[i].get() == player) return static_cast<int>(i);
  }
  return -1;
}

Player* TurnRules::player(int seat) const {
  return game.getPlayer(seat);
}

void TurnRules::paid(int from, int to, long long amount) {
  game.ledger.pay(from, to, amount);
}

void TurnRules::ownerChanged(const BoardItem& item) {
  if (!events.wanted(EventKind::OwnerChanged)) return;
  GameEvent event{EventKind::OwnerChanged};
  event.square = item.getBoardOrder();
  event.seat = seatOf(item.getOwner());
  record(event);
}

Outcome TurnRules::inStep(Step step) const {
  if (state.step == step) return Outcome::done();
  return Outcome::refuse("the game is not at that step");
}

void TurnRules::begin() {
  state.step = active().isInJail() ? Step::JailChoice : Step::AwaitThrow;
}

template <class Spun, class Last>
void TurnRules::throwDice(Random& source, Spun spun, Last last) {
  // With 21 spins, faces 0 to 39 go to spun and faces 40 and 41 to last. An even index is the
  // first die and an odd one the second, which holds for both calls because 40 is even.
  constexpr std::size_t kSpun = 2 * (kSpins - 1);
  const auto six = [](std::size_t) { return 6u; };
  source.draws(kSpun, six, spun);
  source.draws(2, six, [&last](std::size_t i, std::uint32_t face) { last(kSpun + i, face); });
}

const std::array<std::pair<int, int>, TurnRules::kSpins>& TurnRules::spins() const {
  // Redraws the faces from the saved generator on the first request after a throw; the reset makes
  // later calls return the stored array. A loaded pair does not appear in it, only in state.dice1
  // and state.dice2.
  if (unseenThrow_) {
    const auto face = [this](std::size_t i, std::uint32_t value) {
      auto& spin = spins_[i / 2];
      (i % 2 == 0 ? spin.first : spin.second) = static_cast<int>(value);
    };
    throwDice(*unseenThrow_, face, face);
    unseenThrow_.reset();
  }
  return spins_;
}

Outcome TurnRules::roll() {
  if (state.step != Step::AwaitThrow) return Outcome::refuse("no throw now");
  // The copy must be taken before the draws below move the generator on, or spins() would show
  // other faces.
  unseenThrow_ = random;
  throwDice(
      random, [](std::size_t, std::uint32_t) {},
      [this](std::size_t i, std::uint32_t face) {
        (i % 2 == 0 ? state.dice1 : state.dice2) = static_cast<int>(face);
      });
  // Loaded dice replace the result after all 42 draws, so the generator ends up where an ordinary
  // throw would leave it. The remainder brings larger values into range: 7 becomes 1.
  if (!loaded_.empty()) {
    state.dice1 = loaded_.front().first % 6;
    state.dice2 = loaded_.front().second % 6;
    loaded_.pop_front();
  }
  ++state.throws;
  state.step = Step::Rolling;
  return Outcome::done();
}

void TurnRules::movePlayer() {
  state.tempItem = -1;
  state.payRent = 0;
  state.moveValue = state.dice1 + state.dice2 + 2;
  Player& player = active();
  if (state.isDouble()) {
    player.setDoubleDiceCount(player.getDoubleDiceCount() + 1);
  } else {
    player.setDoubleDiceCount(0);
  }
  if (player.getMoveWaitCount() >= 4) {
    player.setInJail(false);
    player.setMoveWaitCount(0);
  }
  record(EventKind::Thrown, activeSeat(), -1, 0, state.dice1 + 1, state.dice2 + 1);
  if (player.getDoubleDiceCount() == 3) {
    if (player.getBoardLocation() == kJailSquare) {
      // Jailed on the spot; the count starts again, or the rule would never fire again.
      player.setInJail(true);
      player.setMoveWaitCount(0);
      player.setDoubleDiceCount(0);
      record(EventKind::JailedOnSpot, activeSeat());
      // setNextOrder() is bypassed, because it would see the doubles and keep the turn with the
      // jailed player.
      nextPlayer();
      state.step = Step::AwaitThrow;
    } else {
      movePoliceSprite(JailReason::ThirdDoubles);
    }
  } else if (!player.isInJail()) {
    startMove();
  } else if (state.isDouble()) {
    player.setMoveWaitCount(0);
    player.setInJail(false);
    record(EventKind::LeftJail, activeSeat());
    startMove();
  } else {
    player.setDoubleDiceCount(0);
    player.setMoveWaitCount(player.getMoveWaitCount() + 1);
    record(EventKind::JailThrowFailed, activeSeat(), -1, 0, player.getMoveWaitCount());
    if (player.getMoveWaitCount() == 4) {
      state.payRent = kFine;
      bank.bankruptControl(kFine, PaymentKind::JailFine);
    } else {
      setNextOrder();
    }
  }
}

void TurnRules::startMove() {
  Player& player = active();
  state.walkFrom = player.getBoardLocation();
  state.lastItemLocation = player.moveOnBoard(state.moveValue);
  record(EventKind::Moved, activeSeat(), -1, 0, state.walkFrom, state.lastItemLocation);
  state.step = Step::Walking;
}

Outcome TurnRules::acknowledge() {
  switch (state.step) {
    case Step::Rolling:
      movePlayer();
      return Outcome::done();
    case Step::Walking: {
      Player& player = active();
      if (player.getCanTakeSalary()) {
        player.setIncome(Player::RING_MONEY);
        paid(Ledger::kBank, activeSeat(), Player::RING_MONEY);
        state.step = Step::Salary;
        // Passing false keeps the step at Salary. With true it would become Paying, and the next
        // acknowledge() would end the move without the landing.
        money(-1, Player::RING_MONEY, MoneyType::In, false);
        return Outcome::done();
      }
      afterWalk();
      return Outcome::done();
    }
    case Step::Salary:
      afterWalk();
      return Outcome::done();
    case Step::Paying:
      // A fine paid at the fourth failed throw lets the player move by that throw.
      if (state.moneyType == MoneyType::Jail && !active().isBankrupt()) {
        // moveValue must still hold the throw here, so setNextOrder(), which zeroes it, may not
        // run first.
        startMove();
      } else {
        setNextOrder();
      }
      return Outcome::done();
    default:
      return Outcome::refuse("nothing is being shown");
  }
}

void TurnRules::afterWalk() {
  if (!state.goJail) {
    applyActionOnItem();
    return;
  }
  jailed();
}

void TurnRules::jailed() {
  Player& player = active();
  player.setBoardLocation(kJailSquare);
  player.setInJail(true);
  player.setMoveWaitCount(0);
  player.setDoubleDiceCount(0);
  state.goJail = false;
  // Doubles that end in jail give no further throw.
  if (state.isDouble()) {
    // Any unequal pair would do, since setNextOrder() only asks isDouble(); the faces thrown are
    // already in the Thrown event.
    state.dice1 = 1;
    state.dice2 = 2;
  }
  record(EventKind::Jailed, activeSeat());
  setNextOrder();
}

void TurnRules::applyActionOnItem() {
  BoardItem* item = board.getItem(active().getBoardLocation());
  if (!item) throw std::runtime_error("no square under the pawn");
  if (item->getType() == ItemType::TAX) {
    state.payRent = item->getLandRent();
    bank.bankruptControl(item->getLandRent(), PaymentKind::Tax);
  } else {
    setAction();
  }
}

void TurnRules::setAction() {
  BoardItem* item = board.getItem(state.lastItemLocation);
  if (!item) throw std::runtime_error("no square at the last location");
  switch (item->getType()) {
    case ItemType::GOJAIL:
      movePoliceSprite(JailReason::Square);
      return;
    case ItemType::CHANCE:
    case ItemType::CHEST:
      cards.drawItemCard(item->getType());
      return;
    case ItemType::LAND:
    case ItemType::AVM:
    case ItemType::BRIDGE:
      break;
    default:
      setNextOrder();
      return;
  }
  if (item->getIsMortgaged() || item->getOwner() == &active()) {
    setNextOrder();
  } else {
    state.tempItem = -1;
    state.step = item->getOwner() ? Step::RentDue : Step::BuyOffer;
  }
}

void TurnRules::movePoliceSprite(JailReason why) {
  Player& player = active();
  record(EventKind::SentToJail, activeSeat(), -1, 0, static_cast<int>(why));
  // goJail must be set before startMove(), because afterWalk() reads it to choose jailed() over
  // the landing. The distance keeps its sign: from square 30 it is 10 - 30 = -20, a walk
  // backwards.
  state.goJail = true;
  int distance = kJailSquare - player.getBoardLocation();
  player.setInJail(true);
  player.setMoveWaitCount(0);
  player.setDoubleDiceCount(0);
  if (distance != 0) {
    state.moveValue = distance;
    startMove();
    return;
  }
  jailed();
}

void TurnRules::setNextOrder() {
  state.moveValue = 0;
  Player& player = active();
  // A bankrupt player's turn passes whatever the dice; doubles keep anyone else's.
  if (player.isBankrupt() || !state.isDouble()) {
    if (!player.isBankrupt()) player.setDoubleDiceCount(0);
    nextPlayer();
  }
  // A jailed player chooses before the throw: a person in the jail dialog, a computer player
  // by its own decision.
  state.step = active().isInJail() ? Step::JailChoice : Step::AwaitThrow;
}

void TurnRules::nextPlayer() {
  game.nextPlayer();
  state.auctionPlayer = -1;
  record(EventKind::TurnPassed, activeSeat());
}

void TurnRules::money(int square, int amount, MoneyType type, bool waits) {
  // The step changes before the test for listeners, so a game that nobody watches stops at Paying
  // just the same. No budget is touched here; that is left to the caller.
  if (waits) {
    state.moneyType = type;
    state.step = Step::Paying;
  }
  if (!events.wanted(EventKind::Money)) return;
  // A buy is paid by the new owner, who need not be the active player (an auction's winner).
  const BoardItem* item = square >= 0 ? board.getItem(square) : nullptr;
  int payer = type == MoneyType::Out4Buy && item && item->getOwner() ? seatOf(item->getOwner())
                                                                     : activeSeat();
  GameEvent event{EventKind::Money, payer, square, amount, waits ? 1 : 0};
  event.money = type;
  // For rent the payer is the active player and other the owner: seat 0 paying seat 2 gives seat
  // 0, other 2. A buyer already owns the square, so other stays unset.
  if (item && item->getOwner() && seatOf(item->getOwner()) != payer) {
    event.other = seatOf(item->getOwner());
  }
  record(event);
}

Outcome TurnRules::buy() {
  if (state.step == Step::BuyShort) {
    state.step = Step::PendingBuy;
    return Outcome::done();
  }
  if (Outcome ok = inStep(Step::BuyOffer); !ok) return ok;
  Player& player = active();
  BoardItem& item = *board.getItem(state.lastItemLocation);
  // Three cases: at a price of 6000, a budget of 6000 buys at once. A budget of 2000 leads to an
  // auction when getPlayerEstatePrice() gives 5000, and to BuyShort when it gives 7000, where the
  // money can still be raised.
  if (player.getBudget() >= item.getPrice()) {
    state.payRent = item.getPrice();
    // The purchase comes first, because money() takes the payer from the square's new owner. If it
    // fails, nothing is written to the ledger and the turn goes on.
    if (!item.buyItem(player)) {
      setNextOrder();
      return Outcome::done();
    }
    paid(activeSeat(), Ledger::kBank, item.getPrice());
    ownerChanged(item);
    record(EventKind::Bought, activeSeat(), item.getBoardOrder());
    money(item.getBoardOrder(), item.getPrice(), MoneyType::Out4Buy, true);
  } else if (player.getPlayerEstatePrice(board) < item.getPrice()) {
    dealing->prepare4Auction(item);
  } else {
    state.tempItem = item.getBoardOrder();
    state.step = Step::BuyShort;
  }
  return Outcome::done();
}

Outcome TurnRules::declineBuy() {
  // A plain offer goes straight to dealing; only a buy that fell short passes through the budget
  // check in letGo().
  if (state.step == Step::BuyOffer) {
    dealing->prepare4Auction(*board.getItem(state.lastItemLocation));
    return Outcome::done();
  }
  if (state.step != Step::BuyShort && state.step != Step::PendingBuy) {
    return Outcome::refuse("no buy to let go");
  }
  BoardItem* item = board.getItem(state.tempItem);
  if (!item) return Outcome::refuse("no buy to let go");
  letGo(*item);
  return Outcome::done();
}

void TurnRules::letGo(BoardItem& item) {
  state.tempItem = -1;
  bool someoneCanPay = false;
  for (const auto& player : game.players) {
    if (player->getBudget() >= item.getPrice()) someoneCanPay = true;
  }
  if (!item.getOwner() && someoneCanPay) {
    dealing->prepare4Auction(item);
  } else {
    setNextOrder();
  }
}

Outcome TurnRules::payRent() {
  if (Outcome ok = inStep(Step::RentDue); !ok) return ok;
  Player& player = active();
  BoardItem& item = *board.getItem(state.lastItemLocation);
  int rent = item.getItemRent(state.dice1, state.dice2);
  state.payRent = rent;
  state.paymentKind = PaymentKind::Rent;
  if (player.getBudget() >= rent) {
    // rentItem() fills in the amount that is then booked; the name hides the method, hence
    // this->paid below.
    int paid = 0;
    if (item.rentItem(player, state.dice1, state.dice2, paid)) {
      this->paid(activeSeat(), seatOf(item.getOwner()), paid);
      money(item.getBoardOrder(), paid, MoneyType::Out, true);
    } else {
      setNextOrder();
    }
    return Outcome::done();
  }
  // The test is strict: with a rent of 3000 and too small a budget, a worth of 2500 means
  // bankruptcy, while 3000 still leads to the message after which the player can raise the money.
  if (bank.worth(player) < rent) {
    bank.showInfo(bank.declareBankrupt(player) ? InfoKind::BankruptAndWon : InfoKind::Bankrupt,
                  player, item.getBoardOrder());
  } else {
    bank.showInfo(InfoKind::NotEnoughMoney, player, item.getBoardOrder());
  }
  return Outcome::done();
}

Outcome TurnRules::closeDialog() {
  if (state.step == Step::ShowingCard) {
    cards.itemCard();
    return Outcome::done();
  }
  if (state.step == Step::Info) {
    bank.OnInfoOkClick();
    return Outcome::done();
  }
  return Outcome::refuse("no card or message is shown");
}

void TurnRules::leaveJail(Player& player) {
  player.setInJail(false);
  player.setMoveWaitCount(0);
  player.setDoubleDiceCount(0);
}

Outcome TurnRules::payFine() {
  if (Outcome ok = inStep(Step::JailChoice); !ok) return ok;
  Player& player = active();
  if (player.getBudget() < kFine) return Outcome::refuse("the fine is more than the budget");
  leaveJail(player);
  player.setExpense(kFine);
  paid(activeSeat(), Ledger::kBank, kFine);
  // False again: a Paying step would lead acknowledge() to setNextOrder(), while the player who
  // has paid is still to throw.
  money(-1, kFine, MoneyType::None, false);
  state.step = Step::AwaitThrow;
  return Outcome::done();
}

Outcome TurnRules::useJailCard() {
  if (Outcome ok = inStep(Step::JailChoice); !ok) return ok;
  Player& player = active();
  if (player.getJailCardAmount() <= 0) return Outcome::refuse("no jail card held");
  leaveJail(player);
  cards.jailCardControl(player);
  record(EventKind::JailCardUsed, activeSeat());
  state.step = Step::AwaitThrow;
  return Outcome::done();
}

Outcome TurnRules::stayInJail() {
  if (Outcome ok = inStep(Step::JailChoice); !ok) return ok;
  // The player stays marked as jailed, so in movePlayer() the next throw must be doubles, or it
  // counts as a failed one.
  state.step = Step::AwaitThrow;
  return Outcome::done();
}

}  // namespace zk
