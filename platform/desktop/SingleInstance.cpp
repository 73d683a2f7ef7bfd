#include "SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtGlobal>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "AppFolders.h"
#include "RuntimeFolder.h"
#include "StartRefusal.h"

namespace glyphdeck {
namespace {

// The program's own name for its lock, the same for every copy and version.
constexpr char kInstanceGuid[] = "{6D1B8E4C-3A57-4F2E-9C0B-7E85A1D4F3B6}";

// The program's folder in the user's configuration, made when missing. The fontconfig
// include file lies in that configuration too, so every run that would write the include
// locks this folder.
std::string LockedConfigurationFolder() {
  const std::string folder = ConfigurationFolder();
  if (const TFileResult made = CreateFolder(folder); !made)
    throw TStartRefusal(
        QT_TRANSLATE_NOOP("glyphdeck::StartRefusal", "Cannot create the folder %1: %2"),
        {folder, made.Reason});
  return folder;
}

}  // namespace

TSingleInstance::TSingleInstance(const std::string& settingsFolder) {
  try {
    FOwnsConfiguration = Lock(LockedConfigurationFolder(), false);
    FAlreadyRunning =
        !FOwnsConfiguration || !Lock(RuntimeFolder(), false) || !Lock(settingsFolder, true);
  } catch (const TStartRefusal& refusal) {
    FFailure = refusal;
  }
  if (FAlreadyRunning) {
    ReleaseAll();
    FOwnsConfiguration = false;
  }
}

TSingleInstance::~TSingleInstance() {
  ReleaseAll();
}

bool TSingleInstance::Lock(const std::string& folder, bool onlyWhereWritable) {
  const std::string path = (std::filesystem::path(folder) / kInstanceGuid).string() + ".lock";
  // Not through a link, and without waiting on whatever else might lie there.
  const int file =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (file < 0) {
    const int error = errno;
    if (onlyWhereWritable && (error == EACCES || error == EPERM || error == EROFS))
      return true;
    if (error == ELOOP)
      throw TStartRefusal(
          QT_TRANSLATE_NOOP("glyphdeck::StartRefusal",
                            "Refusing to use the lock file %1: it is a symbolic link."),
          {path});
    throw TStartRefusal(
        QT_TRANSLATE_NOOP("glyphdeck::StartRefusal", "Cannot open the lock file %1: %2"),
        {path, std::strerror(error)});
  }
  struct stat st {};
  if (::fstat(file, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(file);
    throw TStartRefusal(
        QT_TRANSLATE_NOOP("glyphdeck::StartRefusal",
                          "Refusing to use the lock file %1: it is not a regular file."),
        {path});
  }
  for (const TLockFile& taken : FLockFiles) {
    if (taken.Device == st.st_dev && taken.Inode == st.st_ino) {
      ::close(file);  // the same file by another name, locked already
      return true;
    }
  }
  if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(file);
    if (error == EWOULDBLOCK)
      return false;
    throw TStartRefusal(
        QT_TRANSLATE_NOOP("glyphdeck::StartRefusal", "Cannot lock the lock file %1: %2"),
        {path, std::strerror(error)});
  }
  FLockFiles.push_back({file, st.st_dev, st.st_ino});
  return true;
}

std::vector<int> TSingleInstance::LockFiles() const {
  std::vector<int> files;
  for (const TLockFile& taken : FLockFiles)
    files.push_back(taken.File);
  return files;
}

void TSingleInstance::ReleaseAll() {
  for (const TLockFile& taken : FLockFiles)
    ::close(taken.File);
  FLockFiles.clear();
}

}  // namespace glyphdeck
