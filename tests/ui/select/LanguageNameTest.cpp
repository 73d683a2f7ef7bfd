// The names the language dialog shows for fontconfig's codes.
#include <gtest/gtest.h>

#include "ui/select/LanguageName.h"

namespace glyphdeck::test {
namespace {

TEST(LanguageNameTest, NamesTheLanguageAndTheCodesOwnTerritory) {
  const std::pair<const char*, const char*> cases[] = {
      {"ja", "Japanese"},
      {"zh-cn", "Chinese (China)"},
      {"zh-tw", "Chinese (Taiwan)"},
      // QLocale's likeliest Kurdish locale is Turkey's; the code says Armenia.
      {"ku-am", "Kurdish (Armenia)"},
      {"ast", "Asturian"},
      // A territory QLocale does not know keeps its code.
      {"pap-an", "Papiamento (AN)"},
      // No language QLocale knows: no name, the code alone is shown.
      {"ber-dz", ""},
      {"und-zmth", ""},
  };
  for (const auto& [code, name] : cases)
    EXPECT_EQ(LanguageName(code).toStdString(), name) << code;
}

}  // namespace
}  // namespace glyphdeck::test
