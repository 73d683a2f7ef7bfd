// fontconfig's cache files of the session font folder, kept up to date so that the session's
// other programs read the folder from the cache instead of scanning its fonts themselves.
#pragma once

#include <string>

struct _FcConfig;

namespace glyphdeck {

class TSessionFontCache {
 public:
  // Works with a fontconfig configuration of its own, loaded on first use from the user's
  // configuration files without reading any font, so it neither needs nor disturbs the
  // configuration that the program's font database uses.
  TSessionFontCache() = default;
  ~TSessionFontCache();
  TSessionFontCache(const TSessionFontCache&) = delete;
  TSessionFontCache& operator=(const TSessionFontCache&) = delete;

  // Scans the fonts directly in the folder (not those in its subfolders, which have caches of
  // their own) and writes the folder's cache.
  void Rescan(const std::string& folder);
  // Deletes the cache of a folder that is about to be removed.
  void Forget(const std::string& folder);

 private:
  _FcConfig* Config();

  _FcConfig* FConfig = nullptr;
};

// Moves the folder's modification time forward (to now, or just past its current time), so
// that fontconfig sees the folder as changed: its cache no longer matches, and the session's
// programs reload their fonts at their next check.
void MarkFolderChanged(const std::string& folder);

}  // namespace glyphdeck
