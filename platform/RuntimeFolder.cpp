/*
 * Chooses a per-user folder from the environment and returns its path only after the folder has
 * been created or checked. Any failure leaves as an exception whose text can be shown to the user.
 */
#include "RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace glyphdeck {

void EnsurePrivateFolder(const std::string& path) {
  // EEXIST is let through, so a folder from an earlier run gets the same checks as a new one.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    throw std::runtime_error("Cannot create the folder " + path + ": " + std::strerror(errno));
  }
  struct stat st {};
  // lstat does not follow a symbolic link, so a link at this path fails the directory test even
  // when it points to a folder the user owns.
  if (::lstat(path.c_str(), &st) != 0) {
    throw std::runtime_error("Cannot use the folder " + path + ": " + std::strerror(errno));
  }
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
    throw std::runtime_error("Refusing to use " + path + ": it is not a folder owned by you.");
  }
  // Mode 0750 leaves 050 here and is refused; 0700 leaves 0 and passes.
  if ((st.st_mode & 077) != 0) {
    throw std::runtime_error("Refusing to use " + path + ": other users can open it.");
  }
}

std::string RuntimeFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string folder;
  if (runtime != nullptr && *runtime != '\0') {
    folder = std::string(runtime) + "/glyphdeck";
  } else {
    const char* tmp = std::getenv("TMPDIR");
    folder = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/glyphdeck-" +
             std::to_string(::geteuid());
  }
  EnsurePrivateFolder(folder);
  return folder;
}

}  // namespace glyphdeck
