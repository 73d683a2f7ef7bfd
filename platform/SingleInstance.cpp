/*
 * Holds an exclusive flock on a file in the runtime folder for as long as the object lives. The
 * constructor turns a refused runtime folder into a stored reason instead of letting the exception
 * out.
 */
#include "SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "RuntimeFolder.h"

namespace glyphdeck {
namespace {

// The program's own name for its lock, the same for every copy and version.
constexpr char kInstanceGuid[] = "{6D1B8E4C-3A57-4F2E-9C0B-7E85A1D4F3B6}";

}  // namespace

TSingleInstance::TSingleInstance() {
  std::string path;
  try {
    path = RuntimeFolder() + "/" + kInstanceGuid + ".lock";
  } catch (const std::runtime_error& error) {
    FFailureReason = error.what();
    return;
  }
  // O_CLOEXEC matters because a program started from here would otherwise inherit the descriptor
  // and keep the lock after this process ends.
  const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) {
    FFailureReason = "Cannot create " + path + ": " + std::strerror(errno);
    return;
  }
  if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
    FLockFile = file;
    return;
  }
  // errno has to be read before close, which may change it.
  FAlreadyRunning = errno == EWOULDBLOCK;
  ::close(file);
}

TSingleInstance::~TSingleInstance() {
  if (FLockFile >= 0)
    ::close(FLockFile);
}

}  // namespace glyphdeck
