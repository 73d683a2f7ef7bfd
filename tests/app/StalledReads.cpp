// Preloaded into a run: a read of a file whose name ends in "stalled.ttf" never returns, as on
// a network share that has stopped answering. The first such read makes "<file>.reached", so
// that a test knows that a thread is stuck in it.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr char kStalledEnd[] = "stalled.ttf";

// The descriptor's file when reads of it stall.
std::string StalledFile(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[PATH_MAX];
  const ssize_t length = ::readlink(link, target, sizeof target);
  const auto end = static_cast<ssize_t>(std::strlen(kStalledEnd));
  if (length < end || std::memcmp(target + length - end, kStalledEnd, end) != 0)
    return {};
  return std::string(target, static_cast<std::size_t>(length));
}

void StallIfStalled(int fd) {
  const std::string file = StalledFile(fd);
  if (file.empty())
    return;
  ::close(::open((file + ".reached").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  for (;;)
    ::pause();
}

using TPread = ssize_t (*)(int, void*, size_t, off_t);

ssize_t RealPread(int fd, void* buffer, size_t count, off_t offset) {
  static const auto real = reinterpret_cast<TPread>(::dlsym(RTLD_NEXT, "pread64"));
  return real(fd, buffer, count, offset);
}

}  // namespace

// Every name under which the program's reads reach the C library (_FORTIFY_SOURCE's checked
// ones included).
extern "C" {

ssize_t pread64(int fd, void* buffer, size_t count, off_t offset) {
  StallIfStalled(fd);
  return RealPread(fd, buffer, count, offset);
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
  return pread64(fd, buffer, count, offset);
}

ssize_t __pread64_chk(int fd, void* buffer, size_t count, off_t offset, size_t) {
  return pread64(fd, buffer, count, offset);
}

ssize_t __pread_chk(int fd, void* buffer, size_t count, off_t offset, size_t) {
  return pread64(fd, buffer, count, offset);
}
}
