/*
 * Checks the language tables against a glossary per language, looking for required words and for
 * avoided ones. The suite setup loads both files of a language once, folds texts and word forms to
 * one lower-case shape and keeps them in a shared static Data that the tests only read. Searches
 * are plain byte searches on folded UTF-8, with a look at the character before a hit where a form
 * must begin a word. A language whose files can't be used is left out of the shared maps and noted
 * in the problems text instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace zk {
namespace {

// Each language keeps one word for each of the game's things. A glossary per language
// (tests/data/glossary/<code>.json) names the forms it uses for a thing and the synonyms it
// must not use. Where the English text speaks of a thing, the text of the same key must use
// one of the language's forms; no text may use an avoided synonym.

constexpr std::array<const char*, 11> kLanguages = {"tr", "en", "fr", "de", "id", "it",
                                                    "pt", "ru", "es", "pl", "hi"};
// These names are looked up as they stand among the "terms" of each glossary file, so a new one
// here needs an entry in every language.
constexpr std::array<const char*, 13> kTerms = {
    "estate", "title deed", "mortgage", "redeem", "rent",     "auction",  "bid",
    "house",  "hotel",      "jail",     "chance", "treasure", "jail card"};

using Table = std::map<std::string, std::string>;

struct Term {
  // Both lists hold folded forms, since they are searched for in folded texts.
  std::vector<std::string> use;
  std::vector<std::string> avoid;
  // Keys that rightly leave the word out; in English, keys whose word means something else
  // ("jailer").
  std::set<std::string> except;
};

struct Glossary {
  bool wordStart = true;  // forms must begin a word (false for languages that compound)
  std::map<std::string, Term> terms;
};

// On failure this fills problem and returns a null value. On success problem is left alone, so a
// message from an earlier call survives and one check after several reads is enough.
nlohmann::json readJson(const std::string& path, std::string& problem) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = path + " is missing";
    return {};
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  try {
    return nlohmann::json::parse(buffer.str());
  } catch (const std::exception& ex) {
    problem = path + ": " + ex.what();
    return {};
  }
}

// Reads one UTF-8 character at pos, which must lie inside s, and moves pos past it. The lead byte
// tells how many bytes follow: for C3 A9, extra is 1, the lead gives 3, and 3 shifted by 6 with
// 0x29 added makes 0xE9. In a cut-off sequence the loop stops at the end of s, but pos may land
// beyond it, so callers compare with "<" and not "!=".
std::uint32_t decode(const std::string& s, std::size_t& pos) {
  const unsigned char c = static_cast<unsigned char>(s[pos]);
  const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
  std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int i = 1; i <= extra && pos + i < s.size(); ++i) {
    cp = (cp << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// The reverse of decode(): 0xE9 goes out as C3 A9.
void encode(std::uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Lower case for the scripts of the tables (Latin with its accents, Cyrillic; Devanagari
// has no case), soft hyphens dropped, so "Hypothek" and "hypothek" are one word.
std::uint32_t lower(std::uint32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
  // Must come before the even/odd rule: 0x130 is even and in range, so that rule would turn the
  // dotted capital into 0x131, the dotless i.
  if (cp == 0x130) return 'i';
  // In these blocks capital and small letter are neighbours, but which of the two is even changes:
  // 0x15A pairs with 0x15B, while 0x141 pairs with 0x142.
  const bool evenUpper = (cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
  const bool oddUpper = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
  if ((evenUpper && cp % 2 == 0) || (oddUpper && cp % 2 == 1)) return cp + 1;
  if (cp >= 0x410 && cp <= 0x42F) return cp + 32;
  // The capitals before the main Cyrillic block lie 80 from their small letters: 0x401 becomes
  // 0x451.
  if (cp >= 0x400 && cp <= 0x40F) return cp + 80;
  return cp;
}

// Texts and forms must both pass through here before they are compared; uses() itself folds
// nothing.
std::string folded(const std::string& text) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::uint32_t cp = decode(text, pos);
    if (cp != 0xAD) encode(lower(cp), out);
  }
  return out;
}

// Steps back over continuation bytes (10xxxxxx) to the lead byte, so that the whole character
// before the hit is judged and not its last byte. ASCII digits are no letters here.
bool isLetterBefore(const std::string& text, std::size_t at) {
  if (at == 0) return false;
  std::size_t start = at - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  std::size_t pos = start;
  const std::uint32_t cp = decode(text, pos);
  if (cp < 0x80) return std::isalpha(static_cast<int>(cp)) != 0;
  // Quotes, dashes and spaces beyond ASCII do not join words.
  return cp >= 0xC0 && cp != 0xD7 && cp != 0xF7 && !(cp >= 0x2000 && cp <= 0x206F);
}

// Whether the folded text carries the folded form (at the start of a word when asked).
bool uses(const std::string& text, const std::string& form, bool wordStart) {
  // A hit inside a word doesn't end the search: in "different rent" the first "rent" follows an
  // "e", the second follows a space and counts. The end of the word is not looked at, so "rents"
  // also carries "rent".
  for (std::size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + 1)) {
    if (!wordStart || !isLetterBefore(text, at)) return true;
  }
  return false;
}

bool usesAny(const std::string& text, const std::vector<std::string>& forms, bool wordStart) {
  for (const std::string& form : forms) {
    if (uses(text, form, wordStart)) return true;
  }
  return false;
}

// The text with the forms of longer terms that contain the term's own cut out: "jail card"
// speaks of the card, not of the jail.
std::string withoutLongerTerms(std::string text, const Glossary& words, const std::string& name) {
  // Throws when the glossary has no such term, so the caller looks the name up first.
  const Term& own = words.terms.at(name);
  for (const auto& [other, term] : words.terms) {
    if (other == name) continue;
    for (const std::string& longer : term.use) {
      const bool contains = std::any_of(own.use.begin(), own.use.end(), [&](const auto& form) {
        return longer.size() > form.size() && longer.find(form) != std::string::npos;
      });
      if (!contains) continue;
      // "a jail card in jail" loses "jail card" but keeps the last "jail", so it still speaks of
      // the jail. The space put in keeps the words on both sides from growing together.
      for (std::size_t at = text.find(longer); at != std::string::npos; at = text.find(longer)) {
        text.replace(at, longer.size(), " ");
      }
    }
  }
  return text;
}

// The loaded data is static and shared by the tests of the suite, so no test may change it.
class GlossaryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new Data();
    for (const char* code : kLanguages) {
      std::string problem;
      const nlohmann::json table =
          readJson(std::string(ZK_ASSET_DIR) + "/lang/" + code + ".json", problem);
      const nlohmann::json glossary =
          readJson(std::string(ZK_TEST_DATA) + "/glossary/" + code + ".json", problem);
      // Two kinds of failure meet here: a file that could not be read or parsed has set problem,
      // while one that parsed to something other than an object has not.
      if (!problem.empty() || !table.is_object() || !glossary.is_object()) {
        data_->problems +=
            std::string(" ") + code + (problem.empty() ? " is not an object" : ": " + problem);
        continue;
      }
      // Tables and glossaries gain their entry for a language together, after the check above. The
      // tests rely on this when they call tables.at() with a code taken from the glossaries.
      Table& texts = data_->tables[code];
      for (const auto& [key, text] : table.items()) {
        if (text.is_string()) texts[key] = folded(text.get<std::string>());
      }
      Glossary& words = data_->glossaries[code];
      // Without a "match" entry forms must begin a word; any value other than "word-start" lets
      // them match inside one.
      words.wordStart = glossary.value("match", "word-start") == "word-start";
      // items() only refers to its object, so the object needs a name that lives as long as the
      // loop.
      const nlohmann::json terms = glossary.value("terms", nlohmann::json::object());
      for (const auto& [name, entry] : terms.items()) {
        Term& term = words.terms[name];
        for (const auto& form : entry.value("use", nlohmann::json::array())) {
          term.use.push_back(folded(form.get<std::string>()));
        }
        for (const auto& form : entry.value("avoid", nlohmann::json::array())) {
          term.avoid.push_back(folded(form.get<std::string>()));
        }
        // Keys are compared exactly, so unlike the forms they are not folded.
        for (const auto& key : entry.value("except", nlohmann::json::array())) {
          term.except.insert(key.get<std::string>());
        }
      }
    }
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }

  struct Data {
    std::map<std::string, Table> tables;
    std::map<std::string, Glossary> glossaries;
    std::string problems;
  };
  static Data* data_;
};

GlossaryTest::Data* GlossaryTest::data_ = nullptr;

TEST_F(GlossaryTest, EveryLanguageNamesEveryTerm) {
  // Languages left out by the setup are missing from the loops of these tests, so this line is
  // what makes their absence fail.
  EXPECT_TRUE(data_->problems.empty()) << data_->problems;
  for (const auto& [code, glossary] : data_->glossaries) {
    for (const char* name : kTerms) {
      const auto term = glossary.terms.find(name);
      EXPECT_TRUE(term != glossary.terms.end() && !term->second.use.empty())
          << code << " names no word for \"" << name << "\"";
    }
  }
}

TEST_F(GlossaryTest, ATextSpeakingOfATermUsesItsOneWord) {
  ASSERT_TRUE(data_->tables.count("en")) << data_->problems;
  const Table& english = data_->tables.at("en");
  const Glossary& englishWords = data_->glossaries.at("en");
  for (const auto& [code, glossary] : data_->glossaries) {
    const Table& table = data_->tables.at(code);
    for (const char* name : kTerms) {
      const auto term = glossary.terms.find(name);
      const auto englishTerm = englishWords.terms.find(name);
      // A missing term is reported by EveryLanguageNamesEveryTerm.
      if (term == glossary.terms.end() || englishTerm == englishWords.terms.end()) continue;
      for (const auto& [key, whole] : english) {
        // Only the English side is cut. It decides whether the key speaks of the term at all; the
        // translation is then searched whole.
        const std::string text = withoutLongerTerms(whole, englishWords, name);
        if (!usesAny(text, englishTerm->second.use, englishWords.wordStart)) continue;
        // An exception in either list is enough: the English one frees the key for every language,
        // the other for its own language only.
        if (term->second.except.count(key) || englishTerm->second.except.count(key)) continue;
        const auto own = table.find(key);
        if (own == table.end()) continue;  // the tables test reports a missing key
        EXPECT_TRUE(usesAny(own->second, term->second.use, glossary.wordStart))
            << code << ": \"" << key << "\" speaks of " << name
            << " without the glossary's word: " << own->second;
      }
    }
  }
}

// Exceptions play no part here, and longer terms are not cut out first.
TEST_F(GlossaryTest, NoTextUsesAnAvoidedSynonym) {
  for (const auto& [code, glossary] : data_->glossaries) {
    for (const auto& [name, term] : glossary.terms) {
      for (const auto& [key, text] : data_->tables.at(code)) {
        for (const std::string& form : term.avoid) {
          EXPECT_FALSE(uses(text, form, glossary.wordStart))
              << code << ": \"" << key << "\" calls " << name << " \"" << form << "\": " << text;
        }
      }
    }
  }
}

// Texts that tell the player which button to choose quote that button's label.
TEST_F(GlossaryTest, TextsNamingAButtonQuoteItsLabel) {
  // Pairs of the key of a text and the key of the button it must quote.
  const std::pair<const char*, const char*> quotes[] = {
      {"rule_fifteen", "deed_trade"},
      {"rule_six", "build_home"},
      {"not_enough_budget", "buy_land"},
      {"sixth_part", "main_load"},
  };
  for (const auto& [code, table] : data_->tables) {
    for (const auto& [text, button] : quotes) {
      const auto said = table.find(text);
      const auto label = table.find(button);
      ASSERT_TRUE(said != table.end() && label != table.end()) << code << ": " << text;
      // Both sides are folded, so the label may differ in case from the quote.
      EXPECT_NE(said->second.find(label->second), std::string::npos)
          << code << ": \"" << text << "\" does not quote the button \"" << label->second
          << "\": " << said->second;
    }
  }
}

TEST(GlossaryFoldTest, FoldsCaseOfEveryScriptAndDropsSoftHyphens) {
  EXPECT_EQ(folded("HYPOTHEK"), "hypothek");
  EXPECT_EQ(folded("TÍTULO DE PROPIEDAD"), "título de propiedad");
  EXPECT_EQ(folded("ŁÓDŹ ŻUK Ś"), "łódź żuk ś");
  EXPECT_EQ(folded("КАРТОЧКА Ёж"), "карточка ёж");
  EXPECT_EQ(folded("İPOTEK"), "ipotek");
  // The escape takes exactly four hex digits, so the "b" that follows stays a letter of the word.
  EXPECT_EQ(folded("Sieben\u00ADbogen"), "siebenbogen");
  EXPECT_TRUE(uses("the rent is due", "rent", true));
  EXPECT_FALSE(uses("a different one", "rent", true));
  EXPECT_TRUE(uses("grundmiete", "miete", false));
  // The opening quote is 0xAB, below the 0xC0 where letters beyond ASCII are taken to begin, so
  // the word counts as starting after it.
  EXPECT_TRUE(uses("«chance»", "chance", true));
}

}  // namespace
}  // namespace zk
