#pragma once
#include <string>

#include "turn/TurnState.h"

namespace zk {

struct SaveRecord;

// Where the turn stands, as the "Turn" element of the saved game. Its amount and move are the
// Game element's PayRent and MoveValue, so they are not repeated here.
class TurnStateXml {
 public:
  static void append(std::string& out, const TurnState& state);
  // The state a Turn element gives, checked against the number of players; PayRent and
  // MoveValue come from the Game element. Throws SaveError.
  static TurnState read(const SaveRecord& turn, int players, int payRent, int moveValue);
};

}  // namespace zk
