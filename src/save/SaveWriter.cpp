/*
 * Builds the saved-game text by passing one growing string through helpers that each append
 * complete elements; the game itself is only read. Pointers cannot be saved, so players become
 * numbers counted from 1, with 0 for none, and squares become their board order, with -1 for none.
 * The amount and the move of the current turn go into the Game element, and TurnStateXml adds the
 * rest of the turn later.
 */
#include "save/SaveWriter.h"

#include <charconv>
#include <cmath>

#include "model/Board.h"
#include "save/TurnStateXml.h"
#include "save/XmlText.h"
#include "start/Game.h"

namespace zk {

namespace {

// Finds the player by address, not by name or stored number. The first seat gives 1; a null
// pointer, as for an unowned square, matches no seated player and gives 0.
int playerNoOf(const Game& game, const Player* player) {
  for (std::size_t i = 0; i < game.players.size(); ++i) {
    if (game.players[i].get() == player) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Board orders start at 0, so -1 is free to mean no square.
int squareOf(const BoardItem* item) {
  return item ? item->getBoardOrder() : -1;
}

// A colour component as the definition files give it (0 … 255), shortest exact form.
std::string component(float value) {
  char buffer[32];
  // A stored 0.5 is written as 128. to_chars ignores the locale, so the decimal sign is a point
  // and cannot be confused with the commas between the three components.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value * 256.0f);
  // to_chars writes no terminating zero, so the string is built from the range it filled.
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

void appendGame(std::string& out, const Game& game, const TurnState& state) {
  const Board& board = *game.board;
  const Player* active = game.getActivePlayer();
  out += "<Game>";
  appendElement(out, "FinishMoney", game.FINISH_MONEY);
  appendElement(out, "GameTime", game.GAME_TIME);
  appendElement(out, "PlayerCount", game.PLAYER_COUNT);
  appendElement(out, "StartMoney", game.START_MONEY);
  // With no active player the element holds 0, the same mark for nobody that the owner numbers
  // use.
  appendElement(out, "ActivePlayer", active ? active->getPlayerNo() : 0);
  appendFlag(out, "RentFlag", state.rentItemFlag());
  // PayRent here and MoveValue below come from the turn state, not from the game.
  // TurnStateXml::read expects both as arguments, so they have to be saved in this element.
  appendElement(out, "PayRent", state.payRent);
  appendElement(out, "LastChanceNo", board.getLastChanceNo());
  appendElement(out, "LastChestNo", board.getLastChestNo());
  appendElement(out, "MoveValue", state.moveValue);
  appendElement(out, "SoundPlayerChange", game.SOUND_PLAYER_CHANGE);
  appendElement(out, "SoundPayMoney", game.SOUND_PAY_MONEY);
  appendElement(out, "SoundBuildHouse", game.SOUND_BUILD_HOUSE);
  appendElement(out, "SoundSellHouse", game.SOUND_SELL_HOUSE);
  appendElement(out, "StartWithYou", game.START_WITH_YOU);
  appendElement(out, "DiceRoll", game.SOUND_DICE_ROLL);
  appendElement(out, "HomeType", game.HOME_TYPE);
  appendElement(out, "PawnType", game.PAWN_TYPE);
  appendElement(out, "PlayerType", game.PLAYER_TYPE);
  appendElement(out, "PayType", game.PAY_TYPE);
  appendElement(out, "BoardType", game.BOARD_TYPE);
  appendElement(out, "RandomMode", game.RANDOM_MODE);
  out += "</Game>";
}

void appendSquare(std::string& out, const Game& game, const BoardItem& item) {
  out += "<BoardItem>";
  appendElement(out, "BoardOrder", item.getBoardOrder());
  appendElement(out, "Type", toString(item.getType()));
  appendElement(out, "GroupCode", item.getGroupCode());
  appendElement(out, "Name", item.getName());
  const std::optional<RGBCode>& color = item.getColor();
  // A colour whose components are all zero is treated like no colour, and the element is left out.
  if (color && (color->RCode > 0 || color->GCode > 0 || color->BCode > 0)) {
    appendElement(
        out, "Color",
        component(color->RCode) + "," + component(color->GCode) + "," + component(color->BCode));
  }
  appendElement(out, "Price", item.getPrice());
  appendElement(out, "Mortgage", item.getMortgage());
  appendElement(out, "BuildingType", toString(item.getBuildingType()));
  appendElement(out, "LandRent", item.getLandRent());
  appendElement(out, "FirstHouseRent", item.getFirstHouseRent());
  // The element names do not follow the getters: the second to fourth house rents are stored under
  // Two, Three and Four. A reader has to look for exactly these names.
  appendElement(out, "TwoHouseRent", item.getSecondHouseRent());
  appendElement(out, "ThreeHouseRent", item.getThirdHouseRent());
  appendElement(out, "FourHouseRent", item.getFourthHouseRent());
  appendElement(out, "HotelRent", item.getHotelRent());
  appendElement(out, "BuildingCost", item.getBuildingCost());
  // Written as the position in the player list plus one, so a square of the second player holds 2
  // and an unowned one holds 0.
  appendElement(out, "Owner", playerNoOf(game, item.getOwner()));
  appendFlag(out, "IsMortgaged", item.getIsMortgaged());
  out += "</BoardItem>";
}

void appendRelations(std::string& out, const BoardItem& item) {
  const auto& related = item.getRelatedItems();
  // A square without relations writes nothing, so a missing element and an empty list mean the
  // same.
  if (!related || related->empty()) return;
  std::string orders;
  for (const BoardItem* other : *related) {
    // The comma goes in front of every entry but the first, so related squares 6 and 8 give "6,8"
    // with no trailing comma.
    if (!orders.empty()) orders += ',';
    orders += std::to_string(squareOf(other));
  }
  out += "<RelatedBoardItem>";
  appendElement(out, "RelatedBoardOrder", item.getBoardOrder());
  appendElement(out, "RelatedItems", orders);
  out += "</RelatedBoardItem>";
}

void appendPlayer(std::string& out, const Player& player) {
  out += "<Player>";
  appendElement(out, "PlayerName", player.getName());
  appendElement(out, "BoardLocation", player.getBoardLocation());
  appendElement(out, "Budget", player.getBudget());
  appendElement(out, "DoubleDiceCount", player.getDoubleDiceCount());
  appendElement(out, "JailCardAmount", player.getJailCardAmount());
  appendElement(out, "RorodadCardAmount", player.getRorodadCardAmount());
  appendElement(out, "MoveWaitCount", player.getMoveWaitCount());
  appendElement(out, "PlayerNo", player.getPlayerNo());
  appendElement(out, "TypeName", toString(player.getType()));
  appendElement(out, "PlayerColor", toString(player.getColor()));
  appendFlag(out, "PlayerBankrupt", player.isBankrupt());
  appendFlag(out, "InJail", player.isInJail());
  // A walk that passed the start square still owes the salary.
  appendFlag(out, "CanTakeSalary", player.getCanTakeSalary());
  out += "</Player>";
}

void appendCard(std::string& out, const Card& card, const std::string& record) {
  // The deck name is the suffix of every element: for "Chance" they are IDChance, ValueChance,
  // TypeChance, StatusChance and UsedChance. The strings are kept in locals because appendElement
  // takes the names as plain character pointers.
  const std::string id = "ID" + record, value = "Value" + record, type = "Type" + record,
                    status = "Status" + record, used = "Used" + record;
  out += "<" + record + ">";
  appendElement(out, id.c_str(), card.getChangeNo());
  appendElement(out, value.c_str(), card.getText());
  appendElement(out, type.c_str(), card.getCardAction().getActionTypeText());
  appendElement(out, status.c_str(), card.getCardAction().getActionOperatorValueText());
  appendFlag(out, used.c_str(), card.getIsUsed());
  out += "</" + record + ">";
}

void appendKept(std::string& out, const KeptTexts& kept) {
  for (int deck = 0; deck < 2; ++deck) {
    for (int kind = 0; kind < 2; ++kind) {
      const std::string& text = kept[deck][kind];
      // An empty text marks a slot with nothing remembered, so between zero and four KeptCard
      // elements are written.
      if (text.empty()) continue;
      out += "<KeptCard>";
      appendElement(out, "KeptDeck", std::string(deck == 0 ? "Chance" : "Chest"));
      appendElement(out, "KeptKind", std::string(kind == 0 ? "Jail" : "Rorodad"));
      appendElement(out, "KeptText", text);
      out += "</KeptCard>";
    }
  }
}

// Writes an answered offer with its pointers replaced by numbers. Players count from 1 here,
// unlike the TurnTrade element of an open offer, whose seats count from 0.
void appendSwap(std::string& out, const Game& game, const Swap& swap) {
  std::string offered;
  for (const BoardItem* item : swap.getOfferItems()) {
    if (!offered.empty()) offered += ',';
    offered += std::to_string(squareOf(item));
  }
  out += "<Swap>";
  appendElement(out, "SwapItem", squareOf(swap.getSwapItem()));
  appendElement(out, "SwapItemOwner", playerNoOf(game, swap.getSwapItemOwner()));
  appendElement(out, "SwapPlayer", playerNoOf(game, swap.getSwapPlayer()));
  appendElement(out, "ItemSwapPrice", swap.getItemSwapPrice());
  appendElement(out, "ItemOfferPrice", swap.getItemOfferPrice());
  appendElement(out, "OfferItems", offered);
  appendElement(out, "SwapMoney", swap.getSwapMoney());
  appendFlag(out, "UsedRorodadCard", swap.getIsUsedRorodadCard());
  appendElement(out, "SwapResult", swap.getSwapResult());
  out += "</Swap>";
}

}  // namespace

std::string SaveWriter::write(const Game& game, const TurnState& state, const KeptTexts& kept) {
  // The board is used without a check, so a game may only be saved once it has one.
  const Board& board = *game.board;
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ZelkaroXML>";
  appendGame(out, game, state);
  // The line breaks between the groups are for human readers. They sit directly inside the root
  // element, whose own text the parser drops.
  out += '\n';
  for (const auto& item : board.getItems()) appendSquare(out, game, *item);
  out += '\n';
  for (const auto& item : board.getItems()) appendRelations(out, *item);
  out += '\n';
  // Players go out in list order, which is the order playerNoOf counts in, so the owner numbers
  // above refer to these elements by position.
  for (const auto& player : game.players) appendPlayer(out, *player);
  out += '\n';
  for (const auto& card : board.getChances()) appendCard(out, *card, "Chance");
  out += '\n';
  for (const auto& card : board.getChests()) appendCard(out, *card, "Chest");
  out += '\n';
  TurnStateXml::append(out, state);
  appendKept(out, kept);
  for (const Swap& swap : game.swaps) appendSwap(out, game, swap);
  // SaveRecord::parse trims the text before it looks for the closing '>', so the final line break
  // does no harm.
  out += "\n</ZelkaroXML>\n";
  return out;
}

}  // namespace zk
