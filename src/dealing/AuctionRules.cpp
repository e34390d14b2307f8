/*
 * Runs the auction of an estate on the game state alone, with seat indexes for the bidders and
 * recorded events for what happens. prepare4Auction fills the auction state and sets the step to
 * Auction, without which bid and fold refuse; both change the bidder list and leave it to passTurn
 * to sell, end the auction or wait for the next call. The asking amount is kept 1000 above the
 * last bid.
 */
#include "dealing/AuctionRules.h"

#include <algorithm>
#include <cmath>

#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"
#include "turn/TurnRules.h"

namespace zk {

// Drops the fraction first: 2000.7 gives 2000, 2001 gives 3000.
int AuctionRules::roundUpToThousand(double value) {
  int whole = static_cast<int>(std::trunc(value));
  if (whole % 1000 == 0) return whole;
  return whole / 1000 * 1000 + 1000;
}

void AuctionRules::prepare4Auction(BoardItem& item) {
  AuctionState& a = t.state.auction;
  // The bidders' list keeps its room from the last auction.
  std::vector<int> bidders = std::move(a.bidders);
  bidders.clear();
  a = AuctionState{};
  a.bidders = std::move(bidders);
  a.square = item.getBoardOrder();
  // Bidding starts with the seat after seat 0, whoever declined the estate.
  const int seats = static_cast<int>(t.game.players.size());
  // With four seats i % seats yields 1, 2, 3, 0. The list holds seat indexes, not player numbers.
  for (int i = 1; i <= seats; ++i) {
    const Player& player = *t.game.players[static_cast<std::size_t>(i % seats)];
    if (player.getBudget() >= item.getPrice() && !player.isBankrupt()) {
      a.bidders.push_back(i % seats);
    }
  }
  if (a.bidders.empty()) {
    t.record({EventKind::AuctionEmpty, -1, a.square});
    t.setNextOrder();
    return;
  }
  if (t.events.wanted(EventKind::AuctionOpened)) {
    GameEvent event{EventKind::AuctionOpened, -1, a.square};
    for (int seat : a.bidders) {
      event.text += (event.text.empty() ? "P" : " P") + std::to_string(seat + 1);
    }
    t.record(event);
  }
  a.auctionLastOffer = item.getPrice();
  // Set last and only with a bidder present, so an auction that finds none never reaches this
  // step.
  t.state.step = Step::Auction;
}

int AuctionRules::bidderOnTurn() const {
  const AuctionState& a = t.state.auction;
  if (t.state.step != Step::Auction || a.bidders.empty()) return -1;
  int turn = a.auctionCounter < static_cast<int>(a.bidders.size()) ? a.auctionCounter : 0;
  return a.bidders[static_cast<std::size_t>(turn)];
}

// Only a suggestion: bid accepts the unrounded asking amount too. After a bid of 1500, 2500 is
// asked and 3000 offered.
int AuctionRules::offer() const {
  const AuctionState& a = t.state.auction;
  return a.opening ? a.auctionLastOffer : roundUpToThousand(a.auctionLastOffer);
}

bool AuctionRules::raisesTheBid(int bid, const BoardItem& item) const {
  const auto& bids = t.state.auction.bids;
  return bids.empty() ? bid >= item.getPrice() : bid + 1000 > bids.rbegin()->first;
}

// The amount is checked against the asking amount before it is cut, so a cut bid may fall below
// it. With 4000 asked, a budget of 3700 gives 3000; after a last bid of 3000 that tops nothing,
// and the seat stays on turn and can still fold.
Outcome AuctionRules::bid(int amount) {
  if (t.state.step != Step::Auction) return Outcome::refuse("no auction is open");
  AuctionState& a = t.state.auction;
  if (amount < a.auctionLastOffer) return Outcome::refuse("the bid is below the asking amount");
  BoardItem& item = *t.board.getItem(a.square);
  const int seat = a.bidders.at(static_cast<std::size_t>(a.auctionCounter));
  Player& bidder = *t.player(seat);
  if (bidder.getBudget() < amount) amount = bidder.getBudget() / 1000 * 1000;
  t.record({EventKind::BidTried, seat, a.square, amount});
  // Cut to the budget, a bid that does not top the last one leaves the turn as it was.
  if (!raisesTheBid(amount, item)) return Outcome::done();
  a.opening = false;
  a.auctionLastOffer = amount + 1000;
  a.bids[a.auctionLastOffer] = seat;
  ++a.auctionCounter;
  ++a.offerCounter;
  t.record({EventKind::Bid, seat, a.square, amount});
  // Only the next seat must reach the new asking amount; the others need just the bid itself.
  // After a bid of 3000 a next seat with 3700 drops out, while one further on stays.
  if (a.auctionCounter < static_cast<int>(a.bidders.size())) {
    const int next = a.bidders[static_cast<std::size_t>(a.auctionCounter)];
    if (t.player(next)->getBudget() < a.auctionLastOffer) {
      t.record({EventKind::CannotTop, next, a.square, amount});
      a.bidders.erase(a.bidders.begin() + a.auctionCounter);
    }
  }
  removeBelow(amount);
  passTurn(item);
  return Outcome::done();
}

void AuctionRules::removeBelow(int budget) {
  AuctionState& a = t.state.auction;
  for (std::size_t i = 0; i < a.bidders.size();) {
    if (t.player(a.bidders[i])->getBudget() >= budget) {
      ++i;
      continue;
    }
    t.record({EventKind::CannotPay, a.bidders[i], a.square, budget});
    a.bidders.erase(a.bidders.begin() + static_cast<std::ptrdiff_t>(i));
    // The turn stays with the bidder it was passed to when one ahead of him leaves.
    if (static_cast<int>(i) < a.auctionCounter) --a.auctionCounter;
  }
}

Outcome AuctionRules::fold() {
  if (t.state.step != Step::Auction) return Outcome::refuse("no auction is open");
  AuctionState& a = t.state.auction;
  if (a.auctionCounter >= static_cast<int>(a.bidders.size())) a.auctionCounter = 0;
  const int seat = a.bidders[static_cast<std::size_t>(a.auctionCounter)];
  t.record({EventKind::Withdrew, seat, a.square});
  // Erasing moves the next seat into this index, so the counter is not advanced.
  a.bidders.erase(a.bidders.begin() + a.auctionCounter);
  a.opening = false;
  passTurn(*t.board.getItem(a.square));
  return Outcome::done();
}

// With one seat left and no bid yet nothing is sold here: that seat still has to bid or fold.
void AuctionRules::passTurn(BoardItem& item) {
  AuctionState& a = t.state.auction;
  const int left = static_cast<int>(a.bidders.size());
  if (left == 0) {
    t.record({EventKind::AuctionEmpty, -1, a.square});
    t.setNextOrder();
    return;
  }
  if (left == 1 || a.auctionCounter >= left) a.auctionCounter = 0;
  if (left == 1 && a.offerCounter >= 1) sell(item);
}

void AuctionRules::sell(BoardItem& item) {
  AuctionState& a = t.state.auction;
  const int price = a.auctionLastOffer - 1000;
  a.auctionLastOffer = price;
  const int seat = a.bidders.at(0);
  Player& winner = *t.player(seat);
  t.state.auctionPlayer = seat;
  // Ledger, owner and events follow only after buyItem succeeds, so a refused purchase leaves none
  // of them.
  if (!item.buyItem(winner, price)) {
    t.setNextOrder();
    return;
  }
  t.paid(seat, Ledger::kBank, price);
  t.ownerChanged(item);
  t.record({EventKind::AuctionSold, seat, a.square, price});
  t.money(a.square, price, MoneyType::Out4Buy, true);
}

}  // namespace zk
