/*
 * Checks the rules in two ways: as pages built straight from the localized texts, and as a scene
 * reached from the menu. The page tests call RulesPages::assemble for a language and look at the
 * titles, sizes and order of what comes back. The scene test clicks through to the last page and
 * back to the first, then leaves by the button and by Escape.
 */
#include <gtest/gtest.h>

#include "../host/TestSupport.h"
#include "host/Host.h"
#include "start/GamePrefs.h"
#include "ui/MenuScene.h"
#include "ui/RulesPages.h"
#include "ui/RulesScene.h"
#include "ui/ZelkaroShell.h"

namespace zk {

namespace {

const char* const kLanguages[] = {"tr", "en", "fr", "de", "id", "it", "pt", "ru", "es", "pl", "hi"};

// The pages are joined into one string and the keys are searched for in the order the rules should
// print them, which is not the order of their numbers: rule_fifteen comes before
// rule_thirteen_three.
TEST(RulesPagesTest, EveryTextAppearsOnceInOrderAndEveryPageKeepsToItsSize) {
  test::TempDir dir;
  Host host(Host::testOptions(dir.path()));
  for (const char* code : kLanguages) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(host.localization.setLanguage(code));
    const auto pages = RulesPages::assemble(host.localization);
    ASSERT_GE(pages.size(), 4u);
    EXPECT_EQ(pages.front().title, host.localization.textOr("general_info"));
    EXPECT_EQ(pages.back().title, host.localization.textOr("game_rules"));
    std::string all;
    for (const auto& page : pages) {
      // The limit is in characters, so the body's size in bytes would be the wrong measure for
      // languages such as Russian or Hindi.
      EXPECT_LE(RulesPages::characters(page.body), RulesPages::kPageCharacters);
      // The added line end lets a text that closes a page match the search below, which expects
      // one after every text.
      all += page.body + "\n";
    }
    std::size_t at = 0;
    for (const char* key : {"first_part", "sixth_part", "buy_estate", "rule_one", "offer_swap",
                            "rule_fifteen", "rule_thirteen_three", "rule_fourteen_four"}) {
      const std::string text = host.localization.textOr(key);
      // Searching from `at` enforces the order. A text of 20 bytes found at 100 moves `at` to 120,
      // so the next key must lie beyond it. The second search, from found + 1, must find no
      // repeat.
      const std::size_t found = all.find(text + "\n", at);
      ASSERT_NE(found, std::string::npos) << key;
      EXPECT_EQ(all.find(text + "\n", found + 1), std::string::npos) << key;
      at = found + text.size();
    }
  }
}

TEST(RulesPagesTest, AHeadingStaysWithTheTextItIntroduces) {
  test::TempDir dir;
  Host host(Host::testOptions(dir.path()));
  ASSERT_TRUE(host.localization.setLanguage("fr"));
  // Pages so small that every unit needs a page of its own.
  const auto pages = RulesPages::assemble(host.localization, 1);
  for (const auto& page : pages) {
    for (const char* heading : {"buy_estate", "offer_swap", "jail_estate", "outjail_estate"}) {
      const std::string text = host.localization.textOr(heading);
      // rfind with position 0 matches only at the start of the body. A page that begins with a
      // heading must hold more than the heading.
      if (page.body.rfind(text, 0) == 0) {
        EXPECT_NE(page.body, text) << heading;
      }
      // The size comparison comes first because the subtraction would wrap around for a body
      // shorter than the heading. With a body of 50 bytes and a heading of 12, the last 12 are
      // compared from position 38.
      EXPECT_FALSE(page.body.size() > text.size() &&
                   page.body.compare(page.body.size() - text.size(), text.size(), text) == 0)
          << heading << " ends a page";
    }
  }
}

TEST(RulesSceneTest, TheMenuOpensTheRulesWhichPageThroughAndGoBack) {
  test::TempDir dir;
  ZelkaroShell shell;
  Host host(Host::testOptions(dir.path()));
  GamePrefs::SetDefaultPrefs(host.prefs);
  ASSERT_TRUE(host.localization.setLanguage("en"));
  shell.installScenes(host);
  ASSERT_TRUE(host.scenes.load(0));
  const auto click = [&](const char* name) {
    View* button = host.scenes.root()->find(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->click()) << name;
    host.scenes.applyPending();
  };
  click("BtnRules");
  auto* rules = dynamic_cast<RulesScene*>(host.scenes.controller());
  ASSERT_NE(rules, nullptr);
  // This reference and `rules` belong to the rules scene and are not used after the click on
  // BtnRulesBack.
  View& root = *host.scenes.root();
  const int count = rules->pageCount();
  EXPECT_EQ(root.child("RulesPage")->text(), "Page 1 of " + std::to_string(count));
  EXPECT_FALSE(root.child("BtnRulesPrevious")->isEnabled());
  EXPECT_EQ(root.child("BtnRulesBack")->child(0)->text(), host.localization.textOr("menu_back"));
  std::string first = root.child("RulesText")->text();
  // Pages count from 0 while the label counts from 1. With five pages, four clicks lead from page
  // 0 to page 4.
  for (int page = 1; page < count; ++page) click("BtnRulesNext");
  EXPECT_EQ(rules->page(), count - 1);
  EXPECT_FALSE(root.child("BtnRulesNext")->isEnabled());
  EXPECT_EQ(root.child("RulesTitle")->text(), host.localization.textOr("game_rules"));
  for (int page = 1; page < count; ++page) click("BtnRulesPrevious");
  EXPECT_EQ(root.child("RulesText")->text(), first);
  click("BtnRulesBack");
  EXPECT_NE(dynamic_cast<MenuScene*>(host.scenes.controller()), nullptr);
  // Escape leaves the same way.
  click("BtnRules");
  host.scenes.controller()->onEscape();
  host.scenes.applyPending();
  EXPECT_NE(dynamic_cast<MenuScene*>(host.scenes.controller()), nullptr);
}

}  // namespace

}  // namespace zk
