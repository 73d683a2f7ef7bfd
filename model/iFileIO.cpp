#include "iFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "iText.h"

namespace glyphdeck {
namespace {

class TFd {
 public:
  explicit TFd(int fd) : FFd(fd) {}
  ~TFd() {
    if (FFd >= 0)
      ::close(FFd);
  }
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  int Get() const { return FFd; }
  // Closes now, reporting the error that a plain close would lose.
  int Close() {
    const int rc = ::close(FFd);
    FFd = -1;
    return rc;
  }

 private:
  int FFd;
};

mode_t CreationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

TFileResult TFileResult::Failed(int error) {
  return {false, std::strerror(error)};
}

TFileResult ReadWholeFile(const std::string& path, std::string& bytes, bool& missing) {
  bytes.clear();
  missing = false;
  TFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT) {
      missing = true;
      return {};
    }
    return TFileResult::Failed(errno);
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) == 0 && st.st_size > 0)
    bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n == 0)
      break;
    if (n < 0) {
      if (errno == EINTR)
        continue;
      const int error = errno;
      bytes.clear();
      return TFileResult::Failed(error);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return {};
}

TFileResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::string folder(FolderPart(path));
  std::string temp = folder + "." + std::string(FileNamePart(path)) + ".XXXXXX";
  TFd fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.Get() < 0)
    return TFileResult::Failed(errno);
  int error = 0;
  if (::fchmod(fd.Get(), CreationMode()) != 0 || !WriteAll(fd.Get(), bytes) ||
      ::fsync(fd.Get()) != 0) {
    error = errno;
  }
  if (fd.Close() != 0 && error == 0)
    error = errno;
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
    error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return TFileResult::Failed(error);
  }
  TFd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0)
    ::fsync(dir.Get());
  return {};
}

}  // namespace glyphdeck
