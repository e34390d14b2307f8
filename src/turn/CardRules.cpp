/*
 * Draws chance and chest cards, carries out their actions and returns kept cards to the decks.
 * drawItemCard puts a copy of the card in the turn state and sets the step to ShowingCard;
 * itemCard later acts on that copy and clears it, so a draw has to come first. Kept cards are
 * rebuilt rather than stored: drawing one remembers its text by deck and kind, and putBack makes a
 * new card from that text.
 */
#include "turn/CardRules.h"

#include <charconv>
#include <stdexcept>

#include "host/Log.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Card.h"
#include "start/Game.h"
#include "turn/TurnRules.h"

namespace zk {

namespace {

// Second index into keptText_. Anything but JAIL lands in the Rorodad slot, so callers pass only
// the two kept kinds.
int keptIndex(ActionType kind) {
  return kind == ActionType::JAIL ? 0 : 1;
}

}  // namespace

// Cuts the text at its first "%" and reads the number after its first "#": "chance_x%#24" gives
// the key "chance_x" and square 24.
std::string CardRules::cardTextKey(const Card& card, int& square) {
  square = -1;
  const std::string& text = card.getText();
  auto percent = text.find('%');
  long p = percent == std::string::npos ? -1 : static_cast<long>(percent);
  if (text.find("chance_") != std::string::npos) {
    // Covers both a missing "%" (-1) and one at position 0, so the cut below never yields an empty
    // key.
    if (p <= 0) return text;
  } else if (p <= 0 || text.find("chest_") == std::string::npos) {
    return text;
  }
  if (auto hash = text.find('#'); hash != std::string::npos) {
    int n = -1;
    auto [ptr, ec] = std::from_chars(text.data() + hash + 1, text.data() + text.size(), n);
    (void)ptr;
    // A reference that is no square leaves the placeholder empty.
    if (ec == std::errc() && n >= 0 && n < 40) square = n;
  }
  return text.substr(0, percent);
}

const std::string& CardRules::keptText(CardType deck, ActionType kind) const {
  return keptText_[static_cast<int>(deck)][keptIndex(kind)];
}

void CardRules::setKeptText(CardType deck, ActionType kind, const std::string& text) {
  keptText_[static_cast<int>(deck)][keptIndex(kind)] = text;
}

void CardRules::drawItemCard(ItemType itemType) {
  std::shared_ptr<Card> card = t.board.getNextCard(itemType);
  // With no card there is nothing to show or close later, so the turn is passed on here.
  if (!card) {
    t.board.getLog().line("no card to draw from the " + toString(itemType) + " deck");
    t.setNextOrder();
    return;
  }
  ActionType kind = card->getCardAction().getCardActionType();
  // The text has to be saved now, because putBack has no other source for it. The slot follows the
  // card's own deck type.
  if (kind == ActionType::JAIL || kind == ActionType::RORODAD) {
    keptText_[static_cast<int>(card->getCardType())][keptIndex(kind)] = card->getText();
  }
  t.state.card = *card;
  t.state.step = Step::ShowingCard;
  if (t.events.wanted(EventKind::CardDrawn)) {
    int square = -1;
    std::string key = cardTextKey(*card, square);
    GameEvent event{EventKind::CardDrawn, t.activeSeat()};
    event.text = key.empty() ? toString(kind) : key;
    t.record(event);
  }
}

// Throws when no card is shown. Each action either passes the turn on or hands control to a move,
// the jail walk or the bank.
void CardRules::itemCard() {
  if (!t.state.card) throw std::runtime_error("no card is shown");
  const CardAction action = t.state.card->getCardAction();
  Player& player = t.active();
  int value = action.getCardActionValue();
  switch (action.getCardActionType()) {
    case ActionType::MONEY:
      if (action.getCardActionOperator() == ActionOperator::PLUS) {
        player.applyCardAction(action);
        // Invariants checks every budget against the ledger's net, so the budget change above
        // needs this matching entry.
        t.paid(Ledger::kBank, t.activeSeat(), value);
        t.money(t.state.lastItemLocation, value, MoneyType::CardIn4Buy, true);
      } else if (action.getCardActionOperator() == ActionOperator::MINUS) {
        t.state.payRent = value;
        t.bank.bankruptControl(value, PaymentKind::Card);
      } else {
        t.setNextOrder();
      }
      break;
    case ActionType::MOVE:
      if (action.getCardActionOperator() == ActionOperator::PLUS) {
        t.state.moveValue = value;
        t.startMove();
      } else if (action.getCardActionOperator() == ActionOperator::MINUS) {
        t.state.moveValue = -value;
        // Tested before the plain squares, so a card naming the jail square sends the player there
        // as a jailing instead of an ordinary move.
        t.startMove();
      } else if (value == TurnRules::kJailSquare) {
        t.movePoliceSprite(JailReason::Card);
      } else if (value < 0 || value > 39) {
        t.board.getLog().line("card " + std::to_string(t.state.card->getChangeNo()) +
                              " moves to no square: " + std::to_string(value));
        t.setNextOrder();
      } else {
        int location = player.getBoardLocation();
        // Steps forward to the target, wrapping at 40: from 10 to 24 is 14, from 36 to 5 is 5 - 36
        // + 40 = 9. A target equal to the current square gives a full lap of 40.
        t.state.moveValue = location < value ? value - location : value - location + 40;
        t.startMove();
      }
      break;
    case ActionType::JAIL:
    case ActionType::RORODAD:
    case ActionType::TAX:
      player.applyCardAction(action);
      t.setNextOrder();
      break;
  }
  // Cleared last because the branches above still read the card. Invariants counts a kept card
  // here as on screen, so one left behind after reaching a hand would count twice.
  t.state.card.reset();
}

bool CardRules::deckHolds(CardType deck, ActionType kind) const {
  const auto& cards = deck == CardType::CHANCE ? t.board.getChances() : t.board.getChests();
  for (const auto& card : cards) {
    if (card->getCardAction().getCardActionType() == kind) return true;
  }
  return false;
}

// Appends a new card with a fixed action and number for its kind; only the text depends on the
// deck.
void CardRules::putBack(CardType deck, ActionType kind) {
  CardAction action = kind == ActionType::JAIL
                          ? CardAction(ActionType::JAIL, ActionOperator::EQUAL, 10)
                          : CardAction(ActionType::RORODAD, ActionOperator::PLUS, 25000);
  auto card =
      std::make_shared<Card>(deck, kind == ActionType::JAIL ? kJailCardNo : kRorodadCardNo,
                             keptText_[static_cast<int>(deck)][keptIndex(kind)], action, true);
  auto& cards = deck == CardType::CHANCE ? t.board.getChances() : t.board.getChests();
  cards.push_back(std::move(card));
}

void CardRules::jailCardControl(Player& player) {
  int held = player.getJailCardAmount();
  if (held <= 0) return;
  if (!player.isBankrupt()) {
    player.setJailCardAmount(held - 1);
    // Chance gets the card unless it already holds a jail card; then chest does.
    putBack(deckHolds(CardType::CHANCE, ActionType::JAIL) ? CardType::CHEST : CardType::CHANCE,
            ActionType::JAIL);
    return;
  }
  // All the cards go back, each to a deck that lacks one first: no more and no fewer.
  player.setJailCardAmount(0);
  // The decks are searched again each round because putBack changes them: with no jail card in
  // either, three cards go to chance, chest and chance.
  for (int i = 0; i < held; ++i) {
    CardType deck = !deckHolds(CardType::CHANCE, ActionType::JAIL)  ? CardType::CHANCE
                    : !deckHolds(CardType::CHEST, ActionType::JAIL) ? CardType::CHEST
                                                                    : CardType::CHANCE;
    putBack(deck, ActionType::JAIL);
  }
}

// Touches no player's Rorodad count. Invariants adds decks and hands together, so the count in
// hand has to drop by one for each call.
void CardRules::addRorodadCardInList() {
  putBack(deckHolds(CardType::CHANCE, ActionType::RORODAD) ? CardType::CHEST : CardType::CHANCE,
          ActionType::RORODAD);
}

}  // namespace zk
