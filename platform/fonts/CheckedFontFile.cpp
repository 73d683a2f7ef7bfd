#include "CheckedFontFile.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>

namespace glyphdeck {
namespace {

// The descriptors kept for installed files take numbers in turn from this one up, so that a
// number comes back only after all the others: Qt and FreeType know a face by its file name,
// and a face of a removed file that some font still holds must not pass for a later file's.
constexpr int kFirstKeptDescriptor = 64;

// Whether no descriptor can have the number.
bool PastTheLimit(int number) {
  rlimit limit{};
  return ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
         static_cast<rlim_t>(number) >= limit.rlim_cur;
}

// Moves the descriptor to the next free number in turn (installations run on the GUI
// thread); keeps it where it is when none is free.
int ToNextNumber(int fd) {
  static int next = kFirstKeptDescriptor;
  if (PastTheLimit(next))
    next = kFirstKeptDescriptor;
  int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, next);
  if (moved < 0 && next != kFirstKeptDescriptor)
    moved = ::fcntl(fd, F_DUPFD_CLOEXEC, kFirstKeptDescriptor);
  if (moved < 0)
    return fd;
  ::close(fd);
  next = moved + 1;
  return moved;
}

// A collection's header tells its number of faces before anything reads them.
bool ClaimsTooManyFaces(int fd) {
  std::array<unsigned char, 12> header{};
  if (::pread(fd, header.data(), header.size(), 0) != static_cast<ssize_t>(header.size()))
    return false;
  if (header[0] != 't' || header[1] != 't' || header[2] != 'c' || header[3] != 'f')
    return false;
  const std::uint32_t faces = std::uint32_t{header[8]} << 24 | std::uint32_t{header[9]} << 16 |
                              std::uint32_t{header[10]} << 8 | header[11];
  return faces > static_cast<std::uint32_t>(kMostFontFaces);
}

}  // namespace

TCheckedFontFile::TCheckedFontFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0 || ClaimsTooManyFaces(fd)) {
    ::close(fd);
    return;
  }
  FFd = ToNextNumber(fd);
}

TCheckedFontFile::~TCheckedFontFile() {
  if (FFd >= 0)
    ::close(FFd);
}

TCheckedFontFile::TCheckedFontFile(TCheckedFontFile&& other) noexcept : FFd(other.FFd) {
  other.FFd = -1;
}

QString TCheckedFontFile::Name() const {
  return QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(FFd);
}

}  // namespace glyphdeck
