// What a font file's faces say about themselves: their families and the languages they cover,
// read from the file on worker threads and kept in a cache under $XDG_CACHE_HOME/glyphdeck/.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "model/iFileIO.h"
#include "model/iFontFactsCache.h"
#include "model/iSharedPath.h"

namespace glyphdeck {

class TFontFileFactsReader;

// One known language: fontconfig's code; the UI makes its display name (QLocale) itself.
std::vector<std::string> KnownLanguages();  // fontconfig's FcGetLangs, sorted

// The facts of queued files: a file whose path, size and modification time the cache file
// knows is not read again. The cache file is read by the first worker and written when a run
// of queued files has ended (nothing pending) and at the destruction, never per file; a file
// at its name that is not a cache file is left as it is.
class TFontFactsIndex : public QObject {
  Q_OBJECT

 public:
  explicit TFontFactsIndex(std::string cacheFile, QObject* parent = nullptr);
  ~TFontFactsIndex() override;  // stops the workers, writes the cache
  TFontFactsIndex(const TFontFactsIndex&) = delete;
  TFontFactsIndex& operator=(const TFontFactsIndex&) = delete;

  // Queues files (the list's FileName bytes) whose facts are not known yet; repeats are ignored.
  // The index keeps the paths as they are given: a list's entries' are shared, not copied.
  void QueueShared(std::vector<TSharedPath> paths);
  void Queue(const std::vector<std::string>& paths);
  // The facts when known, else nullptr. Valid until the next Queue or until the event loop runs.
  const TFontFacts* Facts(std::string_view path) const;
  // Files queued and not read yet.
  std::size_t Pending() const { return FPending; }

 signals:
  void Progress(std::size_t done, std::size_t total);  // throttled, a few times a second at most
  void Known(const std::vector<std::string>& paths);   // these files' facts became known
  void Idle();                                         // nothing pending any more

 private:
  // What the index holds of a queued file, its path kept once: the facts with the stamp of the
  // file they were read from, set by a worker under FLock (Facts is null until then and for a
  // file that was not there to read), and whether the index's thread has taken them (then no
  // worker changes them any more).
  struct TRecord : TCachedFacts {
    bool Known = false;  // the index's thread only
  };
  // The workers reach an entry through a pointer to it, which stays where it is while entries
  // are added, and read its path without the lock.
  using TEntry = std::pair<const TSharedPath, TRecord>;
  using TFound = std::pair<TEntry*, std::shared_ptr<const TFontFacts>>;

  // The workers' part.
  void Work(std::stop_token stop);
  void LoadCache();
  // Sets the facts of the files that the cache knows by their path, size and modification time.
  void LookUp(std::vector<TFound>& files);
  // Reads the entry's file and keeps its facts in the entry.
  std::shared_ptr<const TFontFacts> Read(TEntry& entry, const TFontFileFactsReader& reader);
  void WriteCache();
  // On the index's thread: takes what the workers found, at once when the last delivery was
  // a while ago, else once FDeliveryTimer ends.
  void ScheduleDelivery();
  void Deliver();

  const std::string FCacheFile;

  // Changed by the index's thread only, under FLock; read by it without.
  std::unordered_map<TSharedPath, TRecord, TSharedPathHash, TSharedPathEqual> FEntries;
  // The index's thread only.
  std::size_t FPending = 0;
  std::size_t FRunDone = 0;
  std::size_t FRunTotal = 0;
  std::int64_t FLastProgressMs = 0;
  QElapsedTimer FSinceDelivery;
  QTimer FDeliveryTimer;

  std::mutex FLock;
  std::condition_variable_any FWake;
  // Under FLock.
  std::deque<TEntry*> FTodo;
  std::size_t FBusy = 0;  // workers reading a file
  std::vector<TFound> FFound;
  bool FDeliveryPosted = false;
  // The cache file's entries that no queued file has taken yet, written back as they are.
  TFontFactsCache FCache;
  TLanguageSets FLanguageSets;
  TKeptFile FKeptFile;  // a file at the cache's name that is not a cache file
  std::uint64_t FCacheChanges = 0;
  std::uint64_t FCacheWritten = 0;

  std::once_flag FCacheLoaded;
  std::mutex FWriteLock;               // one write of the cache file at a time
  std::vector<std::jthread> FWorkers;  // last: stopped before anything they use goes
};

}  // namespace glyphdeck
