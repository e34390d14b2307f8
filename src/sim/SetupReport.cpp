/*
 * Writes a set-up game as text: the board's name, a line for each seat, then who plays first. For
 * each player it goes through the board's items and picks those the player owns, so the dealt
 * estates are read from the board and not from the player.
 */
#include "sim/SetupReport.h"

#include <sstream>

#include "host/Localization.h"
#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/BoardView.h"
#include "start/GameBoardCreator.h"
#include "start/GamePrefs.h"

namespace zk {

std::string setupReport(const GameBoardCreator& creator, const Localization& localization) {
  std::ostringstream out;
  const Game& game = *creator.myGame;
  out << "Board: "
      << localization.textOr(std::string(GamePrefs::boardType[game.BOARD_TYPE]),
                             std::string(GamePrefs::boardType[game.BOARD_TYPE]))
      << "\n";
  for (const auto& player : game.players) {
    // Seats count from 0, one below the player's number: player number 1 is printed as seat 0.
    out << "Seat " << player->getPlayerNo() - 1 << ": " << player->getName() << " ("
        << (player->getType() == PlayerType::USER ? "person" : "computer") << ", "
        << toString(player->getColor()) << "), money " << player->getBudget();
    std::string estates;
    for (const auto& item : creator.myBoard->getItems()) {
      // Owners are compared by address, so the board must belong to this same game.
      if (item->getOwner() != player.get()) continue;
      estates +=
          (estates.empty() ? "" : ", ") + localization.textOr(item->getName(), item->getName());
    }
    if (!estates.empty()) out << ", estates: " << estates;
    out << "\n";
  }
  if (const Player* first = game.getActivePlayer())
    out << "First to play: " << first->getName() << "\n";
  return out.str();
}

}  // namespace zk
