#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zk {

class Localization;

// The rules assembled from their text keys and cut into pages that fit one screen: the
// general information first, then the rules of play, each page under its part's heading. A
// heading stays on the page of the text it introduces, and no text is ever split.
struct RulesPages {
  struct Page {
    std::string title;
    std::string body;
  };
  // About what one screen holds at the smallest text size, in characters.
  static constexpr std::size_t kPageCharacters = 1000;

  static std::vector<Page> assemble(const Localization& texts,
                                    std::size_t budget = kPageCharacters);
  // Characters, not bytes: a Devanagari or Cyrillic letter counts once.
  static std::size_t characters(const std::string& text);
};

}  // namespace zk
