// A font file opened once and checked, which Qt, FreeType and the session's other programs
// then read through the open descriptor and never by the path the user gave, which anyone who
// can write its folder could meanwhile point at something else (a FIFO would block the window,
// and every program that reads the session's fonts, for good).
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

namespace glyphdeck {

// The most faces a font file may hold. The largest real collections bundle a whole type
// family in one file (Iosevka's all-in-one collection: 8 subfamilies, 9 weights, 3 slopes
// and 2 widths, about 430 faces; the CJK super collections about 70), an order of magnitude
// below. Every face costs Qt and fontconfig a read and a cache entry (about 0.15 ms and
// 700 bytes each), so a file that claims 100,000 faces would block the window for seconds
// and leave every program of the session a cache of tens of megabytes to load.
inline constexpr int kMostFontFaces = 4096;

class TCheckedFontFile {
 public:
  // Opens the file when it is a regular file once links are followed (a FIFO or a device is
  // seen for what it is before anything reads from it) and not a collection of more than
  // kMostFontFaces faces; Usable() tells.
  explicit TCheckedFontFile(const std::string& path);
  ~TCheckedFontFile();
  TCheckedFontFile(TCheckedFontFile&& other) noexcept;
  TCheckedFontFile& operator=(TCheckedFontFile&&) = delete;
  TCheckedFontFile(const TCheckedFontFile&) = delete;
  TCheckedFontFile& operator=(const TCheckedFontFile&) = delete;

  bool Usable() const { return FFd >= 0; }
  // The name by which the kernel opens this very file again (/proc/<pid>/fd/<N>, which the
  // user's other programs may open too), whatever is at its path by now. It lasts as long as
  // this object.
  QString Name() const;

 private:
  int FFd = -1;
};

}  // namespace glyphdeck
