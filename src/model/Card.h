#pragma once
#include <string>
#include <utility>

#include "model/CardAction.h"
#include "model/ModelEnums.h"

namespace zk {

// One chance or chest card; it owns its action.
class Card {
 public:
  Card() = default;
  Card(CardType type, int number, std::string cardText, CardAction action, bool used)
      : cardType(type),
        changeNo(number),
        text(std::move(cardText)),
        cardAction(action),
        isUsed(used) {}

  CardType getCardType() const { return cardType; }
  void setCardType(CardType type) { cardType = type; }
  int getChangeNo() const { return changeNo; }
  void setChangeNo(int number) { changeNo = number; }
  // A display text, or a text key ("chance_" / "chest_") optionally followed by "%#" and the
  // number of the square whose name fills the key's placeholder.
  const std::string& getText() const { return text; }
  void setText(const std::string& cardText) { text = cardText; }
  CardAction& getCardAction() { return cardAction; }
  const CardAction& getCardAction() const { return cardAction; }
  void setCardAction(const CardAction& action) { cardAction = action; }
  // Drawn in the current pass through the deck.
  bool getIsUsed() const { return isUsed; }
  void setUsed(bool used) { isUsed = used; }
  bool operator==(const Card&) const = default;

 private:
  CardType cardType = CardType::CHANCE;
  int changeNo = 0;
  std::string text;
  CardAction cardAction;
  bool isUsed = false;
};

}  // namespace zk
