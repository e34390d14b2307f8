/*
 * Checks a game against the rules its state must keep and returns the first breach as a sentence,
 * or "" when none is found. Players are checked before squares, so one call reports one problem.
 */
#include "sim/Invariants.h"

#include "model/Board.h"
#include "model/BoardItem.h"
#include "start/Game.h"

namespace zk {

namespace {

std::string square(const BoardItem& item) {
  return "square " + std::to_string(item.getBoardOrder());
}

}  // namespace

std::string checkInvariants(const Game& game) {
  // Without a board nothing is checked, the players included.
  if (!game.board) return "";
  for (const auto& player : game.players) {
    if (!player->isBankrupt() && player->getBudget() < 0) {
      return player->getName() + " has a negative budget while in the game";
    }
    if (player->getBoardLocation() < 0 || player->getBoardLocation() > 39) {
      return player->getName() + " stands outside the board";
    }
  }
  for (const auto& item : game.board->getItems()) {
    const Player* owner = item->getOwner();
    if (owner) {
      if (!item->isEstate()) return square(*item) + " is owned but is no estate";
      // The owner is compared by address with the seated players.
      bool seated = false;
      for (const auto& player : game.players) seated = seated || player.get() == owner;
      if (!seated) return square(*item) + " is owned by nobody in the game";
    }
    // The checks below concern built squares only.
    if (item->getBuildingType() == BuildingType::NONE) continue;
    if (item->getType() != ItemType::LAND) return square(*item) + " has buildings but is no land";
    // A trade may hand over a built estate alone, so a group with buildings need not be whole.
    if (!owner) return square(*item) + " has buildings but no owner";
    if (item->isRelatedMortgaged()) return square(*item) + " has buildings in a mortgaged group";
    // The subtraction relies on building levels having consecutive enum values: levels 1 and 2 in
    // a group pass, 1 and 3 do not.
    int spread = static_cast<int>(item->getMaxGroupBuildingType()) -
                 static_cast<int>(item->getMinGroupBuildingType());
    if (spread > 1) return square(*item) + " breaks even building (levels differ by more than one)";
  }
  return "";
}

}  // namespace zk
