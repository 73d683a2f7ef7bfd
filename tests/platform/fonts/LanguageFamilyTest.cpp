// The family preferred for a language, from the test's font configuration (one font, whose
// letters and digits cover Swahili among others, but no Japanese).
#include <gtest/gtest.h>

#include "FontTestEnvironment.h"
#include "platform/fonts/LanguageFamily.h"

namespace glyphdeck::test {
namespace {

TEST(LanguageFamilyTest, IsTheFontThatCoversTheLanguageAndNoneWhenNoFontDoes) {
  EXPECT_EQ(PreferredFamilyFor("sw"), kInstalledFamily);
  EXPECT_EQ(PreferredFamilyFor("ja"), "");
}

}  // namespace
}  // namespace glyphdeck::test
