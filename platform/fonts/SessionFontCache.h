// fontconfig's cache files of the session font folder and its per-font folders, kept up to
// date so that the session's programs read them instead of scanning the fonts themselves.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace glyphdeck {

// Writes the caches on a thread of its own, so that an installation does not wait for
// fontconfig to read the font a second time: a program that looks at the folder before its
// cache is written finds the cache out of date and reads the folder itself, which gives the
// same fonts. Changes that arrive while the thread is busy are handled together.
class TSessionFontCache {
 public:
  // The caches live where the user's fontconfig configuration says; the thread loads that
  // configuration without reading any font, so it neither needs nor disturbs the one that
  // the program's font database uses.
  explicit TSessionFontCache(std::string fontFolder);
  // Finishes what is queued.
  ~TSessionFontCache();
  TSessionFontCache(const TSessionFontCache&) = delete;
  TSessionFontCache& operator=(const TSessionFontCache&) = delete;

  // Queues the cache of a per-font folder: rescanned when present, deleted when gone. The
  // session folder's own cache (which lists the per-font folders) follows every batch. The
  // first call starts the thread.
  void FolderChanged(const std::string& folder, bool present);
  // Returns once the caches of everything queued so far are written.
  void Wait();

 private:
  void Run();

  const std::string FFontFolder;
  std::mutex FMutex;
  std::condition_variable FWake, FIdle;
  std::map<std::string, bool> FQueued;  // per-font folder -> present
  bool FQueuedFontFolder = false;
  bool FBusy = false;
  bool FStopping = false;
  std::thread FThread;
};

// Moves the modification time of the open folder forward (to now, or just past its current
// time), so that fontconfig sees the folder as changed: a cache written before no longer
// matches, and the session's programs reload their fonts at their next check.
void MarkFolderChanged(int folderFd);

}  // namespace glyphdeck
