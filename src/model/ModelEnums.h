#pragma once
#include <optional>
#include <string>

namespace zk {

// The kinds of square; the numbers are part of the saved game and the definition files.
enum class ItemType { START = 0, LAND, AVM, BRIDGE, CHANCE, CHEST, TAX, GOJAIL, INJAIL, PARK };

// Building level of a LAND square; the number is also the building count (a hotel counts 5).
enum class BuildingType { NONE = 0, ONEHOUSE, TWOHOUSES, THREEHOUSES, FOURHOUSES, HOTEL };

enum class PlayerType { USER = 0, BOT };

// The names double as pawn sprite names.
enum class Color { RED = 0, BLUE, GREEN, YELLOW };

enum class CardType { CHANCE = 0, CHEST };

enum class ActionType { MOVE = 0, MONEY, JAIL, TAX, RORODAD };

enum class ActionOperator { PLUS = 0, MINUS, EQUAL };

// Rental levels of a group; the building levels sit two above BuildingType.
enum class RentalType { ONE = 0, ALL, ONEHOUSE, TWOHOUSES, THREEHOUSES, FOURHOUSES, HOTEL };

// Upper-case names as written in the definition files and the saved game ("" for a value
// outside the enumeration). The parsers match the exact letters and case.
std::string toString(ItemType value);
std::string toString(BuildingType value);
std::string toString(PlayerType value);
std::string toString(Color value);
std::string toString(CardType value);
std::string toString(ActionType value);
std::string toString(ActionOperator value);
std::string toString(RentalType value);

std::optional<ItemType> parseItemType(const std::string& name);
std::optional<BuildingType> parseBuildingType(const std::string& name);
std::optional<PlayerType> parsePlayerType(const std::string& name);
std::optional<Color> parseColor(const std::string& name);
std::optional<CardType> parseCardType(const std::string& name);
std::optional<ActionType> parseActionType(const std::string& name);
std::optional<ActionOperator> parseActionOperator(const std::string& name);
std::optional<RentalType> parseRentalType(const std::string& name);

}  // namespace zk
