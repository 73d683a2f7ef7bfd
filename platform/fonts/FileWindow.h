// FreeType reads a file through an open descriptor, by pread: a file cut short meanwhile reads
// as short, where a mapping of it would fault. Its reads are mostly small and near each other
// (a table's fields, a character map's segments), so they are served from a window of the file
// read ahead, which saves a system call for nearly every one. No system call reads more than
// the window, and once the stop token asks, the file reads as ended.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <stop_token>

namespace glyphdeck {

class TFileWindow {
 public:
  TFileWindow(int fd, unsigned long size, std::stop_token stop = {});
  TFileWindow(const TFileWindow&) = delete;
  TFileWindow& operator=(const TFileWindow&) = delete;

  // A stream for one face that FT_Open_Face opens (FT_OPEN_STREAM); it must outlive the face.
  FT_StreamRec Stream();

 private:
  static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                            unsigned long count);
  unsigned long Read(unsigned long offset, unsigned char* buffer, unsigned long count);
  unsigned long ReadFile(unsigned long offset, unsigned char* buffer, unsigned long count) const;

  const int FFd;
  const unsigned long FSize;
  const std::stop_token FStop;
  unsigned long FStart = 0;
  unsigned long FLength = 0;
  std::array<unsigned char, 64 * 1024> FBytes;
};

}  // namespace glyphdeck
