// The romaji composer: what typed letters give, what waits in the composition, and Backspace.
#include <gtest/gtest.h>

#include <string>

#include "model/iRomaji.h"

namespace glyphdeck {
namespace {

// Types each character; returns what left the composition and what is still in it.
std::pair<std::string, std::string> TypeAsTheField(const std::string& typed) {
  TRomajiComposer composer;
  std::string committed;
  for (char c : typed)
    committed += composer.Type(std::string(1, c));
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

TEST(RomajiComposer, KanaLeaveAtOnceAndOnlyTheLettersOfOneSyllableWait) {
  const struct {
    std::string Typed;
    std::string Committed;
    std::string Composition;
  } cases[] = {
      {"k", "", "k"},
      {"ky", "", "ky"},
      {"kya", "きゃ", ""},
      {"kan", "か", "n"},
      {"kann", "かん", ""},
      {"kak", "か", "k"},
      {"kakk", "かっ", "k"},
      {"ka-", "か－", ""},
      {"xts", "", "xts"},
      {"ka1", "か1", ""},  // a character that starts no syllable ends the composition
      {"n1", "ん1", ""},
      // A held consonant key: one letter waits, whatever the number of keys.
      {std::string(4000, 'k'),
       [] {
         std::string kana;
         for (int i = 0; i < 3999; ++i)
           kana += "っ";
         return kana;
       }(),
       "k"},
  };
  for (const auto& c : cases) {
    const auto [committed, composition] = TypeAsTheField(c.Typed);
    EXPECT_EQ(committed, c.Committed) << c.Typed.substr(0, 10);
    EXPECT_EQ(composition, c.Composition) << c.Typed.substr(0, 10);
  }
}

TEST(RomajiComposer, BackspaceRemovesThePendingLettersOneByOne) {
  TRomajiComposer composer;
  std::string committed;
  for (const char* c : {"k", "a", "k", "y"})
    committed += composer.Type(c);
  ASSERT_EQ(committed, "か");
  ASSERT_EQ(composer.Composition(), "ky");
  EXPECT_TRUE(composer.Backspace());
  EXPECT_EQ(composer.Composition(), "k");
  EXPECT_EQ(composer.Type("o"), "こ");
  EXPECT_TRUE(composer.Empty());
  EXPECT_FALSE(composer.Backspace()) << "what left the composition is the field's own";
}

}  // namespace
}  // namespace glyphdeck
