// What a font file's faces say about themselves: their families and the languages they cover,
// read from the file on worker threads and kept in a cache under $XDG_CACHE_HOME/glyphdeck/.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "model/iFileIO.h"
#include "model/iFontFactsCache.h"
#include "model/iSharedPath.h"

namespace glyphdeck {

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
  // Stops the workers, waiting about a second at most (one stuck in a read of a stalled file
  // is left behind), and writes the cache.
  ~TFontFactsIndex() override;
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

  // The workers' part, with the entries and what else they share with the index. It lives as
  // long as the last of them, so that one left behind by the destruction (stuck in a read)
  // reaches no freed memory.
  struct TWork;

  // On the index's thread: takes what the workers found, at once when the last delivery was
  // a while ago, else once FDeliveryTimer ends.
  void ScheduleDelivery();
  void Deliver();

  // The index's thread only.
  std::size_t FPending = 0;
  std::size_t FRunDone = 0;
  std::size_t FRunTotal = 0;
  std::int64_t FLastProgressMs = 0;
  QElapsedTimer FSinceDelivery;
  QTimer FDeliveryTimer;

  const std::shared_ptr<TWork> FWork;
  std::vector<std::jthread> FWorkers;  // last: stopped before anything they use goes
};

}  // namespace glyphdeck
