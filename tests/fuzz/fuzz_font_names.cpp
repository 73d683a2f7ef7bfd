// Any bytes as a font file: where the name table reader answers, its families, languages and
// styles are those FcFreeTypeQuery gives, face by face. The reader never crashes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/fonts/FontConfigFamilies.h"
#include "platform/fonts/SfntFaceNames.h"

// As in tests/lsan.supp: fontconfig keeps what it parsed of its configuration, and FreeType
// 2.12 loses a stream on a failed WOFF opening.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libfreetype.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int fd = ::memfd_create("fuzz-font", MFD_CLOEXEC);
  if (fd < 0)
    return 0;
  if (size > 0 && ::write(fd, data, size) != static_cast<ssize_t>(size)) {
    ::close(fd);
    return 0;
  }
  const std::string name = "/proc/self/fd/" + std::to_string(fd);
  const auto read = glyphdeck::SfntFileNames(fd, name);
  if (read && *read != glyphdeck::FontConfigFileNames(name))
    std::abort();
  ::close(fd);
  return 0;
}
