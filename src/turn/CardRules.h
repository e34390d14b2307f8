#pragma once
#include <string>

#include "model/ModelEnums.h"

namespace zk {

class Card;
class Player;
class TurnRules;

// Chance and chest cards in play: drawing one, carrying it out once it is closed, and putting
// kept cards (jail and Rorodad) back into a deck.
class CardRules {
 public:
  static constexpr int kJailCardNo = 4;
  static constexpr int kRorodadCardNo = 15;

  explicit CardRules(TurnRules& turn) : t(turn) {}

  // Draws from the deck of the square's kind and shows the card.
  void drawItemCard(ItemType itemType);
  // The card's action, once the card on screen is closed.
  void itemCard();
  // Uses one jail card of the player, or, for a bankrupt player, returns all of them.
  void jailCardControl(Player& player);
  void addRorodadCardInList();

  // The text key of a card ("chance_…" or "chest_…" before its "%"), or its whole text; the
  // square its "#n" names goes to `square` (-1 for none).
  static std::string cardTextKey(const Card& card, int& square);

  // The remembered text of a deck's kept card (kind JAIL or RORODAD), which a saved game
  // carries across.
  const std::string& keptText(CardType deck, ActionType kind) const;
  void setKeptText(CardType deck, ActionType kind, const std::string& text);

 private:
  void putBack(CardType deck, ActionType kind);
  bool deckHolds(CardType deck, ActionType kind) const;
  TurnRules& t;
  // The text of the kept cards of each deck, remembered when drawn, so a card put back reads
  // as it did.
  std::string keptText_[2][2];
};

}  // namespace zk
