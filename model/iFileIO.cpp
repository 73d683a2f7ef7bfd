#include "iFileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "iFd.h"
#include "iText.h"

namespace glyphdeck {
namespace {

// A temporary file of WriteFileAtomically is "." + the file's name + kTempMarker + six
// characters that mkostemp picks, so that no file of anyone else's can be taken for one.
constexpr std::string_view kTempMarker = ".glyphdeck-save-";
constexpr std::size_t kTempRandomLength = 6;

bool IsTempName(std::string_view name) {
  const std::size_t marker = name.rfind(kTempMarker);
  if (!name.starts_with('.') || marker == std::string_view::npos || marker < 2)
    return false;
  const std::string_view random = name.substr(marker + kTempMarker.size());
  return random.size() == kTempRandomLength &&
         std::all_of(random.begin(), random.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

// What a file that is not regular is, for the reason of a refused read.
std::string NotARegularFile(mode_t mode) {
  if (S_ISDIR(mode))
    return std::strerror(EISDIR);
  const char* kind = S_ISFIFO(mode)                   ? "a named pipe"
                     : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                     : S_ISSOCK(mode)                 ? "a socket"
                                                      : "of an unknown kind";
  return std::string("Not a regular file: ") + kind;
}

TFileResult TooLarge(std::size_t limit) {
  return {false, "File too large: more than " + std::to_string(limit) + " bytes"};
}

mode_t CreationMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The file a write to path replaces: where the chain of symbolic links that starts at path
// ends, or path itself. Links among the folders need no following: the temporary file lands
// in the same folder either way.
TFileResult FinalTarget(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop < 40; ++hop) {  // the kernel's own bound on a chain of links
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
      return {};  // not a link, or nothing there: the write says what is wrong, if anything
    char link[PATH_MAX];
    const ssize_t n = ::readlink(target.c_str(), link, sizeof link);
    if (n < 0)
      return TFileResult::Failed(errno);
    if (static_cast<std::size_t>(n) == sizeof link)
      return TFileResult::Failed(ENAMETOOLONG);
    std::string to(link, static_cast<std::size_t>(n));
    target = to.starts_with('/') ? std::move(to) : std::string(FolderPart(target)) + to;
  }
  return TFileResult::Failed(ELOOP);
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

// Removes the regular files of the user's own in the folder whose names the test picks; the
// test sees every entry, not followed if it is a link.
void RemoveTemporaryFiles(
    const std::string& folder,
    const std::function<bool(const std::string& name, const struct stat& st)>& isTemporary) {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()),
                                                ::closedir);
  if (!dir)
    return;
  const int dirFd = ::dirfd(dir.get());
  while (const dirent* entry = ::readdir(dir.get())) {
    struct stat st {};
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        isTemporary(entry->d_name, st) && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
      ::unlinkat(dirFd, entry->d_name, 0);
    }
  }
}

}  // namespace

TFileResult TFileResult::Failed(int error) {
  return {false, std::strerror(error)};
}

TFileResult ReadWholeFile(const std::string& path, std::string& bytes, bool& missing,
                          std::size_t limit) {
  bytes.clear();
  missing = false;
  TFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT) {
      missing = true;
      return {};
    }
    return TFileResult::Failed(errno);
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0)
    return TFileResult::Failed(errno);
  if (!S_ISREG(st.st_mode))
    return {false, NotARegularFile(st.st_mode)};
  if (static_cast<std::uintmax_t>(st.st_size) > limit)
    return TooLarge(limit);
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  // Up to one byte beyond the limit, for a file that grows or reports no size (/proc).
  char buffer[1 << 16];
  for (;;) {
    const std::size_t wanted = std::min(sizeof buffer, limit + 1 - bytes.size());
    const ssize_t n = ::read(fd.Get(), buffer, wanted);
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
    if (bytes.size() > limit) {
      bytes.clear();
      return TooLarge(limit);
    }
  }
  return {};
}

bool IsRegularFile(std::string_view path) {
  struct stat st {};
  return !path.empty() && path.find('\0') == std::string_view::npos &&
         ::stat(std::string(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

TFileResult CreateFolder(const std::string& folder, TFolderAccess access) {
  const mode_t mode = access == TFolderAccess::OwnerOnly ? 0700 : 0777;
  // Each folder on the way, the top one first; one that exists answers EEXIST.
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string part = folder.substr(0, end);
    if (::mkdir(part.c_str(), mode) != 0 && errno != EEXIST)
      return TFileResult::Failed(errno);
    if (end == std::string::npos)
      break;
  }
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0)
    return TFileResult::Failed(errno);
  return S_ISDIR(st.st_mode) ? TFileResult{} : TFileResult::Failed(ENOTDIR);
}

TFileResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                                TDurability durability) {
  const bool flushed = durability == TDurability::Flushed;
  std::string target;
  if (TFileResult found = FinalTarget(path, target); !found)
    return found;
  struct stat old {};
  mode_t mode = CreationMode();
  if (::stat(target.c_str(), &old) == 0) {
    // Renamed over, a device or a FIFO would be gone for everyone who uses it.
    if (!S_ISREG(old.st_mode))
      return {false, NotARegularFile(old.st_mode)};
    mode = old.st_mode & 0777;
  }
  const std::string folder(FolderPart(target));
  std::string temp = folder + "." + std::string(FileNamePart(target)) + std::string(kTempMarker) +
                     std::string(kTempRandomLength, 'X');
  TFd fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.Get() < 0)
    return TFileResult::Failed(errno);
  int error = 0;
  if (::fchmod(fd.Get(), mode) != 0 || !WriteAll(fd.Get(), bytes) ||
      (flushed && ::fsync(fd.Get()) != 0)) {
    error = errno;
  }
  if (fd.Close() != 0 && error == 0)
    error = errno;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
    error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return TFileResult::Failed(error);
  }
  if (flushed) {
    TFd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
      ::fsync(dir.Get());
  }
  return {};
}

void RemoveInterruptedWrites(const std::string& folder) {
  const std::string prefix = folder.ends_with('/') ? folder : folder + "/";
  std::vector<std::string> targets;
  RemoveTemporaryFiles(prefix, [&prefix, &targets](const std::string& name, const struct stat& st) {
    std::string target;
    if (S_ISLNK(st.st_mode) && FinalTarget(prefix + name, target) && target != prefix + name)
      targets.push_back(std::move(target));
    return IsTempName(name);
  });
  // A linked file is written through a temporary file beside its target. Only that file's own
  // are taken there: the folder may be anyone's.
  for (const std::string& target : targets) {
    const std::string own = "." + std::string(FileNamePart(target)) + std::string(kTempMarker);
    RemoveTemporaryFiles(std::string(FolderPart(target)),
                         [&own](const std::string& name, const struct stat&) {
                           return name.size() == own.size() + kTempRandomLength &&
                                  name.starts_with(own) && IsTempName(name);
                         });
  }
}

void TKeptFile::Loaded(const std::string& path, const TFileResult& read) {
  if (!read) {
    FPath = path;
    FReason = read.Reason;
  } else if (path == FPath) {
    FPath.clear();
  }
}

TFileResult TKeptFile::MayWrite(const std::string& path) const {
  if (FPath.empty() || path != FPath)
    return {};
  return {false, "left as it is, since it could not be read: " + FReason};
}

}  // namespace glyphdeck
