/*
 * Turns typed Latin letters into kana with a table of syllables built once, on first use. Type
 * adds a letter to the pending ones and has Resolve look them up: a complete syllable leaves as
 * kana, the beginning of one waits, and otherwise the first letter is settled alone and the rest
 * tried again. Any other character ends the composition through Finish. Look-ups are made in lower
 * case, while the pending letters keep the case typed.
 */
#include "iRomaji.h"

#include <array>
#include <map>
#include <utility>

#include "iText.h"

namespace glyphdeck {
namespace {

constexpr char kVowels[] = "aiueo";

// A consonant (or none) and its kana before a, i, u, e and o.
struct TRow {
  const char* Romaji;
  std::array<const char*, 5> Kana;
};

constexpr std::array<const char*, 5> kSmallVowels = {"ぁ", "ぃ", "ぅ", "ぇ", "ぉ"};
constexpr std::array<const char*, 5> kSmallY = {"ゃ", "ぃ", "ゅ", "ぇ", "ょ"};

// No key of the finished table may begin another, since Resolve takes a full match at once: a key
// "n" would put "na" out of reach.
constexpr TRow kRows[] = {
    {"", {"あ", "い", "う", "え", "お"}},
    {"k", {"か", "き", "く", "け", "こ"}},
    {"g", {"が", "ぎ", "ぐ", "げ", "ご"}},
    {"s", {"さ", "し", "す", "せ", "そ"}},
    {"z", {"ざ", "じ", "ず", "ぜ", "ぞ"}},
    {"j", {"じゃ", "じ", "じゅ", "じぇ", "じょ"}},
    {"t", {"た", "ち", "つ", "て", "と"}},
    {"d", {"だ", "ぢ", "づ", "で", "ど"}},
    {"n", {"な", "に", "ぬ", "ね", "の"}},
    {"h", {"は", "ひ", "ふ", "へ", "ほ"}},
    {"f", {"ふぁ", "ふぃ", "ふ", "ふぇ", "ふぉ"}},
    {"b", {"ば", "び", "ぶ", "べ", "ぼ"}},
    {"p", {"ぱ", "ぴ", "ぷ", "ぺ", "ぽ"}},
    {"m", {"ま", "み", "む", "め", "も"}},
    {"y", {"や", "い", "ゆ", "いぇ", "よ"}},
    {"r", {"ら", "り", "る", "れ", "ろ"}},
    {"w", {"わ", "うぃ", "う", "うぇ", "を"}},
    {"sh", {"しゃ", "し", "しゅ", "しぇ", "しょ"}},
    {"ch", {"ちゃ", "ち", "ちゅ", "ちぇ", "ちょ"}},
    {"ts", {"つぁ", "つぃ", "つ", "つぇ", "つぉ"}},
    {"x", kSmallVowels},
    {"l", kSmallVowels},
    {"xy", kSmallY},
    {"ly", kSmallY},
};

// The y-sounds: the i-kana of the consonant followed by a small ya, i, yu, e or yo.
constexpr std::pair<const char*, const char*> kYSounds[] = {
    {"ky", "き"}, {"gy", "ぎ"}, {"sy", "し"}, {"zy", "じ"}, {"jy", "じ"},
    {"ty", "ち"}, {"cy", "ち"}, {"dy", "ぢ"}, {"ny", "に"}, {"hy", "ひ"},
    {"by", "び"}, {"py", "ぴ"}, {"my", "み"}, {"ry", "り"},
};

constexpr std::pair<const char*, const char*> kOthers[] = {
    {"nn", "ん"},   {"n'", "ん"},  {"xtu", "っ"}, {"xtsu", "っ"}, {"ltu", "っ"},
    {"ltsu", "っ"}, {"xwa", "ゎ"}, {"lwa", "ゎ"}, {"-", "－"},
};

const std::map<std::string, std::string, std::less<>>& Syllables() {
  static const auto syllables = [] {
    std::map<std::string, std::string, std::less<>> table;
    // v picks the vowel and its kana together, so the kana arrays have to follow the order of
    // kVowels: at v = 0, "ky" gives "kya" with き and ゃ.
    for (int v = 0; v < 5; ++v) {
      for (const TRow& row : kRows)
        table.emplace(std::string(row.Romaji) + kVowels[v], row.Kana[v]);
      for (const auto& [romaji, kana] : kYSounds)
        table.emplace(std::string(romaji) + kVowels[v], std::string(kana) + kSmallY[v]);
    }
    for (const auto& [romaji, kana] : kOthers)
      table.emplace(romaji, kana);
    return table;
  }();
  return syllables;
}

bool StartsSyllable(std::string_view letters) {
  const auto& table = Syllables();
  // The keys are sorted, so those that begin with the letters, if any, start at the first key not
  // less than them: looking at that one is enough.
  const auto next = table.lower_bound(letters);
  return next != table.end() && next->first.starts_with(letters);
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool Composes(char c) {
  return IsLetter(c) || c == '-' || c == '\'';
}

bool IsConsonant(char lower) {
  return lower >= 'a' && lower <= 'z' &&
         std::string_view(kVowels).find(lower) == std::string_view::npos;
}

}  // namespace

std::string TRomajiComposer::Type(std::string_view character) {
  if (character.size() == 1 && Composes(character[0])) {
    FPending += character[0];
    return Resolve();
  }
  return Finish() + std::string(character);
}

std::string TRomajiComposer::Resolve() {
  std::string kana;
  while (!FPending.empty()) {
    const std::string letters = LowerAscii(FPending);
    if (const auto found = Syllables().find(letters); found != Syllables().end()) {
      kana += found->second;
      FPending.clear();
      break;
    }
    if (StartsSyllable(letters))
      break;
    // The letters can no longer make a syllable: the first of them ends here.
    if (letters[0] == 'n') {
      kana += "ん";  // before a consonant other than y
    } else if (letters[0] == letters[1] && IsConsonant(letters[0])) {
      // Only the first of the pair goes: "kka" gives っ at the second k, and the k left pending
      // makes か with the a.
      kana += "っ";  // a doubled consonant
    } else {
      // A letter that fits nowhere leaves as typed: "kt" gives "k" and keeps the t pending. A lone
      // "q" comes here too, as letters[1] is then the string's terminating NUL.
      kana += FPending[0];
    }
    FPending.erase(0, 1);
  }
  return kana;
}

std::string TRomajiComposer::Finish() {
  // An "n" waits because "na" could still follow; once nothing can, it stands for ん, typed as "N"
  // too.
  std::string all = LowerAscii(FPending) == "n" ? std::string("ん") : FPending;
  FPending.clear();
  return all;
}

bool TRomajiComposer::Backspace() {
  if (FPending.empty())
    return false;
  FPending.pop_back();
  return true;
}

}  // namespace glyphdeck
