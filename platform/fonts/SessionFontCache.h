// fontconfig's cache files of the session font folder and its per-font folders, kept up to
// date so that the session's programs read them instead of scanning the fonts themselves.
#pragma once

#include <QObject>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace glyphdeck {

// Writes the caches on a thread of its own, so that an installation does not wait for
// fontconfig to read the font a second time: a program that looks at the folder before its
// cache is written finds the cache out of date and reads the folder itself, which gives the
// same fonts. The thread sets to work once the program is back in its event loop, so that
// the changes of a batch are handled together and their scans do not slow down the batch
// itself (a scan of a font maps the file, as the batch's own reading does, and the two
// threads take turns at the process's mappings); changes that arrive while it is busy are
// handled together too.
class TSessionFontCache {
 public:
  // The caches live where the user's fontconfig configuration says; the thread loads that
  // configuration without reading any font, so it neither needs nor disturbs the one that
  // the sample renderer uses.
  explicit TSessionFontCache(std::string fontFolder);
  // Finishes what is queued.
  ~TSessionFontCache();
  TSessionFontCache(const TSessionFontCache&) = delete;
  TSessionFontCache& operator=(const TSessionFontCache&) = delete;

  // Queues the cache of a per-font folder: rescanned when present, deleted when gone. The
  // session folder's own cache (which lists the per-font folders) follows every batch. The
  // first call starts the thread; the event loop, Wait or the destructor sets it to work.
  void FolderChanged(const std::string& folder, bool present);
  // Returns once the caches of everything queued so far are written.
  void Wait();

 private:
  void Run();
  void Start();

  const std::string FFontFolder;
  std::mutex FMutex;
  std::condition_variable FWake, FIdle;
  std::map<std::string, bool> FQueued;  // per-font folder -> present
  bool FQueuedFontFolder = false;
  bool FStarted = false;  // the queue is to be handled now
  bool FBusy = false;
  bool FStopping = false;
  std::thread FThread;
  QObject FEventLoopStart;  // what a start posted to the event loop runs in
};

// Moves the modification time of the open folder forward (to now, or just past its current
// time), so that fontconfig sees the folder as changed: a cache written before no longer
// matches, and the session's programs reload their fonts at their next check.
void MarkFolderChanged(int folderFd);

// Removes fontconfig's caches of the session font folder and of the named folders in it, as
// the user's fontconfig configuration places them.
void RemoveFontCaches(const std::string& fontFolder, const std::vector<std::string>& removed);

}  // namespace glyphdeck
