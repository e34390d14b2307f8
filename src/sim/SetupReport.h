#pragma once
#include <string>

namespace zk {

class GameBoardCreator;
class Localization;

// A plain-text account of a freshly set-up game: seats, money, first player, dealt estates.
std::string setupReport(const GameBoardCreator& creator, const Localization& localization);

}  // namespace zk
