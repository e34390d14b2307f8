#pragma once
#include <memory>
#include <string>

#include "model/ModelEnums.h"

namespace zk {

class Card;
class Player;
class TurnEngine;

// Chance and chest cards: drawing and showing one, applying it, and putting kept cards back.
class CardPlay {
 public:
  static constexpr int kJailCardNo = 4;
  static constexpr int kRorodadCardNo = 15;

  explicit CardPlay(TurnEngine& engine) : e(engine) {}

  // itemType CHANCE or CHEST; playerType "USER" or "BOT".
  void drawItemCard(ItemType itemType, const std::string& playerType);
  // The card's text key; param1 gets the name of the square its "#n" names ("" for none).
  std::string getCardText(const Card& card, std::string& param1) const;
  void itemCard();
  // Uses one jail card of the player, or, for a bankrupt player, returns all of them.
  void jailCardControl(Player& player);
  void addRorodadCardInList();

 private:
  void putBack(CardType deck, ActionType kind);
  bool deckHolds(CardType deck, ActionType kind) const;
  TurnEngine& e;
  // The text of the kept cards of each deck, remembered when drawn, so a card put back reads
  // as it did.
  std::string keptText_[2][2];
};

}  // namespace zk
