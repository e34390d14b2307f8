/*
 * Maps each model enumeration to its names and back through one table per enumeration. A name's
 * position in its table is the enumerator's number, so nameOf indexes the table and valueOf turns
 * a found index back into a value. The public overloads only choose the table.
 */
#include "model/ModelEnums.h"

#include <array>
#include <cstddef>

namespace zk {

namespace {

// The order must match the enumeration in the header; a new enumerator needs its name at the same
// position and a larger array size. With fewer names than the size, the remaining entries would be
// null pointers, which neither helper checks for.
constexpr std::array<const char*, 10> kItemTypes = {"START", "LAND", "AVM",    "BRIDGE", "CHANCE",
                                                    "CHEST", "TAX",  "GOJAIL", "INJAIL", "PARK"};
constexpr std::array<const char*, 6> kBuildingTypes = {"NONE",        "ONEHOUSE",   "TWOHOUSES",
                                                       "THREEHOUSES", "FOURHOUSES", "HOTEL"};
constexpr std::array<const char*, 2> kPlayerTypes = {"USER", "BOT"};
constexpr std::array<const char*, 4> kColors = {"RED", "BLUE", "GREEN", "YELLOW"};
constexpr std::array<const char*, 2> kCardTypes = {"CHANCE", "CHEST"};
// MOVE comes before MONEY here, unlike in the table of card type texts in CardAction.cpp, which
// stores the enumerator beside each text and so does not depend on order.
constexpr std::array<const char*, 5> kActionTypes = {"MOVE", "MONEY", "JAIL", "TAX", "RORODAD"};
constexpr std::array<const char*, 3> kActionOperators = {"PLUS", "MINUS", "EQUAL"};
constexpr std::array<const char*, 7> kRentalTypes = {
    "ONE", "ALL", "ONEHOUSE", "TWOHOUSES", "THREEHOUSES", "FOURHOUSES", "HOTEL"};

template <typename E, std::size_t N>
std::string nameOf(const std::array<const char*, N>& names, E value) {
  // A negative value becomes a very large unsigned index, so the single upper-bound test below
  // rejects it too.
  auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : "";
}

// E appears only in the return type, so callers must name it, while N is deduced from the table.
// The same name can give different numbers: "TAX" is 6 as an ItemType and 3 as an ActionType.
template <typename E, std::size_t N>
std::optional<E> valueOf(const std::array<const char*, N>& names, const std::string& name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string toString(ItemType value) {
  return nameOf(kItemTypes, value);
}
std::string toString(BuildingType value) {
  return nameOf(kBuildingTypes, value);
}
std::string toString(PlayerType value) {
  return nameOf(kPlayerTypes, value);
}
std::string toString(Color value) {
  return nameOf(kColors, value);
}
std::string toString(CardType value) {
  return nameOf(kCardTypes, value);
}
std::string toString(ActionType value) {
  return nameOf(kActionTypes, value);
}
std::string toString(ActionOperator value) {
  return nameOf(kActionOperators, value);
}
std::string toString(RentalType value) {
  return nameOf(kRentalTypes, value);
}

std::optional<ItemType> parseItemType(const std::string& name) {
  return valueOf<ItemType>(kItemTypes, name);
}
std::optional<BuildingType> parseBuildingType(const std::string& name) {
  return valueOf<BuildingType>(kBuildingTypes, name);
}
std::optional<PlayerType> parsePlayerType(const std::string& name) {
  return valueOf<PlayerType>(kPlayerTypes, name);
}
std::optional<Color> parseColor(const std::string& name) {
  return valueOf<Color>(kColors, name);
}
std::optional<CardType> parseCardType(const std::string& name) {
  return valueOf<CardType>(kCardTypes, name);
}
std::optional<ActionType> parseActionType(const std::string& name) {
  return valueOf<ActionType>(kActionTypes, name);
}
std::optional<ActionOperator> parseActionOperator(const std::string& name) {
  return valueOf<ActionOperator>(kActionOperators, name);
}
std::optional<RentalType> parseRentalType(const std::string& name) {
  return valueOf<RentalType>(kRentalTypes, name);
}

}  // namespace zk
