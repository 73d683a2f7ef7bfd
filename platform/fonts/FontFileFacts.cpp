/*
 * Collects what a font file says of itself by opening its faces one after another through a single
 * read window and merging fontconfig's answer for each. Families keep the order they were first
 * seen in, languages end up sorted, and the long texts of the details are cut short. A file that
 * passes the check but yields no usable face still counts as read, with empty facts and its stamp.
 */
#include "FontFileFacts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H
// After FreeType's and fontconfig's own headers, which it needs.
#include <fontconfig/fcfreetype.h>

#include <algorithm>
#include <memory>
#include <set>

#include "FaceDetails.h"
#include "FileWindow.h"
#include "FontFileCheck.h"
#include "model/iFd.h"

namespace glyphdeck {
namespace {

// The set only tells whether a name was met before, in this face or an earlier one; the vector
// keeps the order. Names differing in case count as different.
void AddFamilies(FcPattern* pattern, std::set<std::string>& seen, std::vector<std::string>& into) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    std::string family(reinterpret_cast<const char*>(value));
    if (seen.insert(family).second)
      into.push_back(std::move(family));
  }
}

void AddLanguages(FcPattern* pattern, std::set<std::string>& languages) {
  FcLangSet* langSet = nullptr;
  if (FcPatternGetLangSet(pattern, FC_LANG, 0, &langSet) != FcResultMatch)
    return;
  // The language set stays the pattern's, but this string set is a new one that has to be
  // destroyed here.
  FcStrSet* codes = FcLangSetGetLangs(langSet);
  FcStrList* list = FcStrListCreate(codes);
  while (FcChar8* code = FcStrListNext(list))
    languages.emplace(reinterpret_cast<const char*>(code));
  FcStrListDone(list);
  FcStrSetDestroy(codes);
}

// The hint shows a line of each text and Find looks into the texts' starts: a licence may be its
// whole text, kilobytes a file that every listed file of it would hold.
constexpr std::size_t kMostDetailBytes = 256;

void Bound(std::string& text) {
  if (text.size() <= kMostDetailBytes)
    return;
  std::size_t end = kMostDetailBytes;
  // UTF-8 continuation bytes are 10xxxxxx. If a three-byte character starts at byte 255, byte 256
  // is such a byte, so the end steps back to 255 and the character is dropped whole.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)  // inside a character
    --end;
  text.resize(end);
  // Resizing alone would keep the long text's memory.
  text.shrink_to_fit();
}

std::shared_ptr<const TFaceDetails> FactsDetails(FT_Face face) {
  TFaceDetails details = ReadFaceDetails(face);
  for (std::string* text : {&details.Version, &details.Designer, &details.Manufacturer,
                            &details.LicenceDescription, &details.LicenceUrl, &details.Copyright})
    Bound(*text);
  return std::make_shared<const TFaceDetails>(std::move(details));
}

}  // namespace

TFontFileFactsReader::TFontFileFactsReader() {
  FT_Library library = nullptr;
  // When this fails FLibrary stays null, and Read gives a file's stamp but no facts.
  if (FT_Init_FreeType(&library) == 0)
    FLibrary = library;
}

TFontFileFactsReader::~TFontFileFactsReader() {
  if (FLibrary != nullptr)
    FT_Done_FreeType(FLibrary);
}

bool TFontFileFactsReader::Read(const std::string& path, TFontFacts& facts, TFileStamp& stamp,
                                std::stop_token stop) const {
  facts = {};
  struct stat status {};
  const TFd file(OpenCheckedFontFile(path, status));
  if (file.Get() < 0)
    return false;
  stamp = FileStampOf(status);
  if (FLibrary == nullptr)
    return true;
  std::set<std::string> families;
  std::set<std::string> languages;
  // The window carries its 64 KiB buffer inside itself, so the heap keeps that off the stack. One
  // window serves all the faces, which can then reuse bytes already read.
  const auto window =
      std::make_unique<TFileWindow>(file.Get(), static_cast<unsigned long>(status.st_size), stop);
  long faces = 1;
  // Face 0 tells how many faces there are. If it cannot be opened, faces stays 1 and the loop
  // ends; a later face that cannot be opened is merely skipped.
  for (long index = 0; index < faces && index < kMostFontFaces && !stop.stop_requested(); ++index) {
    // The face reads through this stream until FT_Done_Face, so both end within the same pass of
    // the loop.
    FT_StreamRec stream = window->Stream();
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &stream;
    FT_Face face = nullptr;
    if (FT_Open_Face(FLibrary, &args, index, &face) != 0)
      continue;
    if (index == 0)
      faces = face->num_faces;
    const auto name = reinterpret_cast<const FcChar8*>(path.c_str());
    if (FcPattern* pattern =
            FcFreeTypeQueryFace(face, name, static_cast<unsigned>(index), nullptr)) {
      facts.Readable = true;
      AddFamilies(pattern, families, facts.Families);
      AddLanguages(pattern, languages);
      FcPatternDestroy(pattern);
      // Null until the first face fontconfig can read, which need not be face 0. This has to come
      // before FT_Done_Face, as the details are read from the open face.
      if (facts.Details == nullptr)
        facts.Details = FactsDetails(face);
    }
    FT_Done_Face(face);
  }
  facts.Languages = TLanguageSet(std::vector<std::string>(languages.begin(), languages.end()));
  return true;
}

std::vector<std::string> FontconfigLanguages() {
  std::vector<std::string> codes;
  FcStrSet* langs = FcGetLangs();
  FcStrList* list = FcStrListCreate(langs);
  while (FcChar8* code = FcStrListNext(list))
    codes.emplace_back(reinterpret_cast<const char*>(code));
  FcStrListDone(list);
  FcStrSetDestroy(langs);
  // The order fontconfig lists the codes in is not relied on; they are sorted by their bytes.
  std::sort(codes.begin(), codes.end());
  return codes;
}

}  // namespace glyphdeck
