#include "iKana.h"

#include <iconv.h>

#include <stdexcept>

namespace glyphdeck {
namespace {

// Plain hiragana あ to ん, voiced, semi-voiced, small kana, and the full-width hyphen-minus.
constexpr TKanaKey kKanaKeys[] = {
    {{0x82, 0xA0}, 0x33},  // あ
    {{0x82, 0xA2}, 0x65},  // い
    {{0x82, 0xA4}, 0x34},  // う
    {{0x82, 0xA6}, 0x35},  // え
    {{0x82, 0xA8}, 0x36},  // お
    {{0x82, 0xA9}, 0x74},  // か
    {{0x82, 0xAB}, 0x67},  // き
    {{0x82, 0xAD}, 0x68},  // く
    {{0x82, 0xAF}, 0x3A},  // け
    {{0x82, 0xB1}, 0x62},  // こ
    {{0x82, 0xB3}, 0x78},  // さ
    {{0x82, 0xB5}, 0x64},  // し
    {{0x82, 0xB7}, 0x72},  // す
    {{0x82, 0xB9}, 0x70},  // せ
    {{0x82, 0xBB}, 0x63},  // そ
    {{0x82, 0xBD}, 0x71},  // た
    {{0x82, 0xBF}, 0x61},  // ち
    {{0x82, 0xC2}, 0x7A},  // つ
    {{0x82, 0xC4}, 0x77},  // て
    {{0x82, 0xC6}, 0x73},  // と
    {{0x82, 0xC8}, 0x75},  // な
    {{0x82, 0xC9}, 0x69},  // に
    {{0x82, 0xCA}, 0x31},  // ぬ
    {{0x82, 0xCB}, 0x2C},  // ね
    {{0x82, 0xCC}, 0x6B},  // の
    {{0x82, 0xCD}, 0x66},  // は
    {{0x82, 0xD0}, 0x76},  // ひ
    {{0x82, 0xD3}, 0x32},  // ふ
    {{0x82, 0xD6}, 0x5E},  // へ
    {{0x82, 0xD9}, 0x2D},  // ほ
    {{0x82, 0xDC}, 0x6A},  // ま
    {{0x82, 0xDD}, 0x6E},  // み
    {{0x82, 0xDE}, 0x5D},  // む
    {{0x82, 0xDF}, 0x2F},  // め
    {{0x82, 0xE0}, 0x6D},  // も
    {{0x82, 0xE2}, 0x37},  // や
    {{0x82, 0xE4}, 0x38},  // ゆ
    {{0x82, 0xE6}, 0x39},  // よ
    {{0x82, 0xE7}, 0x6F},  // ら
    {{0x82, 0xE8}, 0x6C},  // り
    {{0x82, 0xE9}, 0x2E},  // る
    {{0x82, 0xEA}, 0x3B},  // れ
    {{0x82, 0xEB}, 0x4E},  // ろ
    {{0x82, 0xED}, 0x30},  // わ
    {{0x82, 0xF0}, 0x7D},  // を
    {{0x82, 0xF1}, 0x79},  // ん
    {{0x82, 0xAA}, 0x4A},  // が
    {{0x82, 0xAC}, 0x47},  // ぎ
    {{0x82, 0xAE}, 0x48},  // ぐ
    {{0x82, 0xB0}, 0x2A},  // げ
    {{0x82, 0xB2}, 0x42},  // ご
    {{0x82, 0xB4}, 0x58},  // ざ
    {{0x82, 0xB6}, 0x44},  // じ
    {{0x82, 0xB8}, 0x52},  // ず
    {{0x82, 0xBA}, 0x50},  // ぜ
    {{0x82, 0xBC}, 0x43},  // ぞ
    {{0x82, 0xBE}, 0x51},  // だ
    {{0x82, 0xC0}, 0x41},  // ぢ
    {{0x82, 0xC3}, 0x4D},  // づ
    {{0x82, 0xC5}, 0x57},  // で
    {{0x82, 0xC7}, 0x53},  // ど
    {{0x82, 0xCE}, 0x46},  // ば
    {{0x82, 0xD1}, 0x56},  // び
    {{0x82, 0xD4}, 0x3F},  // ぶ
    {{0x82, 0xD7}, 0x60},  // べ
    {{0x82, 0xDA}, 0x3D},  // ぼ
    {{0x82, 0xCF}, 0x55},  // ぱ
    {{0x82, 0xD2}, 0x49},  // ぴ
    {{0x82, 0xD5}, 0x21},  // ぷ
    {{0x82, 0xD8}, 0x3C},  // ぺ
    {{0x82, 0xDB}, 0x4B},  // ぽ
    {{0x82, 0x9F}, 0x23},  // ぁ
    {{0x82, 0xA1}, 0x45},  // ぃ
    {{0x82, 0xA3}, 0x24},  // ぅ
    {{0x82, 0xA5}, 0x25},  // ぇ
    {{0x82, 0xA7}, 0x26},  // ぉ
    {{0x82, 0xE3}, 0x28},  // ゅ
    {{0x82, 0xE5}, 0x29},  // ょ
    {{0x82, 0xC1}, 0x5A},  // っ
    {{0x81, 0x7C}, 0x5B},  // －
};

// Length of the UTF-8 sequence that starts the text, 0 when it is not valid UTF-8.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  if (lead < 0x80)
    return 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  if (length == 0 || text.size() < length)
    return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
      return 0;
  }
  return length;
}

class TCp932Encoder {
 public:
  TCp932Encoder() : FCd(::iconv_open("CP932", "UTF-8")) {
    if (FCd == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error("no CP932 converter");
  }
  ~TCp932Encoder() { ::iconv_close(FCd); }
  TCp932Encoder(const TCp932Encoder&) = delete;
  TCp932Encoder& operator=(const TCp932Encoder&) = delete;

  // The code page 932 bytes of one UTF-8 character; empty when it has none.
  std::string Encode(std::string_view character) {
    char out[8];
    char* in = const_cast<char*>(character.data());
    std::size_t inLeft = character.size();
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    ::iconv(FCd, nullptr, nullptr, nullptr, nullptr);
    if (::iconv(FCd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
      return {};
    return std::string(out, static_cast<std::size_t>(outPtr - out));
  }

 private:
  iconv_t FCd;
};

}  // namespace

std::vector<TKanaKey> KanaKeyMap;

void FillKanaKeyMap() {
  KanaKeyMap.assign(std::begin(kKanaKeys), std::end(kKanaKeys));
}

namespace {
[[maybe_unused]] const bool kKanaKeyMapFilled = (FillKanaKeyMap(), true);
}  // namespace

bool IsLeadByteAt(std::string_view text, std::size_t index) {
  const auto b = static_cast<unsigned char>(text.at(index));
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

char KanaKeyOf(std::string_view character) {
  for (const TKanaKey& row : KanaKeyMap) {
    if (character.size() == 2 && static_cast<unsigned char>(character[0]) == row.Character[0] &&
        static_cast<unsigned char>(character[1]) == row.Character[1]) {
      return row.Key;
    }
  }
  return ' ';
}

std::string HiraganaToKeys(std::string_view shiftJis) {
  std::string keys;
  std::size_t i = 0;
  while (i < shiftJis.size()) {
    if (IsLeadByteAt(shiftJis, i)) {
      if (i + 1 >= shiftJis.size()) {
        throw std::out_of_range("text ends inside a two-byte character");
      }
      keys += KanaKeyOf(shiftJis.substr(i, 2));
      i += 2;
    } else {
      ++i;
    }
  }
  return keys;
}

std::string Utf8HiraganaToKeys(std::string_view utf8) {
  TCp932Encoder encoder;
  std::string shiftJis;
  while (!utf8.empty()) {
    const std::size_t length = Utf8SequenceLength(utf8);
    const std::string encoded =
        length == 0 ? std::string() : encoder.Encode(utf8.substr(0, length));
    // A character without a code page 932 form stands in as an unmapped two-byte character.
    shiftJis += encoded.empty() ? std::string("\x81\x40", 2) : encoded;
    utf8.remove_prefix(length == 0 ? 1 : length);
  }
  return HiraganaToKeys(shiftJis);
}

}  // namespace glyphdeck
