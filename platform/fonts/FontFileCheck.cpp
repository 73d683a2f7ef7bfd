/*
 * Opens a font file without blocking and hands out its descriptor only when the status and the
 * header read through that same descriptor pass, so the caller reads the file that was checked.
 */
#include "FontFileCheck.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>

namespace glyphdeck {
namespace {

// A collection's header tells its number of faces before anything reads them.
bool ClaimsTooManyFaces(int fd) {
  std::array<unsigned char, 12> header{};
  if (::pread(fd, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()))
    return false;
  if (header[0] != 't' || header[1] != 't' || header[2] != 'c' || header[3] != 'f')
    return false;
  // The count is big-endian at byte 8: 00 00 10 00 is 4096 and still passes, 00 00 10 01 is one
  // too many.
  const std::uint32_t faces = std::uint32_t{header[8]} << 24 | std::uint32_t{header[9]} << 16 |
                              std::uint32_t{header[10]} << 8 | header[11];
  return faces > static_cast<std::uint32_t>(kMostFontFaces);
}

}  // namespace

int OpenCheckedFontFile(const std::string& path, struct stat& status) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return -1;
  // On success the caller owns the descriptor; a file that fails is closed here.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size == 0 ||
      ClaimsTooManyFaces(fd)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace glyphdeck
