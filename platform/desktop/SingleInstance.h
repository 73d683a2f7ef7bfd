// Keeps a second copy of the program from running where it would share files with the first:
// an exclusive lock on a file, named by the program's fixed GUID, in each place a run keeps
// its files. The locks go with the process, so a run that crashed leaves nothing that blocks
// the next start. Needs no Qt application.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "StartRefusal.h"

namespace glyphdeck {

class TSingleInstance {
 public:
  // Tries to take the locks of the program's folder in the user's configuration (which the
  // fontconfig include file belongs to), of the runtime folder (the session's fonts) and of
  // the settings folder (the settings and list files), in this order. A settings folder in
  // which this user cannot create files is left unlocked: no run of theirs can write there
  // either.
  explicit TSingleInstance(const std::string& settingsFolder);
  // Releases the locks that were taken (also those taken before a failure).
  ~TSingleInstance();
  TSingleInstance(const TSingleInstance&) = delete;
  TSingleInstance& operator=(const TSingleInstance&) = delete;

  // Another process holds one of the locks.
  bool AlreadyRunning() const { return FAlreadyRunning; }
  // A lock could not be taken for another reason (no usable folder, no usable lock file).
  bool Failed() const { return FFailure.has_value(); }
  // Why it failed, for the user; only when it failed.
  const TStartRefusal& Failure() const { return *FFailure; }
  // The same in English; empty when it did not fail.
  std::string FailureReason() const { return FFailure ? FFailure->what() : std::string(); }
  // No other run uses the user's configuration, and so the include file, while this one
  // lives; also when a later lock failed.
  bool OwnsConfiguration() const { return FOwnsConfiguration; }
  // The open lock files: a process that holds one of them holds its lock.
  std::vector<int> LockFiles() const;

 private:
  struct TLockFile {
    int File;
    dev_t Device;
    ino_t Inode;
  };

  // Locks the folder's lock file; false when another process holds it. Throws TStartRefusal
  // with the reason when it cannot.
  bool Lock(const std::string& folder, bool onlyWhereWritable);
  void ReleaseAll();

  std::vector<TLockFile> FLockFiles;
  bool FAlreadyRunning = false;
  bool FOwnsConfiguration = false;
  std::optional<TStartRefusal> FFailure;
};

}  // namespace glyphdeck
