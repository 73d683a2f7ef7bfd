// What the font fuzzers share: their input as a font file, and the leaks of the libraries
// that are not theirs.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

// As in tests/lsan.supp: fontconfig keeps what it parsed of its configuration, and FreeType
// 2.12 loses a stream on a failed WOFF opening.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libfreetype.so\n";
}

// The bytes as an anonymous file, open by descriptor (the caller closes it); -1 when it cannot
// be made.
inline int FuzzFontFile(const std::uint8_t* data, std::size_t size) {
  const int fd = ::memfd_create("fuzz-font", MFD_CLOEXEC);
  if (fd >= 0 && size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size)) {
    ::close(fd);
    return -1;
  }
  return fd;
}
