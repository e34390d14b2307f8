/*
 * Tests loading a JSON table of texts per language, looking keys up in it, filling placeholders
 * and finding the system language. The fixture reads tables from the test data folder and logs to
 * memory, so a rejection can be checked by its message. A language has to be set before a lookup
 * finds anything, and a failed switch keeps the previous table in use.
 */
#include "host/Localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "host/Files.h"
#include "host/Log.h"

namespace zk {
namespace {

using ::testing::HasSubstr;

class LocalizationTest : public ::testing::Test {
 protected:
  Files files{"", ZK_TEST_DATA};
  Log log;
  // Declared last because members are built in order and this one is handed the two above.
  Localization localization{files, &log};
};

TEST_F(LocalizationTest, TextOfAKeyInTheCurrentLanguage) {
  EXPECT_EQ(localization.text("hello"), std::nullopt);
  ASSERT_TRUE(localization.setLanguage("xx"));
  EXPECT_EQ(localization.language(), "xx");
  EXPECT_EQ(localization.text("hello"), "Merhaba");
  // A key with empty text is found, unlike a missing key, which gives no value.
  EXPECT_EQ(localization.text("empty"), "");
  EXPECT_EQ(localization.text("missing"), std::nullopt);
  EXPECT_EQ(localization.textOr("missing", "?"), "?");
  EXPECT_EQ(localization.textOr("missing"), "");
}

TEST_F(LocalizationTest, RejectedTablesLeaveTheLanguageAsItWas) {
  ASSERT_TRUE(localization.setLanguage("xx"));
  for (const char* code :
       {"xx-nested", "xx-number", "xx-broken", "none", "sub/xx", "../lang/xx", ""}) {
    log.clear();
    EXPECT_FALSE(localization.supports(code)) << code;
    EXPECT_FALSE(localization.setLanguage(code)) << code;
    EXPECT_EQ(localization.language(), "xx");
    EXPECT_EQ(localization.text("hello"), "Merhaba");
    // Both supports() and setLanguage() refuse the code in this pass, yet the reason is logged
    // once. The clear at the top of the loop keeps earlier codes out of the count.
    ASSERT_EQ(log.lines().size(), 1u) << code;
    EXPECT_THAT(log.lines().front(), HasSubstr("lang/" + std::string(code) + ".json rejected"));
  }
  EXPECT_TRUE(localization.supports("xx"));
}

TEST(LocalizationLimitTest, ATableLargerThanTheLimitIsRefusedWithItsReason) {
  test::TempDir dir;
  std::filesystem::create_directory(dir / "lang");
  // The table is well-formed and 13 characters over the limit, counting the JSON around the text,
  // so size is the only ground for refusal.
  Files::writeFileAtomic(dir / "lang/big.json",
                         "{\"hello\": \"" + std::string(Files::kDefinitionLimit, 'a') + "\"}");
  Files files("", dir.path());
  Log log;
  Localization localization(files, &log);
  EXPECT_FALSE(localization.setLanguage("big"));
  EXPECT_THAT(log.lines().front(), HasSubstr("lang/big.json rejected: larger than 1 MB"));
}

TEST(LocalizationComposeTest, ReplacesEveryPlaceholderInOnePass) {
  struct Case {
    std::string text;
    std::vector<std::string> values;
    std::string expected;
  };
  // Inserted values are not scanned again, so a value of "%2$s" stays as it is. A placeholder
  // without a value is left in the text, and so is %4$s even with four values, since only the
  // first three positions are replaced.
  const Case cases[] = {
      {"Hi %1$s, %1$s!", {"Ana"}, "Hi Ana, Ana!"},
      {"%2$s won against %1$s: %3$s", {"Can", "Ece", "52000"}, "Ece won against Can: 52000"},
      {"only %2$s given", {"a"}, "only %2$s given"},
      {"%1$s then %2$s", {"%2$s", "B"}, "%2$s then B"},
      {"100% sure %1$", {"x"}, "100% sure %1$"},
      {"%4$s stays", {"a", "b", "c", "d"}, "%4$s stays"},
      {"", {"a"}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Localization::compose(c.text, c.values), c.expected) << c.text;
}

TEST(LocalizationSystemTest, SystemLanguageComesFromTheEnvironment) {
  struct Case {
    std::optional<std::string> language, lcAll, lcMessages, lang;
    std::string expected;
  };
  const std::nullopt_t none = std::nullopt;
  // LANGUAGE comes first and may be a colon list, of which the first entry counts; then LC_ALL,
  // LC_MESSAGES and LANG. POSIX in LC_ALL settles on en and does not fall through to the Turkish
  // LANG.
  const Case cases[] = {
      {"fr:en", "de_DE.UTF-8", none, "tr_TR.UTF-8", "fr"},
      {"", "de_DE.UTF-8", none, "tr_TR.UTF-8", "de"},
      {none, none, "TR_tr", "pt_BR", "tr"},
      {none, none, none, "pt_BR.UTF-8", "pt"},
      {none, none, none, "C", "en"},
      {none, none, none, "C.UTF-8", "en"},
      {none, "POSIX", none, "tr_TR", "en"},
      {none, none, none, none, "en"},
  };
  for (const Case& c : cases) {
    test::EnvVar a("LANGUAGE", c.language), b("LC_ALL", c.lcAll), d("LC_MESSAGES", c.lcMessages),
        e("LANG", c.lang);
    EXPECT_EQ(Localization::systemLanguage(), c.expected) << c.expected;
  }
}

}  // namespace
}  // namespace zk
