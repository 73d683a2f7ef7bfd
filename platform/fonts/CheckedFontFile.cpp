#include "CheckedFontFile.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace glyphdeck {
namespace {

// The descriptors kept for installed files take numbers in turn from this one up, so that a
// number comes back only after all the others: fontconfig knows a face by its file name,
// and a face of a removed file that some font still holds must not pass for a later file's.
constexpr int kFirstKeptDescriptor = 64;

// The descriptor table is made to hold numbers below this one at the start.
constexpr int kReservedDescriptors = 4096;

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

}  // namespace

void ReserveKeptDescriptors() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
    return;
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
  const int root = ::open("/", O_PATH | O_CLOEXEC);
  if (root < 0)
    return;
  int top = kReservedDescriptors - 1;
  if (limit.rlim_cur != RLIM_INFINITY && static_cast<rlim_t>(top) >= limit.rlim_cur)
    top = static_cast<int>(limit.rlim_cur) - 1;
  // Taking the highest number grows the table once; a number in use makes the kernel take
  // the next free one above it.
  const int highest = ::fcntl(root, F_DUPFD_CLOEXEC, top);
  if (highest >= 0)
    ::close(highest);
  ::close(root);
}

TCheckedFontFile::TCheckedFontFile(const std::string& path) {
  struct stat status {};
  const int fd = OpenCheckedFontFile(path, status);
  if (fd >= 0)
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
