#include <gtest/gtest.h>

#include <stdexcept>

#include "model/iKana.h"

namespace glyphdeck {
namespace {

TEST(KanaKeyMap, HoldsTheEightyRowsAtStart) {
  ASSERT_EQ(KanaKeyMap.size(), 80u);
  EXPECT_EQ(KanaKeyMap.front().Key, '3');
  EXPECT_EQ(KanaKeyMap.back().Key, '[');
  FillKanaKeyMap();  // refilling replaces, never appends
  EXPECT_EQ(KanaKeyMap.size(), 80u);
}

TEST(KanaKeyMap, ConvertsUtf8TextThroughCodePage932) {
  const struct {
    const char* text;
    std::string keys;
  } cases[] = {
      {"", ""},
      {"あいう", "3e4"},
      {"がっこう", "JZb4"},
      {"ぱーてぃー", "U wE "},  // U+30FC is not the hyphen-minus of the table
      {"－", "["},
      {"abc 123 ｶﾀｶﾅ", ""},  // one-byte characters are dropped
      {"あ a", "3"},
      {"カタカナ", "    "},
      {"あ　い", "3 e"},
      {"ゃゅょ", " ()"},
      {"ぁっをろ", "#Z}N"},
      {"€✓", "  "},  // no code page 932 form
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf8HiraganaToKeys(c.text), c.keys) << c.text;
  EXPECT_EQ(Utf8HiraganaToKeys("\xff"
                               "あ"),
            " 3");  // a byte that is not UTF-8
}

TEST(KanaKeyMap, ShiftJisBytes) {
  EXPECT_EQ(HiraganaToKeys("\x82\xa0\x82\xa2"
                           "a"
                           "\x81\x7c"),
            "3e[");
  EXPECT_TRUE(IsLeadByteAt("\x81", 0));
  EXPECT_TRUE(IsLeadByteAt("\xfc", 0));
  EXPECT_FALSE(IsLeadByteAt("\xa0", 0));
  EXPECT_EQ(KanaKeyOf("\x82\xa0"), '3');
  EXPECT_EQ(KanaKeyOf("\x83\x41"), ' ');
  EXPECT_THROW(HiraganaToKeys("\x82\xa0\x82"), std::out_of_range);
  EXPECT_THROW(HiraganaToKeys("\xe0"), std::out_of_range);
}

}  // namespace
}  // namespace glyphdeck
