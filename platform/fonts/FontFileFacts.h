// What a font file's faces say about themselves, read from the file without installing it:
// FreeType opens each face and fontconfig's query of the face gives its families and the
// languages it covers, the very languages fc-scan gives for the file; the first face that
// fontconfig reads gives the file's details (maker, licence, format, axes, features).
#pragma once

#include <stop_token>
#include <string>
#include <vector>

#include "model/iFontFactsCache.h"

struct FT_LibraryRec_;

namespace glyphdeck {

// One per thread: a FreeType library object is not to be shared between threads.
class TFontFileFactsReader {
 public:
  TFontFileFactsReader();
  ~TFontFileFactsReader();
  TFontFileFactsReader(const TFontFileFactsReader&) = delete;
  TFontFileFactsReader& operator=(const TFontFileFactsReader&) = delete;

  // The facts of the file's faces (the file checked as OpenCheckedFontFile checks it), and the
  // stamp of the very file read. False when there was no regular file to read: then the facts
  // say it covers nothing and the stamp is not set. Once stop is requested the reading ends at
  // its next read of the file, the facts cut short.
  bool Read(const std::string& path, TFontFacts& facts, TFileStamp& stamp,
            std::stop_token stop = {}) const;

 private:
  FT_LibraryRec_* FLibrary = nullptr;
};

// Every language code fontconfig knows, sorted.
std::vector<std::string> FontconfigLanguages();

}  // namespace glyphdeck
