/*
 * Converts a card action to and from text. Both type methods scan one shared table, so a text that
 * setActionType accepts is the text getActionTypeText gives back.
 */
#include "model/CardAction.h"

#include <optional>

#include "model/NumberText.h"

namespace zk {

namespace {

struct TypeText {
  ActionType type;
  const char* text;
};

constexpr TypeText kTypeTexts[] = {{ActionType::MONEY, "Money"},
                                   {ActionType::MOVE, "Move"},
                                   {ActionType::JAIL, "Jail"},
                                   {ActionType::TAX, "Tax"},
                                   {ActionType::RORODAD, "Rorodad"}};

}  // namespace

bool CardAction::setActionType(const std::string& type) {
  for (const TypeText& row : kTypeTexts) {
    if (type == row.text) {
      cardActionType = row.type;
      return true;
    }
  }
  return false;
}

bool CardAction::setActionOperatorValue(const std::string& value) {
  // substr(1) below would throw on an empty string.
  if (value.empty()) return false;
  // The number is read before any field is written, so a failure changes neither operator nor
  // value. It may carry its own sign: "-500" gives MINUS and 500, "--5" gives MINUS and -5.
  std::optional<int> number = parseInteger(value.substr(1));
  if (!number) return false;
  switch (value[0]) {
    case '+':
      cardActionOperator = ActionOperator::PLUS;
      break;
    case '-':
      cardActionOperator = ActionOperator::MINUS;
      break;
    case '=':
      cardActionOperator = ActionOperator::EQUAL;
      break;
    default:
      break;
  }
  cardActionValue = *number;
  return true;
}

std::string CardAction::getActionTypeText() const {
  for (const TypeText& row : kTypeTexts) {
    if (row.type == cardActionType) return row.text;
  }
  return "";
}

std::string CardAction::getActionOperatorValueText() const {
  // PLUS needs no test because it is the starting mark.
  const char* mark = "+";
  if (cardActionOperator == ActionOperator::MINUS) mark = "-";
  if (cardActionOperator == ActionOperator::EQUAL) mark = "=";
  return mark + std::to_string(cardActionValue);
}

}  // namespace zk
