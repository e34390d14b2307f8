/*
 * Checks that the language tables are complete and agree with each other, with the interface's key
 * list and with the board files. The suite setup reads each table once through readTable() into a
 * shared static map, and a table that fails is left out and named in problems_. Tests on
 * placeholders take the English text as their measure. For the boards, readBoardTexts() collects
 * square names and card keys from the XML files, and the last two tests look these up in every
 * loaded table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/Files.h"
#include "host/Localization.h"
#include "ui/TextKeys.h"

namespace zk {
namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::string>;

// The number of entries is also the number of tables the first test expects to have loaded.
constexpr std::array<const char*, 11> kLanguages = {"tr", "en", "fr", "de", "id", "it",
                                                    "pt", "ru", "es", "pl", "hi"};

// Reads a table as the strictest reader would: one object of texts, no key twice (a repeated
// key silently drops one of the texts in ordinary readers).
bool readTable(const std::string& code, Table& table, std::string& why) {
  std::ifstream in(std::string(ZK_ASSET_DIR) + "/lang/" + code + ".json", std::ios::binary);
  if (!in) {
    why = "missing";
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::set<std::string> seen;
  std::string repeated;
  // The parser calls this as it reads. Depth 1 is the outermost object, so equal keys in different
  // nested objects would not count as repeats. Returning true keeps the value; the repeat is only
  // noted and judged after parsing, because the finished object no longer shows it.
  const auto noteKeys = [&](int depth, nlohmann::json::parse_event_t event,
                            nlohmann::json& parsed) {
    if (depth == 1 && event == nlohmann::json::parse_event_t::key &&
        !seen.insert(parsed.get<std::string>()).second) {
      repeated = parsed.get<std::string>();
    }
    return true;
  };
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(buffer.str(), noteKeys);
  } catch (const std::exception& ex) {
    why = ex.what();
    return false;
  }
  if (!repeated.empty()) {
    why = "key \"" + repeated + "\" appears twice";
    return false;
  }
  if (!json.is_object()) {
    why = "not an object";
    return false;
  }
  // A text of the wrong kind further down stops the loop with the table half filled, so the table
  // is of use only when the result is true.
  table.clear();
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) {
      why = "the value of \"" + key + "\" is not a text";
      return false;
    }
    table.emplace(key, value.get<std::string>());
  }
  return true;
}

// The tables are read once for the whole suite and handed to the tests as const.
class LanguageTablesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables_ = new std::map<std::string, Table>();
    for (const char* code : kLanguages) {
      Table table;
      std::string why;
      if (readTable(code, table, why)) {
        (*tables_)[code] = std::move(table);
      } else {
        // Failures are gathered rather than asserted, so one bad file doesn't hide the others.
        problems_ += std::string(" ") + code + ": " + why + ";";
      }
    }
  }
  static void TearDownTestSuite() {
    delete tables_;
    tables_ = nullptr;
  }
  static const std::map<std::string, Table>& tables() { return *tables_; }
  // Null when the English table could not be loaded; tests assert on it first, so they fail with
  // problems_ as the message.
  static const Table* english() {
    const auto it = tables_->find("en");
    return it == tables_->end() ? nullptr : &it->second;
  }

  static std::map<std::string, Table>* tables_;
  static std::string problems_;
};

std::map<std::string, Table>* LanguageTablesTest::tables_ = nullptr;
std::string LanguageTablesTest::problems_;

// The placeholders a text carries, each counted once (a name may be used twice).
std::set<std::string> placeholders(const std::string& text) {
  // Exactly one digit is allowed, so "%10$s" is not taken as a placeholder.
  static const std::regex kPlaceholder("%[0-9]\\$s");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder);
       it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

// A placeholder typed wrongly ("%1s", "%1$ s", "$1%s") would be shown as it stands instead of
// being replaced. Texts use no "$" of their own (amounts are plain digits), and a "%" before
// a number is ordinary text ("%10" in Turkish), so every "$" must sit in a whole placeholder.
bool hasBrokenPlaceholder(const std::string& text) {
  static const std::regex kWhole("%[0-9]\\$s");
  static const std::regex kMissingDollar("%[0-9]s");
  const auto wholes =
      std::distance(std::sregex_iterator(text.begin(), text.end(), kWhole), std::sregex_iterator());
  // Comparing counts finds a stray "$" even beside a good placeholder: "%1$s $2" has two signs but
  // one whole. "%1s" has no "$" to count and needs its own pattern.
  return std::count(text.begin(), text.end(), '$') != wholes ||
         std::regex_search(text, kMissingDollar);
}

TEST_F(LanguageTablesTest, EveryLanguageHasAReadableFlatTable) {
  EXPECT_EQ(tables().size(), kLanguages.size()) << "unusable tables:" << problems_;
  // The game's own reader must accept each table too.
  const Files files(::testing::TempDir(), ZK_ASSET_DIR);
  for (const auto& [code, table] : tables()) {
    Localization localization(files);
    EXPECT_TRUE(localization.setLanguage(code)) << code;
  }
}

TEST_F(LanguageTablesTest, NoTextIsEmpty) {
  for (const auto& [code, table] : tables()) {
    for (const auto& [key, text] : table) {
      // True for an empty text as well, since all_of holds when there is nothing to test. The cast
      // matters because UTF-8 bytes may be negative as char, which isspace does not accept.
      const bool blank = std::all_of(text.begin(), text.end(), [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) != 0;
      });
      EXPECT_FALSE(blank) << code << ": \"" << key << "\" has no text";
    }
  }
}

TEST_F(LanguageTablesTest, AllTablesHaveTheSameKeys) {
  // The union of all keys is the measure, not one language's table, so a key present in a single
  // table is reported for each of the others.
  std::set<std::string> all;
  for (const auto& [code, table] : tables()) {
    for (const auto& entry : table) all.insert(entry.first);
  }
  for (const auto& [code, table] : tables()) {
    for (const std::string& key : all) {
      EXPECT_TRUE(table.count(key)) << code << " lacks \"" << key << "\"";
    }
  }
}

TEST_F(LanguageTablesTest, EveryInterfaceKeyHasAText) {
  // Without any table the loop below would pass without having checked anything.
  ASSERT_FALSE(tables().empty()) << problems_;
  for (const auto& [code, table] : tables()) {
    for (std::string_view key : kTextKeys) {
      // The map is keyed by std::string with the plain ordering, which can't look up a string_view
      // directly.
      EXPECT_TRUE(table.count(std::string(key))) << code << " lacks \"" << key << "\"";
    }
  }
}

TEST_F(LanguageTablesTest, ComposedTextsCarryTheirPlaceholders) {
  const Table* en = english();
  ASSERT_NE(en, nullptr) << problems_;
  const std::vector<std::pair<std::string, std::set<std::string>>> composed = {
      {"was_bankrupt_other", {"%1$s"}},
      {"was_bankrupt_win_player", {"%1$s"}},
      {"was_bankrupt_other_win_player", {"%1$s", "%2$s", "%3$s"}},
      {"prefs_moved_aside", {"%1$s"}},
      {"prefs_not_saved", {"%1$s"}},
  };
  // Only the English texts are held against this list; PlaceholdersMatchTheEnglishText carries the
  // demand over to the other languages.
  for (const auto& [key, expected] : composed) {
    ASSERT_TRUE(en->count(key)) << key;
    EXPECT_EQ(placeholders(en->at(key)), expected) << key;
  }
}

TEST_F(LanguageTablesTest, PlaceholdersMatchTheEnglishText) {
  const Table* en = english();
  ASSERT_NE(en, nullptr) << problems_;
  for (const auto& [code, table] : tables()) {
    for (const auto& [key, text] : table) {
      EXPECT_FALSE(hasBrokenPlaceholder(text)) << code << ": \"" << key << "\": " << text;
      const auto english = en->find(key);
      if (english == en->end()) continue;  // reported by AllTablesHaveTheSameKeys
      // Sets are compared, so a translation may reorder or repeat placeholders but not drop or add
      // one.
      EXPECT_EQ(placeholders(text), placeholders(english->second))
          << code << ": \"" << key << "\": " << text;
    }
  }
}

TEST_F(LanguageTablesTest, TextsFollowedByANumberEndInASeparator) {
  // "jail_remaining" is followed directly by the count of throws left.
  for (const auto& [code, table] : tables()) {
    const auto it = table.find("jail_remaining");
    // Missing and empty texts are reported by other tests.
    if (it == table.end() || it->second.empty()) continue;
    const unsigned char last = static_cast<unsigned char>(it->second.back());
    // "left: " passes and "left" fails. A last byte of 0x80 or more belongs to a character beyond
    // ASCII and is refused too, whatever that character is.
    EXPECT_TRUE(last < 0x80 && std::isalnum(last) == 0)
        << code << ": \"jail_remaining\" runs into the number: " << it->second;
  }
}

// --- Keys of the board definition files -------------------------------------------------

struct CardKey {
  std::string file;
  std::string key;
  int square = -1;  // the square whose name fills "%1$s"; -1 when the card names none
};

// The text key of a card and the square it names, cut as the game cuts it.
CardKey cardKey(const std::string& file, const std::string& text) {
  // Uncut, the whole text is the key and no square is named.
  CardKey card{file, text};
  const std::size_t percent = text.find('%');
  const bool cut =
      percent != std::string::npos && percent > 0 &&
      (text.find("chance_") != std::string::npos || text.find("chest_") != std::string::npos);
  if (!cut) return card;
  card.key = text.substr(0, percent);
  const std::size_t hash = text.find('#');
  if (hash != std::string::npos) {
    std::size_t end = hash + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) ++end;
    // For "chance_go%#12" the key is "chance_go", the hash is at 10 and end stops at 13, so the
    // two characters from 11 give square 12. A hash with no digit after it means square 0, which
    // keeps stoi from being given an empty string.
    card.square = end > hash + 1 ? std::stoi(text.substr(hash + 1, end - hash - 1)) : 0;
  }
  return card;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  // Past this point there is a character to keep, so the search from the end can't fail.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

struct BoardTexts {
  // The position in the list is the number a card uses for the square, as CardKey::square.
  std::map<std::string, std::vector<std::string>> squareNames;  // square file -> names by order
  std::vector<CardKey> cards;
  std::string problems;
};

BoardTexts readBoardTexts() {
  BoardTexts texts;
  const fs::path folder = fs::path(ZK_ASSET_DIR) / "BoardXML";
  std::error_code error;
  // With the error code, a folder that can't be opened gives an empty loop instead of an
  // exception; the message is added after the loop.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".xml") continue;
    const std::string name = entry.path().stem().string();
    pugi::xml_document document;
    if (!document.load_file(entry.path().c_str())) {
      texts.problems += " " + name + " is not valid XML;";
      continue;
    }
    for (const pugi::xpath_node& node : document.select_nodes("//BoardItem/Name")) {
      // An empty name still takes its place, otherwise the numbers of the squares after it would
      // shift. A file without square names gets no entry at all.
      texts.squareNames[name].push_back(trimmed(node.node().child_value()));
    }
    // Every file is searched for both kinds of card, whatever its name; the name matters later, in
    // squareFileOf().
    for (const char* value : {"//ValueChance", "//ValueChest"}) {
      for (const pugi::xpath_node& node : document.select_nodes(value)) {
        texts.cards.push_back(cardKey(name, trimmed(node.node().child_value())));
      }
    }
  }
  if (error) texts.problems += " " + folder.string() + ": " + error.message() + ";";
  return texts;
}

// "ChanceCards" and "ChestCards" belong to the world board, "ChanceCardsVasteria" to
// "BoardItemVasteria", and so on.
std::string squareFileOf(const std::string& cardFile) {
  for (const std::string prefix : {"ChanceCards", "ChestCards"}) {
    // Searching backwards from position 0 can only match at the start, so this asks whether the
    // name begins with the prefix.
    if (cardFile.rfind(prefix, 0) == 0) {
      const std::string edition = cardFile.substr(prefix.size());
      return "BoardItem" + (edition.empty() ? std::string("World") : edition);
    }
  }
  // No square file has this name, so the card test fails there with the file's name.
  return "";
}

TEST_F(LanguageTablesTest, EverySquareNameKeyHasAText) {
  const BoardTexts board = readBoardTexts();
  EXPECT_TRUE(board.problems.empty()) << board.problems;
  ASSERT_FALSE(board.squareNames.empty()) << "no square file under BoardXML";
  for (const auto& [file, names] : board.squareNames) {
    for (const std::string& name : names) {
      // Names without "board_" are not treated as keys, so no table has to hold them.
      if (name.find("board_") == std::string::npos) continue;
      for (const auto& [code, table] : tables()) {
        EXPECT_TRUE(table.count(name))
            << code << " lacks square name \"" << name << "\" of " << file;
      }
    }
  }
}

TEST_F(LanguageTablesTest, EveryCardKeyAndTheSquareItNamesHaveTexts) {
  const BoardTexts board = readBoardTexts();
  EXPECT_TRUE(board.problems.empty()) << board.problems;
  for (const CardKey& card : board.cards) {
    std::string squareName;
    if (card.square >= 0) {
      const auto names = board.squareNames.find(squareFileOf(card.file));
      // This and the next check stop the test, because the lines after them use the iterator and
      // the index.
      ASSERT_NE(names, board.squareNames.end()) << card.file << " has no square file";
      ASSERT_LT(static_cast<std::size_t>(card.square), names->second.size())
          << card.file << ": \"" << card.key << "\" names square " << card.square;
      squareName = names->second[static_cast<std::size_t>(card.square)];
    }
    for (const auto& [code, table] : tables()) {
      const auto text = table.find(card.key);
      EXPECT_NE(text, table.end()) << code << " lacks card \"" << card.key << "\" of " << card.file;
      if (card.square < 0) continue;
      // The check above reports a missing text but lets the loop go on, so the text has to be
      // tested again before use.
      if (text != table.end()) {
        EXPECT_TRUE(placeholders(text->second).count("%1$s"))
            << code << ": card \"" << card.key << "\" does not show the square it names";
      }
      // The name that fills the card's placeholder is itself a key when it contains "board_", and
      // then needs a text in the same language.
      if (squareName.find("board_") != std::string::npos) {
        EXPECT_TRUE(table.count(squareName))
            << code << " lacks \"" << squareName << "\", named by card \"" << card.key << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace zk
