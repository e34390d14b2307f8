#pragma once
#include <cstdint>
#include <string>

#include "model/CardAction.h"
#include "model/ModelEnums.h"

namespace zk {

class Board;

// One of the two to four players: identity and seat, colour, location, budget, jail state,
// the cards kept and the bankruptcy mark. setIncome and setExpense are the only money
// primitives; neither checks the budget.
class Player {
 public:
  // The salary for passing the start square.
  static constexpr int RING_MONEY = 20000;

  Player() = default;
  Player(PlayerType type, int playerNo, std::string name, Color color, int budget);
  // The fields of the constructor above, on an existing player; canTakeSalary, tourCount and
  // the view names are left as they are.
  void setPlayerDefault(PlayerType type, int playerNo, const std::string& name, Color color,
                        int budget);

  void setIncome(int income);
  void setExpense(int expense);

  // Applies a card's effect on this player (getCardAction describes it).
  void applyCardAction(const CardAction& action);
  // "TYPE:OPERATOR:value", for example "MONEY:PLUS:5000".
  std::string getCardAction(const CardAction& action) const;
  // What mortgaging every unmortgaged estate of this player (same object) and selling every
  // building would raise.
  int getPlayerEstatePrice(const Board& board) const;
  // This very player, or a player with an equal name and player number; false for null.
  bool equals(const Player* obj) const;
  // Moves the location, sets canTakeSalary when the start square is reached or passed and
  // returns the new location, always 0 … 39. Only the model changes; the pawn walk is the
  // view's.
  int moveOnBoard(int moveCount);

  PlayerType getType() const { return type; }
  void setType(PlayerType value) { type = value; }
  int getPlayerNo() const { return playerNo; }
  void setPlayerNo(int value) { playerNo = value; }
  const std::string& getName() const { return name; }
  void setName(const std::string& value) { name = value; }
  Color getColor() const { return color; }
  void setColor(Color value) { color = value; }
  int getBoardLocation() const { return boardLocation; }
  void setBoardLocation(int value) { boardLocation = value; }
  int getBudget() const { return budget; }
  void setBudget(int value) { budget = value; }
  int getJailCardAmount() const { return jailCardAmount; }
  void setJailCardAmount(int value) { jailCardAmount = value; }
  int getRorodadCardAmount() const { return rorodadCardAmount; }
  void setRorodadCardAmount(int value) { rorodadCardAmount = value; }
  // Names of the pawn and button views ("" for none).
  const std::string& getPlayerPiyon() const { return playerPiyon; }
  void setPlayerPiyon(const std::string& value) { playerPiyon = value; }
  const std::string& getPlayerButton() const { return playerButton; }
  void setPlayerButton(const std::string& value) { playerButton = value; }
  bool isInJail() const { return inJail; }
  void setInJail(bool value) { inJail = value; }
  int getDoubleDiceCount() const { return doubleDiceCount; }
  void setDoubleDiceCount(int value) { doubleDiceCount = value; }
  int getMoveWaitCount() const { return moveWaitCount; }
  void setMoveWaitCount(int value) { moveWaitCount = value; }
  bool isBankrupt() const { return bankrupt; }
  void setBankrupt(bool value) { bankrupt = value; }
  bool getCanTakeSalary() const { return canTakeSalary; }
  void setCanTakeSalary(bool value) { canTakeSalary = value; }
  int getTourCount() const { return tourCount; }
  void setTourCount(int value) { tourCount = value; }

 private:
  PlayerType type = PlayerType::USER;
  int playerNo = 0;
  std::string name;
  Color color = Color::RED;
  int boardLocation = 0;
  int budget = 0;
  int jailCardAmount = 0;
  int rorodadCardAmount = 0;
  std::string playerPiyon;
  std::string playerButton;
  bool inJail = false;
  int doubleDiceCount = 0;
  int moveWaitCount = 0;
  bool bankrupt = false;
  bool canTakeSalary = false;
  int tourCount = 0;
  // getPlayerEstatePrice, kept while the board's squares stay as they were (the computer
  // player asks it many times between two changes); a copy of the player asks anew.
  mutable const Board* worthBoard_ = nullptr;
  mutable const Player* worthOf_ = nullptr;
  mutable std::uint64_t worthAt_ = 0;
  mutable int worth_ = 0;
};

}  // namespace zk
