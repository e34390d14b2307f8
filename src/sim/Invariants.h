#pragma once
#include <string>

namespace zk {

class GameBoardCreator;

// What must hold between any two steps of a game; "" when all is well, else the first broken
// rule in plain words.
std::string checkInvariants(const GameBoardCreator& creator);

}  // namespace zk
