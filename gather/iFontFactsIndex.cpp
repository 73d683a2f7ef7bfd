#include "iFontFactsIndex.h"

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

// Read once: the library reads it from the system at each call.
unsigned WorkerCount() {
  static const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
  return count;
}

}  // namespace

struct TFontFactsIndex::TWork {
  TWork(std::string cacheFile, TFontFactsIndex* index)
      : FCacheFile(std::move(cacheFile)), FIndex(index) {}

  void Work(std::stop_token stop);
  void LoadCache();
  // Sets the facts of the files that the cache knows by their path, size and modification time.
  void LookUp(std::vector<TFound>& files);
  // Reads the entry's file and keeps its facts in the entry, unless the reading was stopped.
  std::shared_ptr<const TFontFacts> Read(TEntry& entry, const TFontFileFactsReader& reader,
                                         std::stop_token stop);
  void WriteCache();

  const std::string FCacheFile;

  // Changed by the index's thread only, under FLock; read by it without.
  std::unordered_map<TSharedPath, TRecord, TSharedPathHash, TSharedPathEqual> FEntries;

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
  // The cache file's entries that no queued file has taken yet, written back as they are.
  TFontFactsCache FCache;
  TLanguageSets FLanguageSets;
  TFaceDetailsSets FDetailsSets;
  TKeptFile FKeptFile;  // a file at the cache's name that is not a cache file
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
        worker.detach();  // it keeps FWork, and ends at its read's return
    }
  }
  FWorkers.clear();
  FWork->WriteCache();
}

void TFontFactsIndex::Queue(const std::vector<std::string>& paths) {
  QueueShared(std::vector<TSharedPath>(paths.begin(), paths.end()));
}

void TFontFactsIndex::QueueShared(std::vector<TSharedPath> paths) {
  std::vector<TEntry*> added;
  {
    std::lock_guard lock(FWork->FLock);  // a worker writing the cache walks the entries
    for (TSharedPath& path : paths)
      if (const auto [entry, isNew] = FWork->FEntries.try_emplace(std::move(path)); isNew)
        added.push_back(&*entry);
    FWork->FTodo.insert(FWork->FTodo.end(), added.begin(), added.end());
  }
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
  FWork->FWake.notify_all();
}

const TFontFacts* TFontFactsIndex::Facts(std::string_view path) const {
  const auto entry = FWork->FEntries.find(path);
  if (entry == FWork->FEntries.end() || !entry->second.Known)
    return nullptr;
  return entry->second.Facts != nullptr ? entry->second.Facts.get() : NoFacts().get();
}

void TFontFactsIndex::TWork::Work(std::stop_token stop) {
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWorkerNiceness);  // this thread's
  std::call_once(FCacheLoaded, [this] { LoadCache(); });
  const TFontFileFactsReader reader;
  std::vector<TFound> files;
  while (!stop.stop_requested()) {
    files.clear();
    {
      std::unique_lock lock(FLock);
      if (!FWake.wait(lock, stop, [this] { return !FTodo.empty(); }) || stop.stop_requested())
        return;
      const std::size_t count =
          std::clamp<std::size_t>(FTodo.size() / (4 * WorkerCount()), 1, kMostTakenAtOnce);
      for (std::size_t i = 0; i < count; ++i) {
        files.emplace_back(FTodo.front(), nullptr);
        FTodo.pop_front();
      }
      ++FBusy;
    }
    LookUp(files);
    for (auto& [entry, facts] : files) {
      if (stop.stop_requested())
        return;
      if (facts == nullptr)
        facts = Read(*entry, reader, stop);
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
  RemoveInterruptedWrites(std::string(FolderPart(FCacheFile)));
  std::string text;
  bool missing = false;
  TFileResult read = ReadWholeFile(FCacheFile, text, missing, kFontFactsCacheLimit);
  if (read && !missing && !IsFontFactsCacheText(text))
    read = {false, "not a font facts cache"};
  TLanguageSets sets;
  TFaceDetailsSets details;
  TFontFactsCache cache = ParseFontFactsCache(read ? text : std::string_view(), sets,
                                              kFontFactsCacheMemoryLimit, &details);
  std::lock_guard lock(FLock);
  FKeptFile.Loaded(FCacheFile, read);
  FCache = std::move(cache);
  FLanguageSets = std::move(sets);  // before any worker reads a file
  FDetailsSets = std::move(details);
}

void TFontFactsIndex::TWork::LookUp(std::vector<TFound>& files) {
  std::vector<std::optional<TFileStamp>> stamps;
  stamps.reserve(files.size());
  for (const auto& [entry, facts] : files) {
    struct stat status {};
    if (::stat(entry->first.CStr(), &status) == 0 && S_ISREG(status.st_mode))
      stamps.push_back(FileStampOf(status));
    else
      stamps.emplace_back();
  }
  std::lock_guard lock(FLock);
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!stamps[i])
      continue;
    // The entry takes the cached facts; stale ones go, the file is read again.
    const auto cached = FCache.find(std::string(files[i].first->first));
    if (cached == FCache.end())
      continue;
    if (cached->second.Stamp == *stamps[i]) {
      TRecord& record = files[i].first->second;
      record.Stamp = *stamps[i];
      record.Facts = cached->second.Facts;
      record.Recent = true;
      files[i].second = cached->second.Facts;
    }
    FCache.erase(cached);
  }
}

std::shared_ptr<const TFontFacts> TFontFactsIndex::TWork::Read(TEntry& entry,
                                                               const TFontFileFactsReader& reader,
                                                               std::stop_token stop) {
  TFontFacts read;
  TFileStamp stamp;
  if (!reader.Read(std::string(entry.first), read, stamp, stop) || stop.stop_requested())
    return NoFacts();  // a stopped reading's facts are cut short
  const bool nothing = !read.Readable && read.Families.empty() && read.Languages.empty();
  std::lock_guard lock(FLock);
  std::shared_ptr<const TFontFacts> facts = NoFacts();
  if (!nothing) {
    read.Languages = FLanguageSets.Share(read.Languages);
    if (read.Details != nullptr)
      read.Details = FDetailsSets.Share(std::move(read.Details));
    facts = std::make_shared<const TFontFacts>(std::move(read));
  }
  entry.second.Stamp = stamp;
  entry.second.Facts = facts;
  entry.second.Recent = true;
  ++FCacheChanges;
  return facts;
}

void TFontFactsIndex::TWork::WriteCache() {
  std::lock_guard writing(FWriteLock);
  std::string text;
  std::uint64_t changes = 0;
  {
    std::lock_guard lock(FLock);
    if (FCacheChanges == FCacheWritten || !FKeptFile.MayWrite(FCacheFile))
      return;
    changes = FCacheChanges;
    // The writer takes the paths as strings: the shared ones are copied for the write alone.
    std::vector<std::string> paths;
    paths.reserve(FEntries.size());
    std::vector<TCachedFactsOf> entries;
    entries.reserve(FEntries.size() + FCache.size());
    for (const auto& [path, record] : FEntries)
      if (record.Facts != nullptr)
        entries.emplace_back(&paths.emplace_back(path), &record);
    for (const auto& [path, cached] : FCache)
      entries.emplace_back(&path, &cached);
    text = FontFactsCacheText(entries);
  }
  // The cache is rebuilt from the fonts when it is lost, so it is not worth a flush to disk.
  // Its folder is the user's alone, as the base directory rules ask.
  if (CreateFolder(std::string(FolderPart(FCacheFile)), TFolderAccess::OwnerOnly) &&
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
  for (const auto& [entry, facts] : found) {
    entry->second.Known = true;
    paths.emplace_back(entry->first);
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
