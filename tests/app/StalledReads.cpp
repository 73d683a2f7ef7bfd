// Preloaded into a run: a read of a file or a folder whose name ends in "stalled" (before its
// extension) never returns, as on a network share that has stopped answering. Such a read
// makes "<name>.reached" first, so that a test knows that a thread is stuck in it.

// It defines the C library's reads, which the checked ones would define inline.
#undef _FORTIFY_SOURCE

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The descriptor's file or folder when reads of it stall.
std::string StalledName(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[PATH_MAX];
  const ssize_t length = ::readlink(link, target, sizeof target);
  if (length <= 0)
    return {};
  const std::string name(target, static_cast<std::size_t>(length));
  for (const char* end : {"stalled", "stalled.ttf"}) {
    if (name.size() >= std::strlen(end) && name.ends_with(end))
      return name;
  }
  return {};
}

void StallIfStalled(int fd) {
  const std::string name = StalledName(fd);
  if (name.empty())
    return;
  ::close(::open((name + ".reached").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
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

dirent64* readdir64(DIR* folder) {
  using TReaddir = dirent64* (*)(DIR*);
  static const auto real = reinterpret_cast<TReaddir>(::dlsym(RTLD_NEXT, "readdir64"));
  StallIfStalled(::dirfd(folder));
  return real(folder);
}

dirent* readdir(DIR* folder) {
  return reinterpret_cast<dirent*>(readdir64(folder));
}
}
