/*
 * Pins down how the small model records turn text into values and back, together with the list and
 * number helpers beside them. Each test builds its own literal inputs, so no state or order of
 * calls links them. The table-driven tests print the input text on failure, which tells the
 * failing row apart. Refused input is covered as closely as accepted input: a bad operator text
 * must leave the card action as it was, while the lenient integer reader answers 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/CardAction.h"
#include "model/ExtensionMethods.h"
#include "model/ModelEnums.h"
#include "model/RGBCode.h"
#include "model/TuvrikUtils.h"

namespace zk {
namespace {

TEST(RecordsTest, EnumNamesRoundTrip) {
  // The loop bounds are the numbers of PARK (9) and RentalType::HOTEL (6), pinned at the end of
  // this test. A kind added after them is covered only if the bound here is raised too.
  for (int i = 0; i <= 9; ++i) {
    auto type = static_cast<ItemType>(i);
    EXPECT_EQ(parseItemType(toString(type)), type);
  }
  for (int i = 0; i <= 6; ++i) {
    auto type = static_cast<RentalType>(i);
    EXPECT_EQ(parseRentalType(toString(type)), type);
  }
  EXPECT_EQ(toString(ItemType::GOJAIL), "GOJAIL");
  EXPECT_EQ(toString(BuildingType::TWOHOUSES), "TWOHOUSES");
  EXPECT_EQ(toString(Color::YELLOW), "YELLOW");
  EXPECT_EQ(parseBuildingType("HOTEL"), BuildingType::HOTEL);
  EXPECT_EQ(parsePlayerType("BOT"), PlayerType::BOT);
  EXPECT_EQ(parseColor("GREEN"), Color::GREEN);
  EXPECT_EQ(parseCardType("CHEST"), CardType::CHEST);
  EXPECT_EQ(parseActionType("RORODAD"), ActionType::RORODAD);
  EXPECT_EQ(parseActionOperator("EQUAL"), ActionOperator::EQUAL);
  // Parsing is exact: lower case and a leading space are both refused. In the other direction, a
  // number outside the enum gives an empty string.
  EXPECT_FALSE(parseItemType("land"));
  EXPECT_FALSE(parseColor(" RED"));
  EXPECT_EQ(toString(static_cast<ItemType>(42)), "");
  EXPECT_EQ(static_cast<int>(ItemType::PARK), 9);
  EXPECT_EQ(static_cast<int>(RentalType::HOTEL), 6);
}

TEST(RecordsTest, CardActionTypeText) {
  CardAction a;
  EXPECT_EQ(a.getCardActionType(), ActionType::MOVE);
  EXPECT_EQ(a.getCardActionOperator(), ActionOperator::PLUS);
  struct Case {
    const char* text;
    ActionType type;
  };
  const Case cases[] = {{"Money", ActionType::MONEY},     {"money", ActionType::MONEY},
                        {"Jail", ActionType::JAIL},       {"JAIL", ActionType::JAIL},
                        {"Rorodad", ActionType::RORODAD}, {"Tax", ActionType::TAX},
                        {"Move", ActionType::MOVE}};
  for (const Case& c : cases) {
    a.setActionType(c.text);
    EXPECT_EQ(a.getCardActionType(), c.type) << c.text;
  }
}

TEST(RecordsTest, CardActionOperatorAndValueText) {
  struct Case {
    const char* text;
    bool ok;
    ActionOperator op;
    int value;
  };
  // The first character gives the operator and the rest the number, so "-3" is MINUS with 3, not a
  // negative value. Another first character, like the x in "x500", reads as EQUAL, and spaces
  // around the digits are ignored. Missing digits, trailing letters or a number too large for an
  // int are refused, and the starting EQUAL 7 must survive.
  const Case cases[] = {
      {"+20000", true, ActionOperator::PLUS, 20000},
      {"=10", true, ActionOperator::EQUAL, 10},
      {"-3", true, ActionOperator::MINUS, 3},
      {"x500", true, ActionOperator::EQUAL, 500},
      {"+ 500 ", true, ActionOperator::PLUS, 500},
      {"", false, ActionOperator::EQUAL, 7},
      {"+", false, ActionOperator::EQUAL, 7},
      {"-12x", false, ActionOperator::EQUAL, 7},
      {"=99999999999", false, ActionOperator::EQUAL, 7},
  };
  for (const Case& c : cases) {
    CardAction a(ActionType::MONEY, ActionOperator::EQUAL, 7);
    EXPECT_EQ(a.setActionOperatorValue(c.text), c.ok) << c.text;
    EXPECT_EQ(a.getCardActionOperator(), c.op) << c.text;
    EXPECT_EQ(a.getCardActionValue(), c.value) << c.text;
  }
}

TEST(RecordsTest, CardActionTextFormsRoundTrip) {
  CardAction a(ActionType::RORODAD, ActionOperator::MINUS, 250);
  EXPECT_EQ(a.getActionTypeText(), "Rorodad");
  EXPECT_EQ(a.getActionOperatorValueText(), "-250");
  // This action starts as MOVE with PLUS, so the values checked at the end can only have come
  // through the two texts.
  CardAction b;
  EXPECT_TRUE(b.setActionType(a.getActionTypeText()));
  EXPECT_TRUE(b.setActionOperatorValue(a.getActionOperatorValueText()));
  EXPECT_EQ(b.getCardActionType(), ActionType::RORODAD);
  EXPECT_EQ(b.getCardActionOperator(), ActionOperator::MINUS);
  EXPECT_EQ(b.getCardActionValue(), 250);
}

TEST(RecordsTest, ColourTextIsDividedBy256) {
  std::optional<RGBCode> c = RGBCode::fromText("255,0,128");
  ASSERT_TRUE(c);
  // 255 / 256 is 0.99609375 and 128 / 256 is 0.5; a float holds both exactly, so plain equality is
  // enough.
  EXPECT_EQ(c->RCode, 0.99609375f);
  EXPECT_EQ(c->GCode, 0.0f);
  EXPECT_EQ(c->BCode, 0.5f);
  EXPECT_TRUE(c->equals(RGBCode(0.99609375f, 0, 0.5f)));
  EXPECT_FALSE(c->equals(RGBCode(0.99609375f, 0, 0.5001f)));
  // Spaces, fractions and a fourth part are accepted. Fewer than three parts, an empty part,
  // letters, or a number beyond the range of a float such as 1e300 are refused.
  EXPECT_TRUE(RGBCode::fromText(" 64 , 32.5 ,0 ,9"));
  EXPECT_FALSE(RGBCode::fromText("255,0"));
  EXPECT_FALSE(RGBCode::fromText("255,,0"));
  EXPECT_FALSE(RGBCode::fromText("a,b,c"));
  EXPECT_FALSE(RGBCode::fromText("1e300,0,0"));
}

TEST(RecordsTest, ToIntReadsLeniently) {
  const Culture en("en-US");
  const Culture tr("tr-TR");
  const Culture de("de-DE");
  struct Case {
    const char* text;
    const Culture* culture;
    int value;
  };
  // Fractions are cut toward zero, so "-3.9" gives -3, not -4. Of these three cultures only tr-TR
  // takes the comma as the decimal mark; under the other two "12,7" is unreadable and gives 0, as
  // do letters, blanks and numbers too large for an int.
  const Case cases[] = {
      {"", &en, 0},        {"   ", &en, 0},         {"42", &en, 42},
      {" -17 ", &en, -17}, {"true", &en, 1},        {" FaLsE ", &en, 0},
      {"TRUE", &tr, 1},    {"12.7", &en, 12},       {"-3.9", &en, -3},
      {"12,7", &en, 0},    {"12,7", &tr, 12},       {"12.7", &tr, 0},
      {"12,7", &de, 0},    {"12.7", &de, 12},       {"abc", &en, 0},
      {"1x", &en, 0},      {"99999999999", &en, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtensionMethods::ToInt(c.text, *c.culture), c.value)
        << c.text << " " << c.culture->name();
  }
  EXPECT_EQ(ExtensionMethods::ToInt(static_cast<const char*>(nullptr), en), 0);
  EXPECT_EQ(ExtensionMethods::ToInt(std::string("7.5"), en), 7);
  EXPECT_EQ(ExtensionMethods::ToInt(ItemType::TAX), 6);
  EXPECT_EQ(ExtensionMethods::ToInt(BuildingType::HOTEL), 5);
}

TEST(RecordsTest, SortByValueIsStable) {
  // Equal values keep their insertion order: e at 0.5, then b and d at 1, then a and c at 2, which
  // spells "ebdac".
  OrderedValueMap map = {{"a", 2}, {"b", 1}, {"c", 2}, {"d", 1}, {"e", 0.5}};
  OrderedValueMap sorted = TuvrikUtils::sortByValue(map);
  std::string order;
  for (const auto& [key, value] : sorted) order += key;
  EXPECT_EQ(order, "ebdac");
  EXPECT_EQ(map.front().first, "a") << "the argument is left as it was";
  // NaN compares false with every number, so a bare less-than would give no usable order; it is
  // expected after all the numbers.
  OrderedValueMap withNan = {{"n", std::nan("")}, {"x", 3}, {"y", -1}};
  order.clear();
  for (const auto& [key, value] : TuvrikUtils::sortByValue(withNan)) order += key;
  EXPECT_EQ(order, "yxn");
}

TEST(RecordsTest, RotateAndCount) {
  const std::vector<int> list = {1, 2, 3, 4};
  EXPECT_EQ(TuvrikUtils::Rotate(list, 1), (std::vector<int>{2, 3, 4, 1}));
  EXPECT_EQ(TuvrikUtils::Rotate(list, 3), (std::vector<int>{4, 1, 2, 3}));
  EXPECT_EQ(TuvrikUtils::Rotate(list, 0), list);
  EXPECT_EQ(TuvrikUtils::Rotate(list, 4), list);
  // A count past the end is not wrapped: 5 modulo 4 would be 1 and give 2, 3, 4, 1, but the list
  // must come back unchanged, as it does for a negative count.
  EXPECT_EQ(TuvrikUtils::Rotate(list, 5), list);
  EXPECT_EQ(TuvrikUtils::Rotate(list, -1), list);
  EXPECT_EQ(TuvrikUtils::Rotate(std::vector<int>{}, 0), std::vector<int>{});
  EXPECT_EQ(TuvrikUtils::CountOccurenceOfValue({6, 8, 6, 6, 2}, 6), 3);
  EXPECT_EQ(TuvrikUtils::CountOccurenceOfValue({}, 6), 0);
}

TEST(RecordsTest, IsNumeric) {
  EXPECT_TRUE(TuvrikUtils::IsNumeric(std::string("3.5")));
  EXPECT_TRUE(TuvrikUtils::IsNumeric(std::string(" -7 ")));
  EXPECT_FALSE(TuvrikUtils::IsNumeric(std::string("3,5")));
  EXPECT_FALSE(TuvrikUtils::IsNumeric(std::string("")));
  EXPECT_FALSE(TuvrikUtils::IsNumeric(std::string("seven")));
  EXPECT_TRUE(TuvrikUtils::IsNumeric(5));
  EXPECT_TRUE(TuvrikUtils::IsNumeric(2.5));
  EXPECT_TRUE(TuvrikUtils::IsNumeric(true));
}

}  // namespace
}  // namespace zk
