// Which of the user's languages are looked for: the texts are English already.
#include <gtest/gtest.h>

#include "ui/shared/ProgramTranslations.h"

namespace glyphdeck::test {
namespace {

TEST(TranslationLanguagesTest, APreferredEnglishEndsTheSearch) {
  const std::pair<QStringList, QStringList> cases[] = {
      {{"ja-JP", "ja"}, {"ja-JP", "ja"}},
      {{"en-US", "ja-JP", "ja"}, {}},
      {{"de-DE", "en", "ja"}, {"de-DE"}},
      {{"en-GB"}, {}},
      {{"C"}, {"C"}},
      {{}, {}},
  };
  for (const auto& [preferred, searched] : cases)
    EXPECT_EQ(TranslationLanguages(preferred), searched) << preferred.join(',').toStdString();
}

}  // namespace
}  // namespace glyphdeck::test
