// The romaji composer: what typed letters give, what waits in the composition, and Backspace.
#include <gtest/gtest.h>

#include <string>

#include "model/iRomaji.h"

namespace glyphdeck {
namespace {

// Types each character, confirming after every vowel as the field does on the vowel's
// release; returns what left the composition and what is still in it.
std::pair<std::string, std::string> TypeAsTheField(const std::string& typed) {
  TRomajiComposer composer;
  std::string committed;
  for (char c : typed) {
    committed += composer.Type(std::string(1, c));
    if (std::string_view("aiueoAIUEO").find(c) != std::string_view::npos)
      committed += composer.Confirm();
  }
  return {committed, composer.Composition()};
}

TEST(RomajiComposer, TurnsTypedRomajiIntoHiragana) {
  const struct {
    const char* Typed;
    const char* Kana;  // after Finish
  } cases[] = {
      {"aiueo", "あいうえお"},
      {"ka", "か"},
      {"kya", "きゃ"},
      {"shi si", "し し"},
      {"chi ti", "ち ち"},
      {"tsu tu", "つ つ"},
      {"fu hu", "ふ ふ"},
      {"ja zya jya", "じゃ じゃ じゃ"},
      {"sha cho ryu", "しゃ ちょ りゅ"},
      {"gakkou", "がっこう"},
      {"kitte", "きって"},
      {"nn", "ん"},
      {"n'a", "んあ"},
      {"kanji", "かんじ"},
      {"nya", "にゃ"},
      {"kon'ya", "こんや"},
      {"hon", "ほん"},  // the last n when the composition ends
      {"xa la xi li", "ぁ ぁ ぃ ぃ"},
      {"xya lyu xyo", "ゃ ゅ ょ"},
      {"xtsu ltu", "っ っ"},
      {"xwa", "ゎ"},
      {"wa wo", "わ を"},
      {"ra-men", "ら－めん"},
      {"KaNa", "かな"},
      {"ka1", "か1"},
      {"2.5", "2.5"},
      {"qa", "qあ"},
      {"ky", "ky"},  // pending letters end as typed
  };
  for (const auto& c : cases) {
    TRomajiComposer composer;
    std::string kana;
    for (const char* p = c.Typed; *p != '\0'; ++p)
      kana += composer.Type(std::string(1, *p));
    kana += composer.Finish();
    EXPECT_EQ(kana, c.Kana) << c.Typed;
    EXPECT_TRUE(composer.Empty()) << c.Typed;
  }
}

TEST(RomajiComposer, KanaWaitForTheVowelsConfirmationAndLettersForTheirSyllable) {
  const struct {
    const char* Typed;
    const char* Committed;
    const char* Composition;
  } cases[] = {
      {"k", "", "k"},     {"ky", "", "ky"},      {"kya", "きゃ", ""},
      {"kan", "か", "n"}, {"kann", "か", "ん"},  // releasing a consonant confirms nothing
      {"kak", "か", "k"}, {"kakk", "か", "っk"}, {"ka-", "か", "－"},
      {"ka1", "か1", ""},  // a character that starts no syllable ends the composition
      {"n1", "ん1", ""},
  };
  for (const auto& c : cases) {
    const auto [committed, composition] = TypeAsTheField(c.Typed);
    EXPECT_EQ(committed, c.Committed) << c.Typed;
    EXPECT_EQ(composition, c.Composition) << c.Typed;
  }
}

TEST(RomajiComposer, BackspaceRemovesTheCompositionLetterByLetter) {
  TRomajiComposer composer;
  for (const char* c : {"k", "a", "k", "y"})
    composer.Type(c);
  ASSERT_EQ(composer.Composition(), "かky");
  EXPECT_TRUE(composer.Backspace());
  EXPECT_EQ(composer.Composition(), "かk");
  composer.Type("o");
  EXPECT_EQ(composer.Composition(), "かこ");
  EXPECT_TRUE(composer.Backspace());
  EXPECT_TRUE(composer.Backspace());
  EXPECT_FALSE(composer.Backspace());
  EXPECT_TRUE(composer.Empty());
  EXPECT_EQ(composer.Confirm(), "");
}

}  // namespace
}  // namespace glyphdeck
