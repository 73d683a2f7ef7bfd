#include "SfntFaceNames.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <iterator>
#include <memory>
#include <tuple>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include "FileWindow.h"

namespace glyphdeck {
namespace {

// Why a face's names cannot be read here as fontconfig reads them.
struct TUnsure {};

// Microsoft language ids and the languages fontconfig gives their names; a name in any other
// language leaves the file to fontconfig.
constexpr std::pair<FT_UShort, const char*> kMicrosoftLanguages[] = {
    {0x0004, "zh"},    {0x0009, "en"}, {0x0401, "ar"},    {0x0402, "bg"},    {0x0403, "ca"},
    {0x0404, "zh-tw"}, {0x0405, "cs"}, {0x0406, "da"},    {0x0407, "de"},    {0x0408, "el"},
    {0x0409, "en"},    {0x040A, "es"}, {0x040B, "fi"},    {0x040C, "fr"},    {0x040D, "he"},
    {0x040E, "hu"},    {0x040F, "is"}, {0x0410, "it"},    {0x0411, "ja"},    {0x0412, "ko"},
    {0x0413, "nl"},    {0x0414, "no"}, {0x0415, "pl"},    {0x0416, "pt"},    {0x0418, "ro"},
    {0x0419, "ru"},    {0x041A, "hr"}, {0x041B, "sk"},    {0x041D, "sv"},    {0x041E, "th"},
    {0x041F, "tr"},    {0x0421, "id"}, {0x0422, "uk"},    {0x0423, "be"},    {0x0424, "sl"},
    {0x0425, "et"},    {0x0426, "lv"}, {0x0427, "lt"},    {0x0429, "fa"},    {0x042A, "vi"},
    {0x042D, "eu"},    {0x0439, "hi"}, {0x0804, "zh-cn"}, {0x0807, "de"},    {0x0809, "en"},
    {0x080A, "es"},    {0x080C, "fr"}, {0x0810, "it"},    {0x0812, "ko"},    {0x0813, "nl"},
    {0x0814, "nn"},    {0x0816, "pt"}, {0x081D, "sv"},    {0x0C04, "zh-hk"}, {0x0C07, "de"},
    {0x0C09, "en"},    {0x0C0A, "es"}, {0x0C0C, "fr"},    {0x1004, "zh-sg"}, {0x1007, "de"},
    {0x1009, "en"},    {0x100C, "fr"}, {0x1404, "zh-mo"}, {0x1407, "de"},    {0x1409, "en"},
    {0x140C, "fr"},    {0x1809, "en"}, {0x180C, "fr"},    {0x1C09, "en"},    {0x2009, "en"},
    {0x2409, "en"},    {0x2809, "en"}, {0x2C09, "en"},    {0x3009, "en"},    {0x3409, "en"},
    {0x3C09, "en"},    {0x4009, "en"}, {0x4409, "en"},    {0x4809, "en"},
};

// Mac OS Roman's characters 0x80 to 0xFF (Unicode's MAPPINGS/VENDORS/APPLE/ROMAN.TXT).
constexpr std::array<char32_t, 128> kMacRomanHigh = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
    0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
    0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
    0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
    0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

// The name ids fontconfig takes a face's families and styles from, in its order.
constexpr FT_UShort kFamilyIds[] = {TT_NAME_ID_WWS_FAMILY, TT_NAME_ID_TYPOGRAPHIC_FAMILY,
                                    TT_NAME_ID_FONT_FAMILY};
constexpr FT_UShort kStyleIds[] = {TT_NAME_ID_WWS_SUBFAMILY, TT_NAME_ID_TYPOGRAPHIC_SUBFAMILY,
                                   TT_NAME_ID_FONT_SUBFAMILY};
constexpr FT_UShort kPlatformOrder[] = {TT_PLATFORM_MICROSOFT, TT_PLATFORM_APPLE_UNICODE,
                                        TT_PLATFORM_MACINTOSH, TT_PLATFORM_ISO};

void AppendUtf8(char32_t ucs4, std::string& out) {
  FcChar8 bytes[FC_UTF8_MAX_LEN];
  out.append(reinterpret_cast<const char*>(bytes), FcUcs4ToUtf8(ucs4, bytes));
}

// Up to the first NUL, as fontconfig keeps the C string it converted.
std::string UpToNul(std::string text) {
  text.resize(std::strlen(text.c_str()));
  return text;
}

std::optional<std::string> FromUtf16(const FT_SfntName& name) {
  int length = 0;
  int width = 0;
  if (!FcUtf16Len(name.string, FcEndianBig, static_cast<int>(name.string_len), &length, &width))
    return std::nullopt;
  std::string text;
  const FcChar8* source = name.string;
  int left = static_cast<int>(name.string_len);
  FcChar32 ucs4 = 0;
  for (int used; (used = FcUtf16ToUcs4(source, FcEndianBig, &ucs4, left)) > 0;) {
    source += used;
    left -= used;
    AppendUtf8(ucs4, text);
  }
  return UpToNul(std::move(text));
}

std::string FromBytes(const FT_SfntName& name, bool macRoman) {
  std::string text;
  for (FT_UInt i = 0; i < name.string_len; ++i) {
    const FT_Byte byte = name.string[i];
    AppendUtf8(macRoman && byte >= 0x80 ? kMacRomanHigh[byte - 0x80] : byte, text);
  }
  return UpToNul(std::move(text));
}

// fontconfig's test for Shift JIS in a Mac Roman name: over a third of its bytes high.
bool LooksLikeShiftJis(const FT_SfntName& name) {
  const auto high = std::count_if(name.string, name.string + name.string_len,
                                  [](FT_Byte byte) { return byte & 0x80; });
  return high * 2 > static_cast<long>(name.string_len) - high;
}

// A name converted to UTF-8 as fontconfig converts it.
struct TConverted {
  std::string Text;
  // In a multibyte encoding fontconfig has iconv convert, all of it in the ASCII that these
  // encodings share: fontconfig has the same text, or drops the name where its iconv lacks the
  // encoding. Only a name that is there already is sure to make no difference.
  bool SureOnlyAsDuplicate = false;
};

// Printable ASCII but the backslash and the tilde, which some of those encodings replace.
bool SharedAscii(const FT_SfntName& name) {
  return std::all_of(name.string, name.string + name.string_len, [](FT_Byte byte) {
    return byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '~';
  });
}

TConverted ByIconv(const FT_SfntName& name) {
  if (!SharedAscii(name))
    throw TUnsure{};
  return {FromBytes(name, false), true};
}

std::optional<TConverted> FromUnicode(const FT_SfntName& name) {
  std::optional<std::string> text = FromUtf16(name);
  if (!text)
    return std::nullopt;
  return TConverted{std::move(*text)};
}

// std::nullopt where fontconfig drops the name.
std::optional<TConverted> Converted(const FT_SfntName& name) {
  if (name.string_len == 0)
    return std::nullopt;  // blank in any encoding
  switch (name.platform_id) {
    case TT_PLATFORM_APPLE_UNICODE:
      return FromUnicode(name);
    case TT_PLATFORM_MICROSOFT:
      switch (name.encoding_id) {
        case TT_MS_ID_SYMBOL_CS:
        case TT_MS_ID_UNICODE_CS:
        case TT_MS_ID_UCS_4:
          return FromUnicode(name);
        case TT_MS_ID_SJIS:
        case TT_MS_ID_PRC:
        case TT_MS_ID_BIG_5:
        case TT_MS_ID_WANSUNG:
        case TT_MS_ID_JOHAB:
          return ByIconv(name);
        default:
          return std::nullopt;
      }
    case TT_PLATFORM_MACINTOSH:
      if (name.encoding_id == TT_MAC_ID_JAPANESE)
        return ByIconv(name);
      if (name.encoding_id != TT_MAC_ID_ROMAN)
        return std::nullopt;
      if (LooksLikeShiftJis(name))
        throw TUnsure{};  // fontconfig takes it for Shift JIS, in Japanese
      if (name.language_id == TT_MAC_LANGID_ENGLISH)
        return TConverted{FromBytes(name, true)};
      if (name.language_id == TT_MS_LANGID_ENGLISH_UNITED_STATES)
        return TConverted{FromBytes(name, false)};  // a Microsoft language: ASCII, as Latin-1
      if (name.language_id == TT_MS_LANGID_JAPANESE_JAPAN)
        return ByIconv(name);
      if (name.language_id >= 0x100)
        return std::nullopt;
      throw TUnsure{};  // another Mac language
    default:
      throw TUnsure{};  // ISO's platform, rare and deprecated
  }
}

// The language fontconfig gives the name: none on Unicode's platform and for a Mac name in a
// Microsoft language.
std::optional<std::string> LanguageOf(const FT_SfntName& name) {
  switch (name.platform_id) {
    case TT_PLATFORM_MICROSOFT: {
      const auto found =
          std::find_if(std::begin(kMicrosoftLanguages), std::end(kMicrosoftLanguages),
                       [&](const auto& entry) { return entry.first == name.language_id; });
      if (found == std::end(kMicrosoftLanguages))
        throw TUnsure{};
      return found->second;
    }
    case TT_PLATFORM_MACINTOSH:
      if (name.language_id == TT_MAC_LANGID_ENGLISH)
        return "en";
      if (name.language_id >= 0x100)
        return std::nullopt;
      throw TUnsure{};
    default:
      return std::nullopt;
  }
}

// Without the spaces before and after it, as fontconfig trims.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

std::string WithoutSpaces(std::string text) {
  std::erase(text, ' ');
  return text;
}

// Equal as fontconfig compares names: in its case folding, spaces left out.
bool SameName(const std::string& a, const std::string& b) {
  return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(WithoutSpaces(a).c_str()),
                            reinterpret_cast<const FcChar8*>(WithoutSpaces(b).c_str())) == 0;
}

bool Blank(const char* text) {
  return text == nullptr || WithoutSpaces(text).empty();
}

struct TNameRecord {
  FT_SfntName Name;
  FT_UInt Index;
  // fontconfig's order: by platform, name id, encoding, the platform's English first, then by
  // language and by index.
  auto Key() const {
    const bool english =
        (Name.platform_id == TT_PLATFORM_MACINTOSH && Name.language_id == TT_MAC_LANGID_ENGLISH) ||
        (Name.platform_id == TT_PLATFORM_MICROSOFT &&
         Name.language_id == TT_MS_LANGID_ENGLISH_UNITED_STATES);
    return std::make_tuple(Name.platform_id, Name.name_id, Name.encoding_id, !english,
                           Name.language_id, Index);
  }
};

std::vector<TNameRecord> SortedNames(FT_Face face) {
  std::vector<TNameRecord> records(FT_Get_Sfnt_Name_Count(face));
  for (FT_UInt i = 0; i < records.size(); ++i) {
    if (FT_Get_Sfnt_Name(face, i, &records[i].Name) != 0)
      throw TUnsure{};
    records[i].Index = i;
  }
  std::sort(records.begin(), records.end(),
            [](const TNameRecord& a, const TNameRecord& b) { return a.Key() < b.Key(); });
  return records;
}

// Adds each name of the ids, platform by platform, that converts and is not there yet.
void AddNames(const std::vector<TNameRecord>& records, const auto& ids,
              std::vector<std::string>& names, std::vector<std::string>* languages) {
  for (const FT_UShort platform : kPlatformOrder) {
    for (const FT_UShort id : ids) {
      for (const TNameRecord& record : records) {
        const FT_SfntName& name = record.Name;
        if (name.platform_id != platform || name.name_id != id)
          continue;
        const std::optional<TConverted> converted = Converted(name);
        if (!converted || Blank(converted->Text.c_str()))
          continue;
        std::string text = Trimmed(converted->Text);
        if (std::any_of(names.begin(), names.end(),
                        [&](const std::string& had) { return SameName(had, text); }))
          continue;
        if (converted->SureOnlyAsDuplicate)
          throw TUnsure{};
        // fontconfig gives a name without a language none until a later name has one, when it
        // pads the languages with "und" up to that name.
        if (languages != nullptr) {
          if (std::optional<std::string> language = LanguageOf(name)) {
            languages->resize(names.size(), "und");
            languages->push_back(std::move(*language));
          }
        }
        names.push_back(std::move(text));
      }
    }
  }
}

// What fontconfig names a file's family when nothing else does: its name up to the last dot.
std::string FamilyFromFileName(const std::string& file) {
  const std::string base = file.substr(file.rfind('/') + 1);
  return base.substr(0, base.rfind('.'));
}

bool IsSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

TFaceNames NamesOf(FT_Face face, const std::string& file) {
  if (!FT_IS_SFNT(face))
    throw TUnsure{};
  const std::vector<TNameRecord> records = SortedNames(face);
  TFaceNames names;
  AddNames(records, kFamilyIds, names.Families, &names.FamilyLanguages);
  AddNames(records, kStyleIds, names.Styles, nullptr);
  if (names.Families.empty() && !Blank(face->family_name)) {
    names.Families.emplace_back(face->family_name);
    names.FamilyLanguages.emplace_back("en");
  }
  if (names.Styles.empty())
    names.Styles.emplace_back(Blank(face->style_name) ? "Regular" : face->style_name);
  if (names.Families.empty() && !file.empty()) {
    names.Families.push_back(FamilyFromFileName(file));
    names.FamilyLanguages.emplace_back("en");
  }
  if (names.Families.empty())
    throw TUnsure{};  // fontconfig fails the face
  // Where it makes a full name, fontconfig trims the white space after its English family (or
  // its first) and before a style in place, shifting the style's letters without moving its end.
  const auto english = std::find(names.FamilyLanguages.begin(), names.FamilyLanguages.end(), "en");
  const std::string& family =
      names.Families[english == names.FamilyLanguages.end()
                         ? 0
                         : static_cast<std::size_t>(english - names.FamilyLanguages.begin())];
  if ((!family.empty() && IsSpace(family.back())) ||
      std::any_of(names.Styles.begin(), names.Styles.end(), [](const std::string& style) {
        return !style.empty() && IsSpace(style.front());
      }))
    throw TUnsure{};
  return names;
}

// The thread's FreeType library, made once (making one costs more than reading a face's names).
FT_Library ThreadLibrary() {
  struct TLibrary {
    FT_Library Library = nullptr;
    TLibrary() {
      if (FT_Init_FreeType(&Library) != 0)
        Library = nullptr;
    }
    ~TLibrary() {
      if (Library != nullptr)
        FT_Done_FreeType(Library);
    }
  };
  thread_local const TLibrary library;
  return library.Library;
}

}  // namespace

std::optional<std::vector<TFaceNames>> SfntFileNames(int descriptor, const std::string& name) {
  const FT_Library library = ThreadLibrary();
  struct stat status {};
  if (library == nullptr || ::fstat(descriptor, &status) != 0 || status.st_size <= 0)
    return std::nullopt;
  TFileWindow file(descriptor, static_cast<unsigned long>(status.st_size));
  std::vector<TFaceNames> faces;
  try {
    long count = 0;
    for (long index = 0; index == 0 || index < count; ++index) {
      FT_StreamRec stream = file.Stream();
      FT_Open_Args args{};
      args.flags = FT_OPEN_STREAM;
      args.stream = &stream;
      FT_Face opening = nullptr;
      // FreeType opens some faces by their file's name only (a Mac font's resource fork).
      if (FT_Open_Face(library, &args, index, &opening) != 0)
        return std::nullopt;
      const std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> face(opening, FT_Done_Face);
      count = face->num_faces;
      faces.push_back(NamesOf(face.get(), name));
    }
  } catch (const TUnsure&) {
    return std::nullopt;
  }
  return faces;
}

}  // namespace glyphdeck
