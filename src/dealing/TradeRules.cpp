/*
 * Runs a trade in two calls on the shared turn state. offerTrade works only while the turn waits
 * for a throw; it checks the offer, stores it and moves the step to TradeAnswer. answerTrade then
 * carries out or declines the stored offer, records the result and puts back the step saved in
 * tradeReturn. A refusal from either call returns before the turn state changes.
 */
#include "dealing/TradeRules.h"

#include <algorithm>

#include "dealing/AuctionRules.h"
#include "dealing/EstateRules.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Swap.h"
#include "start/Game.h"
#include "turn/TurnRules.h"

namespace zk {

// A negative budget counts as 0, and the second max keeps the upper bound from dropping below the
// lower one, which std::clamp requires. With price 2000 and budget 5000 the cap is min(8000, 5000)
// = 5000, so a value that rounds to 7000 gives 5000.
int TradeRules::offerMoney(double value, int price, int budget) {
  const int most = std::min(4 * price, std::max(0, budget));
  return std::clamp(AuctionRules::roundUpToThousand(value), 0, std::max(most, 0));
}

Outcome TradeRules::offerTrade(TradeOffer offer) {
  if (t.state.step != Step::AwaitThrow) return Outcome::refuse("no trade offer now");
  if (!estates_.offers(offer.square, EstateRules::TRADE)) {
    return Outcome::refuse("that estate cannot be asked for now");
  }
  const BoardItem& asked = *t.board.getItem(offer.square);
  offer.receiver = t.seatOf(asked.getOwner());
  offer.bidder = t.activeSeat();
  const Player& bidder = t.active();
  // Only a computer bidder's valuation is kept; it ends up as the swap price in toSwap.
  if (bidder.getType() != PlayerType::BOT) offer.valuation = 0;
  // One square that is off the board or not the bidder's refuses the whole offer.
  for (int square : offer.offered) {
    const BoardItem* own = t.board.getItem(square);
    if (square < 0 || square > 39 || !own || own->getOwner() != &bidder) {
      return Outcome::refuse("an estate offered is not the bidder's");
    }
  }
  if (offer.rorodad && bidder.getRorodadCardAmount() <= 0) {
    return Outcome::refuse("the bidder holds no Rorodad card");
  }
  // Recorded first, because the next line moves offer away.
  t.record({EventKind::TradeOffered, offer.bidder, offer.square, offer.money, 0, offer.receiver});
  t.state.trade = std::move(offer);
  t.state.tradeReturn = t.state.step;
  t.state.step = Step::TradeAnswer;
  return Outcome::done();
}

Outcome TradeRules::answerTrade(bool accept) {
  if (t.state.step != Step::TradeAnswer || !t.state.trade) {
    return Outcome::refuse("no trade offer waits for an answer");
  }
  TradeOffer offer = *t.state.trade;
  // A rejection never reaches acceptSwapOffer, and an acceptance that cannot be carried out is
  // recorded as a rejection.
  accept = accept && acceptSwapOffer(offer);
  // The game keeps the offers the computer player counts: all but a person's to a computer,
  // which that computer answers at once.
  const Player* bidder = t.player(offer.bidder);
  const Player* receiver = t.player(offer.receiver);
  const bool answeredAtOnce = bidder && bidder->getType() == PlayerType::USER && receiver &&
                              receiver->getType() == PlayerType::BOT;
  if (!answeredAtOnce) t.game.swaps.push_back(toSwap(offer, accept ? "ACCEPT" : "REJECT"));
  t.record(
      {EventKind::TradeAnswered, offer.receiver, offer.square, 0, accept ? 1 : 0, offer.bidder});
  t.state.trade.reset();
  t.state.step = t.state.tradeReturn;
  return Outcome::done();
}

Swap TradeRules::toSwap(const TradeOffer& offer, const char* result) const {
  Swap swap(t.board.getItem(offer.square));
  // Taken from the offer's seats rather than from the estate's owner, because after an accepted
  // trade the estate already belongs to the bidder.
  swap.setSwapItemOwner(t.player(offer.receiver));
  swap.setSwapPlayer(t.player(offer.bidder));
  std::vector<BoardItem*> items;
  for (int square : offer.offered) items.push_back(t.board.getItem(square));
  swap.setOfferItems(std::move(items));
  swap.setSwapMoney(offer.money);
  swap.setIsUsedRorodadCard(offer.rorodad);
  swap.setItemSwapPrice(offer.valuation);
  swap.setSwapResult(result);
  return swap;
}

bool TradeRules::acceptSwapOffer(const TradeOffer& offer) {
  BoardItem& item = *t.board.getItem(offer.square);
  Player* receiver = item.getOwner();
  Player* bidder = t.player(offer.bidder);
  if (!receiver || !bidder) return false;
  // A built estate handed over alone leaves its group with two owners and uneven levels.
  const auto built = [](const BoardItem& estate) {
    if (estate.getBuildingCount() != 0) return true;
    if (const auto& related = estate.getRelatedItems()) {
      for (const BoardItem* mate : *related) {
        if (mate->getBuildingCount() != 0) return true;
      }
    }
    return false;
  };
  // An estate without buildings counts as built when a related one has some: with counts 0 and 2
  // in a group, giving away the first still marks the group as split.
  for (int square : offer.offered) {
    const BoardItem* given = t.board.getItem(square);
    if (given && built(*given)) t.game.splitGroups.insert(given->getGroupCode());
  }
  item.setOwner(bidder);
  if (offer.money != 0) {
    receiver->setIncome(offer.money);
    bidder->setExpense(offer.money);
    t.paid(offer.bidder, t.seatOf(receiver), offer.money);
  }
  // The card count is tested again, as the check in offerTrade was made before the answer. The
  // receiver gets the card's fixed value from the bank, not the card itself, and the bidder's
  // count drops by one.
  if (offer.rorodad && bidder->getRorodadCardAmount() > 0) {
    receiver->setIncome(kRorodadValue);
    t.paid(Ledger::kBank, t.seatOf(receiver), kRorodadValue);
    bidder->setRorodadCardAmount(bidder->getRorodadCardAmount() - 1);
    t.cards.addRorodadCardInList();
  }
  t.ownerChanged(item);
  // The estate asked for is the bidder's by now, so without the given == &item test it could go
  // straight back to the receiver. A square listed twice moves once, since its owner is the
  // receiver on the second pass.
  for (int square : offer.offered) {
    BoardItem* given = t.board.getItem(square);
    // Only what the bidder still owns changes hands.
    if (!given || given->getOwner() != bidder || given == &item) continue;
    given->setOwner(receiver);
    t.ownerChanged(*given);
  }
  t.record({EventKind::Traded, offer.bidder, offer.square, offer.money, 0, t.seatOf(receiver)});
  return true;
}

}  // namespace zk
