#pragma once
#include <cstdint>

#include "turn/TurnState.h"

namespace zk {

class BoardItem;
class Player;
class TurnRules;

// Payments of tax, cards and the jail fine; bankruptcy, the removal of a bankrupt player,
// the continuation rule and the winner.
class Payments {
 public:
  explicit Payments(TurnRules& turn) : t(turn) {}

  // Takes value from the active player, or makes it pending, or declares the bankruptcy.
  void bankruptControl(int value, PaymentKind kind);
  // Marks the player bankrupt and returns its jail cards; sets the winner when that decides
  // the game. True when it did.
  bool declareBankrupt(Player& player);
  // The message on screen is confirmed.
  void OnInfoOkClick();
  // The bankrupt player's estates go back to the bank; the creditor of `item` (if any) still
  // receives the rent. Ends the game when the continuation rule fails.
  void removeBankruptPlayer(BoardItem* item, Player& player);
  // True while at least two persons, or one person and a computer player, are in the game.
  bool canContinue() const;
  int chooseWinner() const;
  // Ends a decided game.
  void GoMainMenu();
  // The winner's gain: budget minus start money plus the price and buildings of its squares.
  std::int64_t getEstatePrice() const;
  // Estate value plus budget.
  int worth(const Player& player) const;
  // The message about the subject: not enough money, bankrupt, or bankrupt with a winner.
  void showInfo(InfoKind kind, const Player& subject, int rentSquare);

 private:
  void releaseEstates(Player& player);
  TurnRules& t;
};

}  // namespace zk
