#include "SessionFontCache.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <ctime>

namespace glyphdeck {
namespace {

const FcChar8* FcPath(const std::string& path) {
  return reinterpret_cast<const FcChar8*>(path.c_str());
}

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

TSessionFontCache::~TSessionFontCache() {
  if (FConfig != nullptr)
    FcConfigDestroy(FConfig);
}

FcConfig* TSessionFontCache::Config() {
  if (FConfig == nullptr)
    FConfig = FcInitLoadConfig();
  return FConfig;
}

void TSessionFontCache::Rescan(const std::string& folder) {
  if (Config() == nullptr)
    return;
  if (FcCache* cache = FcDirCacheRead(FcPath(folder), FcTrue, Config()))
    FcDirCacheUnload(cache);
}

void TSessionFontCache::Forget(const std::string& folder) {
  if (Config() != nullptr)
    FcDirCacheUnlink(FcPath(folder), Config());
}

void MarkFolderChanged(const std::string& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0)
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
  ::utimensat(AT_FDCWD, folder.c_str(), times, 0);
}

}  // namespace glyphdeck
