// The family given for a family asked for, from the test's font configuration (one font).
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "FontTestEnvironment.h"
#include "platform/fonts/LanguageFamily.h"

namespace glyphdeck::test {
namespace {

TEST(LanguageFamilyTest, AFamilyAskedForIsTheSystemsOwnOrTheFontInItsPlace) {
  const struct {
    std::string Requested;
    bool Installed;
  } cases[] = {{kInstalledFamily, true}, {"sans-serif", false}, {"No Such Family", false}};
  for (const auto& [requested, installed] : cases) {
    EXPECT_EQ(MatchedFamily(requested), kInstalledFamily) << requested;
    EXPECT_EQ(SystemHasFamily(requested), installed) << requested;
  }
  std::string lower = kInstalledFamily;
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_TRUE(SystemHasFamily(lower)) << "without regard to case";
}

}  // namespace
}  // namespace glyphdeck::test
