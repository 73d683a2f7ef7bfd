#include "iFontFacts.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>

#include "model/iFileIO.h"
#include "model/iText.h"
#include "platform/fonts/FontFileFacts.h"

namespace glyphdeck {
namespace {

// Reading a font is FreeType's parse and fontconfig's character map walk: all processor and
// independent per file, so one worker a core, up to a number that leaves a large machine's
// other cores to the user's other work.
constexpr unsigned kMostWorkers = 8;

constexpr std::int64_t kProgressEveryMs = 250;

// The most files a worker takes at a time: enough that the lock is seldom taken for files the
// cache knows, while the last files of a run (fewer taken at a time) still spread over the
// workers.
constexpr std::size_t kMostTakenAtOnce = 64;

// Files that take no time to read (not fonts, cached) would otherwise come back one or two a
// delivery, each an event on the GUI thread.
constexpr int kDeliveryEveryMs = 20;

// The workers yield the processor to the window and to the user's other programs.
constexpr int kWorkerNiceness = 10;

// The longest that the destruction waits for the workers: one stuck in a read (a file on a
// stalled share) is left behind then.
constexpr auto kMostStopWait = std::chrono::seconds(1);

unsigned WorkerCount() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
}

}  // namespace

struct TFontFactsIndex::TWork {
  explicit TWork(std::string cacheFile, TFontFactsIndex* index)
      : FCacheFile(std::move(cacheFile)), FIndex(index) {}

  void Work(std::stop_token stop);
  void LoadCache();
  // Sets the facts of the files that the cache knows by their path, size and modification time.
  void LookUp(std::vector<TFound>& files, const std::vector<std::string>& paths);
  // Reads the file and keeps its facts in the cache, unless the reading was stopped.
  std::shared_ptr<const TFontFacts> Read(const std::string& path,
                                         const TFontFileFactsReader& reader, std::stop_token stop);
  void WriteCache();

  const std::string FCacheFile;
  std::mutex FLock;
  std::condition_variable_any FWake;
  std::condition_variable_any FEnded;
  // Under FLock.
  TFontFactsIndex* FIndex;   // none once the index goes
  std::size_t FRunning = 0;  // workers not ended
  std::deque<TEntry*> FTodo;
  std::size_t FBusy = 0;  // workers reading a file
  std::vector<TFound> FFound;
  bool FDeliveryPosted = false;
  TFontFactsCache FCache;
  std::uint64_t FCacheChanges = 0;
  std::uint64_t FCacheWritten = 0;

  std::once_flag FCacheLoaded;
  std::mutex FWriteLock;  // one write of the cache file at a time
};

std::vector<std::string> KnownLanguages() {
  return FontconfigLanguages();
}

TFontFactsIndex::TFontFactsIndex(std::string cacheFile, QObject* parent)
    : QObject(parent), FWork(std::make_shared<TWork>(std::move(cacheFile), this)) {
  FDeliveryTimer.setSingleShot(true);
  connect(&FDeliveryTimer, &QTimer::timeout, this, &TFontFactsIndex::Deliver);
}

TFontFactsIndex::~TFontFactsIndex() {
  for (std::jthread& worker : FWorkers)
    worker.request_stop();
  {
    std::unique_lock lock(FWork->FLock);
    FWork->FIndex = nullptr;
    if (!FWork->FEnded.wait_for(lock, kMostStopWait, [this] { return FWork->FRunning == 0; })) {
      for (std::jthread& worker : FWorkers)
        worker.detach();  // it keeps FWork, and ends at its read's return, touching nothing else
    }
  }
  FWorkers.clear();
  FWork->WriteCache();
}

void TFontFactsIndex::Queue(const std::vector<std::string>& paths) {
  std::vector<TEntry*> added;
  for (const std::string& path : paths)
    if (const auto [entry, isNew] = FEntries.try_emplace(path); isNew)
      added.push_back(&*entry);
  if (added.empty())
    return;
  // Made with the first files, so that an index nobody asks yet costs no threads.
  if (FWorkers.empty()) {
    FWork->FRunning = WorkerCount();  // before any of them can end
    for (unsigned i = 0; i < WorkerCount(); ++i) {
      FWorkers.emplace_back([work = FWork](std::stop_token stop) {
        work->Work(stop);
        const std::lock_guard lock(work->FLock);
        --work->FRunning;
        work->FEnded.notify_all();
      });
    }
  }
  FPending += added.size();
  FRunTotal += added.size();
  {
    std::lock_guard lock(FWork->FLock);
    FWork->FTodo.insert(FWork->FTodo.end(), added.begin(), added.end());
  }
  FWork->FWake.notify_all();
}

const TFontFacts* TFontFactsIndex::Facts(const std::string& path) const {
  const auto entry = FEntries.find(path);
  return entry != FEntries.end() ? entry->second.get() : nullptr;
}

void TFontFactsIndex::TWork::Work(std::stop_token stop) {
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWorkerNiceness);  // this thread's
  std::call_once(FCacheLoaded, [this] { LoadCache(); });
  const TFontFileFactsReader reader;
  std::vector<TFound> files;
  std::vector<std::string> paths;  // the files' own: the entries go with the index
  while (!stop.stop_requested()) {
    files.clear();
    paths.clear();
    {
      std::unique_lock lock(FLock);
      if (!FWake.wait(lock, stop, [this] { return !FTodo.empty(); }) || stop.stop_requested())
        return;
      const std::size_t count =
          std::clamp<std::size_t>(FTodo.size() / (4 * WorkerCount()), 1, kMostTakenAtOnce);
      for (std::size_t i = 0; i < count; ++i) {
        files.emplace_back(FTodo.front(), nullptr);
        paths.push_back(FTodo.front()->first);
        FTodo.pop_front();
      }
      ++FBusy;
    }
    LookUp(files, paths);
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (stop.stop_requested())
        return;
      if (files[i].second == nullptr)
        files[i].second = Read(paths[i], reader, stop);
    }
    bool runEnded = false;
    {
      std::lock_guard lock(FLock);
      if (stop.stop_requested())
        return;
      FFound.insert(FFound.end(), std::make_move_iterator(files.begin()),
                    std::make_move_iterator(files.end()));
      --FBusy;
      runEnded = FTodo.empty() && FBusy == 0;
      // The run's last files go at once, so that Idle comes without a delay.
      if ((!std::exchange(FDeliveryPosted, true) || runEnded) && FIndex != nullptr)
        QMetaObject::invokeMethod(
            FIndex, runEnded ? &TFontFactsIndex::Deliver : &TFontFactsIndex::ScheduleDelivery,
            Qt::QueuedConnection);
    }
    if (runEnded)
      WriteCache();
  }
}

void TFontFactsIndex::TWork::LoadCache() {
  std::string text;
  bool missing = false;
  if (!ReadWholeFile(FCacheFile, text, missing, kFontFactsCacheLimit))
    return;
  TFontFactsCache cache = ParseFontFactsCache(text);
  std::lock_guard lock(FLock);
  FCache = std::move(cache);
}

void TFontFactsIndex::TWork::LookUp(std::vector<TFound>& files,
                                    const std::vector<std::string>& paths) {
  std::vector<std::optional<TFileStamp>> stamps;
  stamps.reserve(files.size());
  for (const std::string& path : paths) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
      stamps.push_back(FileStampOf(status));
    else
      stamps.emplace_back();
  }
  std::lock_guard lock(FLock);
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!stamps[i])
      continue;
    const auto cached = FCache.find(paths[i]);
    if (cached != FCache.end() && cached->second.Stamp == *stamps[i]) {
      cached->second.Recent = true;
      files[i].second = cached->second.Facts;
    }
  }
}

std::shared_ptr<const TFontFacts> TFontFactsIndex::TWork::Read(const std::string& path,
                                                               const TFontFileFactsReader& reader,
                                                               std::stop_token stop) {
  auto facts = std::make_shared<TFontFacts>();
  TFileStamp stamp;
  if (reader.Read(path, *facts, stamp, stop) && !stop.stop_requested()) {
    std::lock_guard lock(FLock);
    FCache.insert_or_assign(path, TCachedFacts{stamp, facts, true});
    ++FCacheChanges;
  }
  return facts;
}

void TFontFactsIndex::TWork::WriteCache() {
  std::lock_guard writing(FWriteLock);
  std::string text;
  std::uint64_t changes = 0;
  {
    std::lock_guard lock(FLock);
    if (FCacheChanges == FCacheWritten)
      return;
    changes = FCacheChanges;
    text = FontFactsCacheText(FCache);
  }
  // The cache is rebuilt from the fonts when it is lost, so it is not worth a flush to disk.
  if (CreateFolder(std::string(FolderPart(FCacheFile))) &&
      WriteFileAtomically(FCacheFile, text, TDurability::ForThisRun)) {
    std::lock_guard lock(FLock);
    FCacheWritten = changes;
  }
}

void TFontFactsIndex::ScheduleDelivery() {
  const qint64 since = FSinceDelivery.isValid() ? FSinceDelivery.elapsed() : kDeliveryEveryMs;
  if (since >= kDeliveryEveryMs)
    Deliver();
  else if (!FDeliveryTimer.isActive())
    FDeliveryTimer.start(kDeliveryEveryMs - static_cast<int>(since));
}

void TFontFactsIndex::Deliver() {
  FSinceDelivery.start();
  std::vector<TFound> found;
  {
    std::lock_guard lock(FWork->FLock);
    found.swap(FWork->FFound);
    FWork->FDeliveryPosted = false;
  }
  std::vector<std::string> paths;
  paths.reserve(found.size());
  for (auto& [entry, facts] : found) {
    entry->second = std::move(facts);
    paths.push_back(entry->first);
  }
  if (paths.empty())
    return;
  FPending -= paths.size();
  FRunDone += paths.size();
  emit Known(paths);
  const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
  if (FPending == 0 || now - FLastProgressMs >= kProgressEveryMs) {
    FLastProgressMs = now;
    emit Progress(FRunDone, FRunTotal);
  }
  if (FPending == 0) {
    FRunDone = 0;
    FRunTotal = 0;
    emit Idle();
  }
}

}  // namespace glyphdeck
