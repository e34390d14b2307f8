/*
 * Turns a fixed list of text keys into pages of localized text. Keys become units, and units are
 * added to a page until the next one would exceed the budget. Each part starts a page of its own,
 * and every key is passed as its own fallback text.
 */
#include "ui/RulesPages.h"

#include <string_view>

#include "host/Localization.h"

namespace zk {

namespace {

struct Part {
  const char* title;
  std::vector<const char*> keys;
};

// The headings among the keys of the rules of play; each introduces the texts after it.
bool isHeading(std::string_view key) {
  // The size test keeps the suffix from starting before the key does. In the list below,
  // offer_swap is the one heading without that suffix.
  return key == "offer_swap" || (key.size() > 7 && key.substr(key.size() - 7) == "_estate");
}

// The order here is the order on the pages. A heading must stand directly before its text, because
// assemble pairs them by position; later texts such as rule_thirteen_one become units of their
// own.
const std::vector<Part>& parts() {
  static const std::vector<Part> list = {
      {"general_info",
       {"first_part", "second_part", "second_part_one", "second_part_two", "second_part_three",
        "second_part_four", "second_part_five", "second_part_six", "second_part_seven",
        "third_part", "fourth_part", "fifth_part", "sixth_part"}},
      {"game_rules",
       {"buy_estate",
        "rule_one",
        "auction_estate",
        "rule_two",
        "offer_swap",
        "rule_fifteen",
        "pay_rent_estate",
        "rule_three",
        "bridge_estate",
        "rule_four",
        "avm_estate",
        "rule_five",
        "build_home_and_otel_estate",
        "rule_six",
        "sell_home_and_hotel_estate",
        "rule_eight",
        "mortgage_estate",
        "rule_nine",
        "remove_mortagage_estate",
        "rule_ten",
        "bankrupt_estate",
        "rule_eleven",
        "money_estate",
        "rule_seven",
        "chance_estate",
        "rule_twelve",
        "jail_estate",
        "rule_thirteen",
        "rule_thirteen_one",
        "rule_thirteen_two",
        "rule_thirteen_three",
        "outjail_estate",
        "rule_fourteen",
        "rule_fourteen_one",
        "rule_fourteen_two",
        "rule_fourteen_three",
        "rule_fourteen_four"}},
  };
  return list;
}

}  // namespace

std::size_t RulesPages::characters(const std::string& text) {
  std::size_t count = 0;
  // In UTF-8 the bytes after a character's first have 10 as their top bits, so they are skipped: a
  // letter stored as D0 96 counts once.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

std::vector<RulesPages::Page> RulesPages::assemble(const Localization& texts, std::size_t budget) {
  std::vector<Page> pages;
  for (const Part& part : parts()) {
    const std::string title = texts.textOr(part.title, part.title);
    // Units that stay together: a heading with the text after it, or one text alone.
    std::vector<std::string> units;
    for (std::size_t i = 0; i < part.keys.size(); ++i) {
      std::string unit = texts.textOr(part.keys[i], part.keys[i]);
      // A heading that ended the list would have no partner and would stand alone as a unit.
      if (isHeading(part.keys[i]) && i + 1 < part.keys.size()) {
        unit += "\n" + texts.textOr(part.keys[i + 1], part.keys[i + 1]);
        ++i;
      }
      units.push_back(std::move(unit));
    }
    Page page{title, ""};
    for (const std::string& unit : units) {
      std::string longer = page.body.empty() ? unit : page.body + "\n" + unit;
      // With a budget of 1000 and a body of 700, a unit of 299 still fits, as the line break makes
      // it exactly 1000; one of 300 opens a new page. An empty page takes a unit of any length, so
      // an overlong text is kept whole.
      if (!page.body.empty() && characters(longer) > budget) {
        pages.push_back(page);
        longer = unit;
      }
      page.body = std::move(longer);
    }
    // The loop stores a page only when the next unit overflows it, so the last one is stored here.
    if (!page.body.empty()) pages.push_back(page);
  }
  return pages;
}

}  // namespace zk
