// The character sets offered for the STEP page's sample, with the numbers of the Windows
// font character sets they stand for. Qt has no character-set request; where a set names a
// script, the sample asks for the family preferred for a language of that script as well.
#pragma once

#include <array>

namespace glyphdeck {

struct TCharset {
  const char* Text;
  int Value;
  const char* Language;  // a fontconfig language tag; nullptr where the set names no script
};

inline constexpr std::array<TCharset, 17> CharsetTable = {{
    {"ANSI_CHARSET", 0, "en"},
    {"DEFAULT_CHARSET", 1, nullptr},
    {"SYMBOL_CHARSET", 2, nullptr},
    {"MAC_CHARSET", 77, nullptr},
    {"SHIFTJIS_CHARSET", 128, "ja"},
    {"HANGEUL_CHARSET", 129, "ko"},
    {"JOHAB_CHARSET", 130, "ko"},
    {"GB2312_CHARSET", 134, "zh-cn"},
    {"TURKISH_CHARSET", 162, "tr"},
    {"VIETNAMESE_CHARSET", 163, "vi"},
    {"HEBREW_CHARSET", 177, "he"},
    {"ARABIC_CHARSET", 178, "ar"},
    {"BALTIC_CHARSET", 186, "lt"},
    {"RUSSIAN_CHARSET", 204, "ru"},
    {"THAI_CHARSET", 222, "th"},
    {"EASTEUROPE_CHARSET", 238, "pl"},
    {"OEM_CHARSET", 255, nullptr},
}};

}  // namespace glyphdeck
