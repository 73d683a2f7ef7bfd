#include "FontFaces.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace glyphdeck {
namespace {

// One FreeType library for the life of the process (used from the GUI thread only).
FT_Library Library() {
  static const FT_Library library = [] {
    FT_Library created = nullptr;
    return FT_Init_FreeType(&created) == 0 ? created : nullptr;
  }();
  return library;
}

// Face index -1 only checks the format and reports how many faces the file holds.
int FacesInMemory(const void* data, std::size_t size) {
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(Library(), static_cast<const FT_Byte*>(data), static_cast<FT_Long>(size),
                         -1, &face) != 0) {
    return 0;
  }
  const FT_Long faces = face->num_faces;
  FT_Done_Face(face);
  return faces > 0 && faces <= kMostFontFaces ? static_cast<int>(faces) : 0;
}

}  // namespace

int CountFontFaces(const std::string& path) {
  if (Library() == nullptr)
    return 0;
  // Opened without blocking, so that a FIFO or a device is seen for what it is before
  // anything reads from it; FreeType then reads the file that was checked.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return 0;
  struct stat st {};
  int faces = 0;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    const auto size = static_cast<std::size_t>(st.st_size);
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (data != MAP_FAILED) {
      faces = FacesInMemory(data, size);
      ::munmap(data, size);
    }
  }
  ::close(fd);
  return faces;
}

}  // namespace glyphdeck
