#include <gtest/gtest.h>

#include "ui/UIDeeds.h"

namespace zk {
namespace {

TEST(UIDeeds, ACardNamesTheEstateShortenedOnlyWhenItMust) {
  struct Case {
    const char* name;
    const char* shown;
  };
  const Case cases[] = {
      {"Tulip Hill, Istanbul", "Tulip Hill"},
      {"Skydome Mall", "Skydome Mall"},
      {"Lamplighters' Quay, Paris", "Lamplighters'\u2026"},
      // Characters, not bytes, are counted, and a cut never splits one.
      {"Семь арок, Рим", "Семь арок"},
      {"Звездочётная площадь", "Звездочётная \u2026"},
  };
  for (const Case& c : cases) EXPECT_EQ(UIDeeds::shortName(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace zk
