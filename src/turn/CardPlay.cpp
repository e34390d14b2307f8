/*
 * Draws a card, shows its text and carries out its action, and puts kept cards back into the
 * decks. The drawn card waits in c.card between drawItemCard and itemCard; for a person the close
 * button leads from one to the other. Depending on the action, the turn then goes on through a
 * payment, a walk, the police or the next player. The texts of jail and RORODAD cards are
 * remembered when drawn, because putBack builds a new card from them.
 */
#include "turn/CardPlay.h"

#include <charconv>
#include <stdexcept>

#include "host/Host.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "model/Card.h"
#include "start/GameBoardCreator.h"
#include "turn/TurnEngine.h"

namespace zk {

namespace {

// Meant for the two kept kinds only: anything but JAIL lands in slot 1.
int keptIndex(ActionType kind) {
  return kind == ActionType::JAIL ? 0 : 1;
}

}  // namespace

// Splits a text such as "chance_5%#12" into the key "chance_5" and, in param1, the name of square
// 12. A text without a chance or chest key, or without a '%' after its first character, comes back
// whole with param1 empty.
std::string CardPlay::getCardText(const Card& card, std::string& param1) const {
  param1.clear();
  const std::string& text = card.getText();
  auto percent = text.find('%');
  auto hash = text.find('#');
  long p = percent == std::string::npos ? -1 : static_cast<long>(percent);
  if (text.find("chance_") != std::string::npos) {
    if (p <= 0) return text;
  } else if (p <= 0 || text.find("chest_") == std::string::npos) {
    return text;
  }
  std::string key = text.substr(0, percent);
  if (hash != std::string::npos) {
    int n = -1;
    const char* begin = text.data() + hash + 1;
    const char* end = text.data() + text.size();
    // Reading stops at the first character that is no digit, so text after the number does no
    // harm. A '#' at the very end gives an empty range, which is reported as an error.
    auto [ptr, ec] = std::from_chars(begin, end, n);
    // A reference that is no square leaves the placeholder empty.
    if (ec == std::errc() && n >= 0 && n < 40) {
      if (const BoardItem* item = e.board().getItem(n)) {
        const std::string& name = item->getName();
        param1 =
            name.find("board_") != std::string::npos ? e.host.localization.textOr(name, "") : name;
      }
    }
    (void)ptr;
  }
  return key;
}

void CardPlay::drawItemCard(ItemType itemType, const std::string& playerType) {
  GameBoardCreator& c = e.c;
  View& view = e.need("CardChance");
  c.card = e.board().getNextCard(itemType);
  if (!c.card) {
    e.host.log.line("no card to draw from the " + toString(itemType) + " deck");
    // The turn is passed on here because no card will be closed to do it.
    e.flow.setNextOrder();
    return;
  }
  const Card& card = *c.card;
  ActionType kind = card.getCardAction().getCardActionType();
  if (kind == ActionType::JAIL || kind == ActionType::RORODAD) {
    keptText_[static_cast<int>(card.getCardType())][keptIndex(kind)] = card.getText();
  }
  view.setShown(true);
  view.child(0)->setSprite(itemType == ItemType::CHANCE ? "Textures/Cards/chance"
                                                        : "Textures/Cards/chest");
  std::string param1;
  std::string key = getCardText(card, param1);
  view.child(1)->setText(Localization::compose(e.host.localization.textOr(key, ""), {param1}));
  e.event("P" + std::to_string(e.active().getPlayerNo()) + " draws " +
          (key.empty() ? toString(kind) : key));
  View* close = view.child(2);
  if (playerType == "USER") {
    close->setShown(true);
    // Drops the handler of an earlier draw, which may still be set.
    close->clearOnClick();
    close->setOnClick([this, &view, close] {
      e.guard("card", [&] {
        view.setShown(false);
        close->clearOnClick();
        itemCard();
      });
    });
  }
}

// Needs a card drawn before and throws without one. The card is cleared at the end, so each draw
// is carried out once.
void CardPlay::itemCard() {
  GameBoardCreator& c = e.c;
  if (!c.card) throw std::runtime_error("no card is shown");
  // This copy keeps the card alive while action, a reference into it, is in use.
  std::shared_ptr<Card> card = c.card;
  card->setUsed(true);
  const CardAction& action = card->getCardAction();
  Player& player = e.active();
  Game& game = e.game();
  int value = action.getCardActionValue();
  switch (action.getCardActionType()) {
    case ActionType::MONEY:
      if (action.getCardActionOperator() == ActionOperator::PLUS) {
        player.applyCardAction(action);
        e.money.moveMoneyText(e.board().getItem(c.lastItemLocation), value, "cardIn4Buy");
      } else if (action.getCardActionOperator() == ActionOperator::MINUS) {
        game.payRent = value;
        // The action is not applied here: bankruptControl applies it only if the cash covers the
        // value.
        e.bank.bankruptControl(value, "cardOut4Buy");
      } else {
        e.flow.setNextOrder();
      }
      break;
    case ActionType::MOVE:
      player.applyCardAction(action);
      if (action.getCardActionOperator() == ActionOperator::PLUS) {
        game.moveValue = value;
        e.flow.startMove();
      } else if (action.getCardActionOperator() == ActionOperator::MINUS) {
        c.moveType = "-";
        c.isBackMove = true;
        // A card that goes back 3 squares gives a moveValue of -3, along with the two backward
        // marks.
        game.moveValue = -value;
        // From here on the value is a target square, not a number of steps. Square 10 is taken out
        // before the walk because the police bring the player there.
        e.flow.startMove();
      } else if (value == 10) {
        e.jail.movePoliceSprite();
      } else if (value < 0 || value > 39) {
        e.host.log.line("card " + std::to_string(card->getChangeNo()) +
                        " moves to no square: " + std::to_string(value));
        e.flow.setNextOrder();
      } else {
        int location = player.getBoardLocation();
        // The walk only goes forward on the 40 squares: from 5 to 24 is 19 steps, from 36 to 5 is
        // 5 - 36 + 40 = 9. A player already on the target walks a full round of 40.
        game.moveValue = location < value ? value - location : value - location + 40;
        e.flow.startMove();
      }
      break;
    case ActionType::JAIL:
    case ActionType::RORODAD:
    case ActionType::TAX:
      player.applyCardAction(action);
      e.flow.setNextOrder();
      break;
  }
  c.card.reset();
}

bool CardPlay::deckHolds(CardType deck, ActionType kind) const {
  const auto& cards = deck == CardType::CHANCE ? e.board().getChances() : e.board().getChests();
  for (const auto& card : cards) {
    if (card->getCardAction().getCardActionType() == kind) return true;
  }
  return false;
}

// The text comes from the slot of the deck the card goes to, not the one it was drawn from. The
// new card joins the end of that deck.
void CardPlay::putBack(CardType deck, ActionType kind) {
  CardAction action = kind == ActionType::JAIL
                          ? CardAction(ActionType::JAIL, ActionOperator::EQUAL, 10)
                          : CardAction(ActionType::RORODAD, ActionOperator::PLUS, 25000);
  auto card =
      std::make_shared<Card>(deck, kind == ActionType::JAIL ? kJailCardNo : kRorodadCardNo,
                             keptText_[static_cast<int>(deck)][keptIndex(kind)], action, true);
  auto& cards = deck == CardType::CHANCE ? e.board().getChances() : e.board().getChests();
  cards.push_back(std::move(card));
}

// A player still in the game gives back one card, a bankrupt one gives back all. With none held,
// nothing changes.
void CardPlay::jailCardControl(Player& player) {
  int held = player.getJailCardAmount();
  if (held <= 0) return;
  if (!player.isBankrupt()) {
    player.setJailCardAmount(held - 1);
    // A deck that already has its jail card is passed over, so the card goes to CHEST when CHANCE
    // holds one.
    putBack(deckHolds(CardType::CHANCE, ActionType::JAIL) ? CardType::CHEST : CardType::CHANCE,
            ActionType::JAIL);
    return;
  }
  // All the cards go back, each to a deck that lacks one first: no more and no fewer.
  player.setJailCardAmount(0);
  for (int i = 0; i < held; ++i) {
    // The decks are checked again for each card, since putBack has just changed one. With two
    // cards held and none in either deck, the first goes to CHANCE and the second to CHEST.
    CardType deck = !deckHolds(CardType::CHANCE, ActionType::JAIL)  ? CardType::CHANCE
                    : !deckHolds(CardType::CHEST, ActionType::JAIL) ? CardType::CHEST
                                                                    : CardType::CHANCE;
    putBack(deck, ActionType::JAIL);
  }
}

// CHANCE is served first and CHEST takes the card otherwise, without a check of what CHEST holds.
void CardPlay::addRorodadCardInList() {
  putBack(deckHolds(CardType::CHANCE, ActionType::RORODAD) ? CardType::CHEST : CardType::CHANCE,
          ActionType::RORODAD);
}

}  // namespace zk
