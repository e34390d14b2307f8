#pragma once
#include <string>

#include "model/ModelEnums.h"

namespace zk {

// What a card does: a kind, an operator and a value (an amount, a distance or a square).
class CardAction {
 public:
  CardAction() = default;
  CardAction(ActionType type, ActionOperator op, int value)
      : cardActionType(type), cardActionOperator(op), cardActionValue(value) {}

  ActionType getCardActionType() const { return cardActionType; }
  void setCardActionType(ActionType type) { cardActionType = type; }
  ActionOperator getCardActionOperator() const { return cardActionOperator; }
  void setCardActionOperator(ActionOperator op) { cardActionOperator = op; }
  int getCardActionValue() const { return cardActionValue; }
  void setCardActionValue(int value) { cardActionValue = value; }

  // The card files' type text: "Money", "Move", "Jail", "Tax", "Rorodad" (exact case). Any
  // other text leaves the type unchanged and gives false.
  bool setActionType(const std::string& type);
  // The card files' status text: "+", "-" or "=" followed by a decimal integer (spaces around
  // it allowed). Another first character keeps the operator but still sets the value. False,
  // and nothing changed, when the text is empty or the rest is not an integer.
  bool setActionOperatorValue(const std::string& value);

  // The same two text forms, as the saved game writes them back.
  std::string getActionTypeText() const;
  std::string getActionOperatorValueText() const;
  bool operator==(const CardAction&) const = default;

 private:
  ActionType cardActionType = ActionType::MOVE;
  ActionOperator cardActionOperator = ActionOperator::PLUS;
  int cardActionValue = 0;
};

}  // namespace zk
