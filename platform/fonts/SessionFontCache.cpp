#include "SessionFontCache.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <ctime>

namespace glyphdeck {
namespace {

const FcChar8* FcPath(const std::string& path) {
  return reinterpret_cast<const FcChar8*>(path.c_str());
}

// Scans the fonts directly in the folder (its subfolders have caches of their own) and writes
// the folder's cache.
void Rescan(FcConfig* config, const std::string& folder) {
  if (FcCache* cache = FcDirCacheRead(FcPath(folder), FcTrue, config))
    FcDirCacheUnload(cache);
}

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

TSessionFontCache::TSessionFontCache(std::string fontFolder) : FFontFolder(std::move(fontFolder)) {}

TSessionFontCache::~TSessionFontCache() {
  if (!FThread.joinable())
    return;
  {
    std::lock_guard lock(FMutex);
    FStopping = true;
  }
  FWake.notify_one();
  FThread.join();
}

void TSessionFontCache::FolderChanged(const std::string& folder, bool present) {
  bool startPosted = false;
  {
    std::lock_guard lock(FMutex);
    FQueued[folder] = present;
    startPosted = FQueuedFontFolder;
    FQueuedFontFolder = true;
  }
  if (!FThread.joinable())
    FThread = std::thread([this] { Run(); });
  if (!startPosted)
    QMetaObject::invokeMethod(
        &FEventLoopStart, [this] { Start(); }, Qt::QueuedConnection);
}

void TSessionFontCache::Start() {
  {
    std::lock_guard lock(FMutex);
    FStarted = FQueuedFontFolder;  // a start with nothing queued leaves the next to wait
  }
  FWake.notify_one();
}

void TSessionFontCache::Wait() {
  Start();
  std::unique_lock lock(FMutex);
  FIdle.wait(lock, [this] { return !FBusy && !FQueuedFontFolder; });
}

void TSessionFontCache::Run() {
  FcConfig* config = nullptr;
  std::unique_lock lock(FMutex);
  for (;;) {
    FWake.wait(lock, [this] { return FStopping || (FStarted && FQueuedFontFolder); });
    if (!FQueuedFontFolder)
      break;  // stopping with nothing left
    auto folders = std::move(FQueued);
    FQueued.clear();
    FQueuedFontFolder = false;
    FStarted = false;
    FBusy = true;
    lock.unlock();
    if (config == nullptr)
      config = FcInitLoadConfig();
    if (config != nullptr) {
      for (const auto& [folder, present] : folders) {
        if (present) {
          Rescan(config, folder);
        } else {
          FcDirCacheUnlink(FcPath(folder), config);
        }
      }
      Rescan(config, FFontFolder);
    }
    lock.lock();
    FBusy = false;
    FIdle.notify_all();
  }
  if (config != nullptr)
    FcConfigDestroy(config);
}

void RemoveFontCaches(const std::string& fontFolder, const std::vector<std::string>& removed) {
  FcConfig* config = FcInitLoadConfig();
  if (config == nullptr)
    return;
  for (const std::string& folder : removed)
    FcDirCacheUnlink(FcPath(fontFolder + "/" + folder), config);
  FcDirCacheUnlink(FcPath(fontFolder), config);
  FcConfigDestroy(config);
}

void MarkFolderChanged(int folderFd) {
  struct stat st {};
  if (::fstat(folderFd, &st) != 0)
    return;
  // fontconfig tells a cache from the folder by the folder's time to the nanosecond; the
  // kernel's own time stamps are coarser, so two changes can share one.
  timespec next{};
  ::clock_gettime(CLOCK_REALTIME, &next);
  if (!Before(st.st_mtim, next)) {
    next = st.st_mtim;
    if (++next.tv_nsec == 1'000'000'000) {
      next.tv_nsec = 0;
      ++next.tv_sec;
    }
  }
  const timespec times[2] = {{0, UTIME_OMIT}, next};
  ::futimens(folderFd, times);
}

}  // namespace glyphdeck
