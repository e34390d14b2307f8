#pragma once
#include <cstdint>
#include <string>

namespace zk {

class BoardItem;
class Player;
class TurnEngine;

// Payments of tax, cards and the jail fine; bankruptcy, the removal of a bankrupt player,
// the continuation rule and the winner.
class Bankruptcy {
 public:
  explicit Bankruptcy(TurnEngine& engine) : e(engine) {}

  // Takes value from the active player; type is the money animation's ("out4Tax",
  // "cardOut4Buy", "jail").
  void bankruptControl(int value, const std::string& type);
  // Marks the player bankrupt, returns its jail cards and, when that decides the game, sets
  // the winner. Returns the text the information box shows.
  std::string declareBankrupt(Player& player);
  // The bankrupt player's estates go back to the bank; the creditor of `item` (if any) still
  // receives the rent. Ends the game when the continuation rule fails.
  void removeBankruptPlayer(BoardItem* item, Player& player);
  // True while at least two persons, or one person and a computer player, are in the game.
  bool canContinue() const;
  Player* chooseWinner() const;
  // Leaves a decided game for the main menu (a resumed game's saved file goes).
  void GoMainMenu();
  // The winner's gain: budget minus start money plus the price and buildings of its squares.
  std::int64_t getEstatePrice() const;

 private:
  void releaseEstates(Player& player);
  TurnEngine& e;
};

}  // namespace zk
