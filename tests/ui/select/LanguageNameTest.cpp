// The names the language dialog shows for fontconfig's codes: the iso-codes package's, in the
// user's language and in the language itself, QLocale's where it has none.
#include <gtest/gtest.h>

#include "platform/desktop/IsoCodes.h"
#include "ui/select/LanguageName.h"

namespace glyphdeck::test {
namespace {

TEST(LanguageNameTest, NamesTheLanguageAndTheCodesOwnTerritory) {
  const struct {
    const char* Code;
    const char* Name;
    const char* NativeName;
  } cases[] = {
      {"ja", "Japanese", "日本語"},
      {"de", "German", "Deutsch"},
      {"zh-cn", "Chinese (China)", "中文 (中国)"},
      {"zh-tw", "Chinese (Taiwan)", "中文 (臺灣)"},
      // QLocale's likeliest Kurdish locale is Turkey's; the code says Armenia.
      {"ku-am", "Kurdish (Armenia)", "kurdî (AM)"},
      {"ast", "Asturian", "Asturianu"},
      // A territory neither knows keeps its code.
      {"pap-an", "Papiamento (AN)", ""},
      // A collective code.
      {"ber-dz", "Berber languages (Algeria)", ""},
      // No language: no name, the code alone is shown.
      {"und-zmth", "", ""},
  };
  const TIsoCodes isoCodes(kSystemIsoCodesTables, kSystemLocaleFolder);
  for (const auto& c : cases) {
    const TLanguageNames names = LanguageNames(isoCodes, c.Code);
    EXPECT_EQ(names.Name.toStdString(), c.Name) << c.Code;
    EXPECT_EQ(names.NativeName.toStdString(), c.NativeName) << c.Code;
  }
}

}  // namespace
}  // namespace glyphdeck::test
