#pragma once
#include <string>

namespace zk {

class Game;

// What must hold between any two steps of a game; "" when all is well, else the first broken
// rule in plain words.
std::string checkInvariants(const Game& game);

}  // namespace zk
