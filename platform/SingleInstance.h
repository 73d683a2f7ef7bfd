// Keeps a second copy of the program from running in the same session: an exclusive lock on a
// file in the runtime folder, named by the program's fixed GUID. The lock goes with the process,
// so a run that crashed leaves nothing that blocks the next start. Needs no Qt application.
#pragma once

#include <string>

namespace glyphdeck {

class TSingleInstance {
 public:
  // Tries to take the lock.
  TSingleInstance();
  // Releases the lock when it was taken.
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // Another process holds the lock.
  bool AlreadyRunning() const { return FAlreadyRunning; }
  // The lock could not be created (no usable runtime folder, no lock file).
  bool Failed() const { return FLockFile < 0 && !FAlreadyRunning; }
  // Why it failed, for the user.
  const std::string& FailureReason() const { return FFailureReason; }

 private:
  int FLockFile = -1;
  bool FAlreadyRunning = false;
  std::string FFailureReason;
};

}  // namespace glyphdeck
