// What a font file's faces say about themselves: their families and the languages they cover,
// read from the file on worker threads and kept in a cache under $XDG_CACHE_HOME/glyphdeck/.
#pragma once

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/iFontFacts.h"

namespace glyphdeck {

class TFontFileFactsReader;

// One known language: fontconfig's code; the UI makes its display name (QLocale) itself.
std::vector<std::string> KnownLanguages();  // fontconfig's FcGetLangs, sorted

// The facts of queued files: a file whose path, size and modification time the cache file
// knows is not read again. The cache file is read by the first worker and written when a run
// of queued files has ended (nothing pending) and at the destruction, never per file.
class TFontFactsIndex : public QObject {
  Q_OBJECT

 public:
  explicit TFontFactsIndex(std::string cacheFile, QObject* parent = nullptr);
  ~TFontFactsIndex() override;  // stops the workers, writes the cache
  TFontFactsIndex(const TFontFactsIndex&) = delete;
  TFontFactsIndex& operator=(const TFontFactsIndex&) = delete;

  // Queues files (the list's FileName bytes) whose facts are not known yet; repeats are ignored.
  void Queue(const std::vector<std::string>& paths);
  // The facts when known, else nullptr. Valid until the next Queue or until the event loop runs.
  const TFontFacts* Facts(const std::string& path) const;
  // Files queued and not read yet.
  std::size_t Pending() const { return FQueued.size(); }

 signals:
  void Progress(std::size_t done, std::size_t total);  // throttled, a few times a second at most
  void Known(const std::vector<std::string>& paths);   // these files' facts became known
  void Idle();                                         // nothing pending any more

 private:
  using TFound = std::pair<std::string, std::shared_ptr<const TFontFacts>>;

  // The workers' part.
  void Work(std::stop_token stop);
  void LoadCache();
  std::shared_ptr<const TFontFacts> FactsOf(const std::string& path,
                                            const TFontFileFactsReader& reader);
  void WriteCache();
  // On the index's thread: takes what the workers found.
  void Deliver();

  const std::string FCacheFile;

  // The index's thread only.
  std::unordered_map<std::string, std::shared_ptr<const TFontFacts>> FKnown;
  std::unordered_set<std::string> FQueued;  // not known yet
  std::size_t FRunDone = 0;
  std::size_t FRunTotal = 0;
  std::int64_t FLastProgressMs = 0;

  std::mutex FLock;
  std::condition_variable_any FWake;
  // Under FLock.
  std::deque<std::string> FTodo;
  std::size_t FBusy = 0;  // workers reading a file
  std::vector<TFound> FFound;
  bool FDeliveryPosted = false;
  TFontFactsCache FCache;
  std::uint64_t FCacheChanges = 0;
  std::uint64_t FCacheWritten = 0;

  std::once_flag FCacheLoaded;
  std::mutex FWriteLock;               // one write of the cache file at a time
  std::vector<std::jthread> FWorkers;  // last: they start once everything they use is made
};

}  // namespace glyphdeck
