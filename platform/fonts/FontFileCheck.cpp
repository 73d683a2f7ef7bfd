#include "FontFileCheck.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace glyphdeck {
namespace {

std::uint32_t BigEndian32(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// The header tells a collection's number of faces, and the size a compressed font unpacks to
// (WOFF's and WOFF2's totalSfntSize), before anything reads them.
bool ClaimsTooMuch(int fd) {
  std::array<unsigned char, 20> header{};
  const ssize_t got = ::pread(fd, header.data(), header.size(), 0);
  if (got < 12)
    return false;
  const std::string_view tag(reinterpret_cast<const char*>(header.data()), 4);
  if (tag == "ttcf")
    return BigEndian32(&header[8]) > static_cast<std::uint32_t>(kMostFontFaces);
  if ((tag == "wOFF" || tag == "wOF2") && got == static_cast<ssize_t>(header.size()))
    return BigEndian32(&header[16]) > kMostUnpackedFontBytes;
  return false;
}

}  // namespace

int OpenCheckedFontFile(const std::string& path, struct stat& status) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return -1;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size == 0 ||
      ClaimsTooMuch(fd)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace glyphdeck
