// A font file opened once and checked, which fontconfig, the sample renderer and the session's
// other programs then read through the open descriptor and never by the path the user gave,
// which anyone who can write its folder could meanwhile point at something else (a FIFO would
// block the window, and every program that reads the session's fonts, for good).
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

#include "FontFileCheck.h"

namespace glyphdeck {

// Raises the soft limit of descriptors to the hard one (every added file keeps one open, and
// the usual 1,024 would stop a list short of a thousand installations) and grows the
// process's descriptor table to hold the numbers that the first few thousand take. Call it
// while the process has a single thread: the kernel grows a table that threads share only
// after a grace period of milliseconds, which a batch of installations would otherwise wait
// out at 128, 256, 512... descriptors. Later calls cost little.
void ReserveKeptDescriptors();

class TCheckedFontFile {
 public:
  // Opens the file when it passes OpenCheckedFontFile; Usable() tells.
  explicit TCheckedFontFile(const std::string& path);
  ~TCheckedFontFile();
  TCheckedFontFile(TCheckedFontFile&& other) noexcept;
  TCheckedFontFile& operator=(TCheckedFontFile&&) = delete;
  TCheckedFontFile(const TCheckedFontFile&) = delete;
  TCheckedFontFile& operator=(const TCheckedFontFile&) = delete;

  bool Usable() const { return FFd >= 0; }
  // The open descriptor (-1 when not usable), which the sample renderer reads the file by.
  int Descriptor() const { return FFd; }
  // The name by which the kernel opens this very file again (/proc/<pid>/fd/<N>, which the
  // user's other programs may open too), whatever is at its path by now. It lasts as long as
  // this object.
  QString Name() const;

 private:
  int FFd = -1;
};

}  // namespace glyphdeck
