/*
 * Keeps a player's money, kept cards and board position up to date and works out what the player's
 * estates would raise. Card money passes through setIncome and setExpense, which wrap on overflow.
 * moveOnBoard only flags a due salary and adds nothing to the budget.
 */
#include "model/Player.h"

#include <utility>

#include "model/Board.h"
#include "model/IntMath.h"

namespace zk {

namespace {

constexpr int kSquares = 40;

}  // namespace

Player::Player(PlayerType type, int playerNo, std::string name, Color color, int budget)
    : type(type), playerNo(playerNo), name(std::move(name)), color(color), budget(budget) {}

void Player::setPlayerDefault(PlayerType newType, int newPlayerNo, const std::string& newName,
                              Color newColor, int newBudget) {
  type = newType;
  playerNo = newPlayerNo;
  name = newName;
  color = newColor;
  budget = newBudget;
  boardLocation = 0;
  jailCardAmount = 0;
  rorodadCardAmount = 0;
  inJail = false;
  doubleDiceCount = 0;
  moveWaitCount = 0;
  bankrupt = false;
}

void Player::setIncome(int income) {
  budget = addInt(budget, income);
}

void Player::setExpense(int expense) {
  budget = subInt(budget, expense);
}

void Player::applyCardAction(const CardAction& action) {
  switch (action.getCardActionType()) {
    case ActionType::MONEY:
      // A MONEY card with EQUAL leaves the budget unchanged.
      if (action.getCardActionOperator() == ActionOperator::PLUS) {
        setIncome(action.getCardActionValue());
      } else if (action.getCardActionOperator() == ActionOperator::MINUS) {
        setExpense(action.getCardActionValue());
      }
      break;
    // Operator and value are ignored here and for RORODAD: each such card adds exactly one.
    case ActionType::JAIL:
      ++jailCardAmount;
      break;
    case ActionType::RORODAD:
      ++rorodadCardAmount;
      break;
    case ActionType::MOVE:
    case ActionType::TAX:
      break;
  }
}

std::string Player::getCardAction(const CardAction& action) const {
  return toString(action.getCardActionType()) + ":" + toString(action.getCardActionOperator()) +
         ":" + std::to_string(action.getCardActionValue());
}

int Player::getPlayerEstatePrice(const Board& board) const {
  // The stored worth is valid only if stateVersion() changes whenever ownership, mortgage state or
  // buildings do. Copying a player copies worthOf_ too, but it still points to the source, so the
  // test fails for the copy.
  if (worthBoard_ == &board && worthOf_ == this && worthAt_ == board.stateVersion()) {
    return worth_;
  }
  int total = 0;
  for (const auto& item : board.getItems()) {
    if (item->getOwner() != this || item->getIsMortgaged()) continue;
    // The cost is halved before multiplying, so an odd cost loses its remainder per building: 3
    // buildings at 5001 give 2500 * 3 = 7500.
    int buildings = mulInt(item->getBuildingCost() / 2, item->getBuildingCount());
    total = addInt(total, addInt(item->getMortgage(), buildings));
  }
  worthBoard_ = &board;
  worthOf_ = this;
  worthAt_ = board.stateVersion();
  worth_ = total;
  return total;
}

bool Player::equals(const Player* obj) const {
  if (obj == this) return true;
  return obj != nullptr && obj->name == name && obj->playerNo == playerNo;
}

// From 38, a move of 5 gives 43, then 3 with the salary flag set; from 1, a move of -3 gives -2,
// then 38 without it.
int Player::moveOnBoard(int moveCount) {
  canTakeSalary = false;
  boardLocation = addInt(boardLocation, moveCount);
  if (boardLocation >= kSquares) {
    boardLocation -= kSquares;
    canTakeSalary = true;
    // Only player number 1 advances its tour count, by one per call even when the move covers
    // several laps.
    if (playerNo == 1) ++tourCount;
  } else if (boardLocation < 0) {
    boardLocation += kSquares;
  }
  // A move of more than a lap (or a location from outside) still ends on the board.
  boardLocation = ((boardLocation % kSquares) + kSquares) % kSquares;
  return boardLocation;
}

}  // namespace zk
