// Any bytes as a font file: where the name table reader answers, its families, languages and
// styles are those FcFreeTypeQuery gives, face by face. The reader never crashes.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFontFile.h"
#include "platform/fonts/FontConfigFamilies.h"
#include "platform/fonts/SfntFaceNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int fd = FuzzFontFile(data, size);
  if (fd < 0)
    return 0;
  const std::string name = "/proc/self/fd/" + std::to_string(fd);
  const auto read = glyphdeck::SfntFileNames(fd, name);
  if (read && *read != glyphdeck::FontConfigFileNames(name))
    std::abort();
  ::close(fd);
  return 0;
}
