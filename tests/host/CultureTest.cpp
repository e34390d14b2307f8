/*
 * Checks how the locale environment variables become a culture name and which decimal mark that
 * name gives, using a table of inputs for each.
 */
#include "host/Culture.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace zk {
namespace {

TEST(CultureTest, NameComesFromTheLocaleVariables) {
  struct Case {
    std::optional<std::string> lcAll, lcNumeric, lang;
    std::string expected;
  };
  const std::nullopt_t none = std::nullopt;
  // LC_ALL beats LC_NUMERIC, which beats LANG. Encoding and @ suffixes are dropped and case is
  // normalised, so pt_br.utf8 gives pt-BR; C and names that are no locale give en-US.
  const Case cases[] = {
      {"tr_TR.UTF-8", "de_DE", "fr_FR", "tr-TR"},
      {none, "de_DE@euro", "fr_FR", "de-DE"},
      {"", none, "pt_br.utf8", "pt-BR"},
      {none, none, "fr", "fr"},
      {none, none, "C", "en-US"},
      {none, none, "../../etc", "en-US"},
      {none, none, none, "en-US"},
  };
  for (const Case& c : cases) {
    test::EnvVar a("LC_ALL", c.lcAll), b("LC_NUMERIC", c.lcNumeric), d("LANG", c.lang);
    EXPECT_EQ(Culture::fromEnvironment().name(), c.expected);
  }
}

TEST(CultureTest, DecimalMarkFollowsTheLanguage) {
  for (const char* name :
       {"tr-TR", "de-DE", "fr-FR", "es-ES", "it-IT", "pt-BR", "ru-RU", "pl-PL", "id-ID", "tr"}) {
    EXPECT_EQ(Culture(name).decimalMark(), ',') << name;
  }
  for (const char* name : {"en-US", "en-GB", "hi-IN", "ja-JP", "", "xx"}) {
    EXPECT_EQ(Culture(name).decimalMark(), '.') << name;
  }
}

}  // namespace
}  // namespace zk
