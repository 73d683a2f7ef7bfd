#include "RuntimeFolder.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtGlobal>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "StartRefusal.h"
#include "XdgFolders.h"
#include "model/iFileIO.h"

namespace glyphdeck {
namespace {

namespace fs = std::filesystem;

// Creates the missing folders of the path with mode 0700, as the base directory rules ask.
void CreatePrivateFolders(const std::string& path) {
  if (const TFileResult made = CreateFolder(path, TFolderAccess::OwnerOnly); !made) {
    throw TStartRefusal(
        QT_TRANSLATE_NOOP("glyphdeck::StartRefusal", "Cannot create the folder %1: %2"),
        {path, made.Reason});
  }
}

// Whether the group is the user's private group: the user's primary group, named after the
// user, with no one else in it. Logins give such users the umask 002 (login.defs,
// USERGROUPS_ENAB), so their folders are group-writable without being open to anyone.
bool IsPrivateGroupOfUser(gid_t group) {
  const passwd* user = ::getpwuid(::geteuid());
  if (user == nullptr || user->pw_gid != group)
    return false;
  const std::string name = user->pw_name;
  const ::group* entry = ::getgrgid(group);
  if (entry == nullptr || name != entry->gr_name)
    return false;
  for (char* const* member = entry->gr_mem; *member != nullptr; ++member) {
    if (name != *member)
      return false;
  }
  return true;
}

// Refuses a folder on the way to the runtime folder that another user could change. Sticky
// folders such as /tmp are refused too: they keep others from replacing a name they hold,
// not from creating it once it is gone (after a reboot, say, or a cleaner's round), and the
// fontconfig include file goes on naming the folder after a run that was killed.
void CheckFolderOnTheWay(const std::string& folder, const std::string& runtimeFolder) {
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) {
    throw TStartRefusal(
        QT_TRANSLATE_NOOP("glyphdeck::StartRefusal", "Cannot use the folder %1: %2"),
        {folder, std::strerror(errno)});
  }
  const char* fault = nullptr;
  if (!S_ISDIR(st.st_mode)) {
    fault = QT_TRANSLATE_NOOP("glyphdeck::StartRefusal", "Refusing to use %1: %2 is not a folder.");
  } else if (st.st_uid != ::geteuid() && st.st_uid != 0) {
    fault = QT_TRANSLATE_NOOP("glyphdeck::StartRefusal",
                              "Refusing to use %1: %2 belongs to another user.");
  } else if ((st.st_mode & S_IWOTH) != 0 ||
             ((st.st_mode & S_IWGRP) != 0 && !IsPrivateGroupOfUser(st.st_gid))) {
    fault = QT_TRANSLATE_NOOP("glyphdeck::StartRefusal",
                              "Refusing to use %1: %2 can be written by other users.");
  }
  if (fault != nullptr)
    throw TStartRefusal(fault, {runtimeFolder, folder});
}

// The program's folder under the cache folder holds the font facts cache too, which earlier
// runs made readable by all (0755 less the umask): a folder of the user's that no one else
// can write is the program's own, and is made private instead of refused.
void MakeOwnFolderPrivate(const std::string& path) {
  const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0)
    return;
  struct stat st {};
  if (::fstat(folder, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 022) == 0 &&
      (st.st_mode & 077) != 0) {
    ::fchmod(folder, 0700);
  }
  ::close(folder);
}

}  // namespace

void EnsurePrivateFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    throw TStartRefusal(
        QT_TRANSLATE_NOOP("glyphdeck::StartRefusal", "Cannot create the folder %1: %2"),
        {path, std::strerror(errno)});
  }
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    throw TStartRefusal(
        QT_TRANSLATE_NOOP("glyphdeck::StartRefusal", "Cannot use the folder %1: %2"),
        {path, std::strerror(errno)});
  }
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
    throw TStartRefusal(QT_TRANSLATE_NOOP("glyphdeck::StartRefusal",
                                          "Refusing to use %1: it is not a folder owned by you."),
                        {path});
  }
  if ((st.st_mode & 077) != 0) {
    throw TStartRefusal(QT_TRANSLATE_NOOP("glyphdeck::StartRefusal",
                                          "Refusing to use %1: other users can open it."),
                        {path});
  }
}

std::string RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string base;
  const bool inCache = runtime == nullptr || runtime[0] != '/';
  if (inCache) {
    base = CacheHome();
    CreatePrivateFolders(base);
  } else {
    base = runtime;
  }
  std::error_code error;
  const fs::path canonical = fs::canonical(base, error);
  if (error)
    throw TStartRefusal(
        QT_TRANSLATE_NOOP("glyphdeck::StartRefusal", "Cannot use the folder %1: %2"),
        {base, error.message()});
  const std::string folder = (canonical / "glyphdeck").string();
  fs::path onTheWay;
  for (const fs::path& part : canonical) {
    onTheWay /= part;
    CheckFolderOnTheWay(onTheWay.string(), folder);
  }
  if (inCache)
    MakeOwnFolderPrivate(folder);
  EnsurePrivateFolder(folder);
  return folder;
}

}  // namespace glyphdeck
