#include "iFontFacts.h"

#include <sys/stat.h>

#include <QDateTime>
#include <algorithm>

#include "model/iFileIO.h"
#include "model/iText.h"
#include "platform/fonts/FontFileFacts.h"

namespace glyphdeck {
namespace {

// Reading a font is FreeType's parse and fontconfig's character map walk: all processor and
// independent per file. More workers than this gain little against the disk and the cache's lock.
constexpr unsigned kMostWorkers = 8;

constexpr std::int64_t kProgressEveryMs = 250;

unsigned WorkerCount() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
}

}  // namespace

std::vector<std::string> KnownLanguages() {
  return FontconfigLanguages();
}

TFontFactsIndex::TFontFactsIndex(std::string cacheFile, QObject* parent)
    : QObject(parent), FCacheFile(std::move(cacheFile)) {
  for (unsigned i = 0; i < WorkerCount(); ++i)
    FWorkers.emplace_back([this](std::stop_token stop) { Work(stop); });
}

TFontFactsIndex::~TFontFactsIndex() {
  for (std::jthread& worker : FWorkers)
    worker.request_stop();
  FWorkers.clear();
  WriteCache();
}

void TFontFactsIndex::Queue(const std::vector<std::string>& paths) {
  std::vector<std::string> added;
  for (const std::string& path : paths)
    if (!FKnown.contains(path) && FQueued.insert(path).second)
      added.push_back(path);
  if (added.empty())
    return;
  FRunTotal += added.size();
  {
    std::lock_guard lock(FLock);
    FTodo.insert(FTodo.end(), std::make_move_iterator(added.begin()),
                 std::make_move_iterator(added.end()));
  }
  FWake.notify_all();
}

const TFontFacts* TFontFactsIndex::Facts(const std::string& path) const {
  const auto known = FKnown.find(path);
  return known != FKnown.end() ? known->second.get() : nullptr;
}

void TFontFactsIndex::Work(std::stop_token stop) {
  std::call_once(FCacheLoaded, [this] { LoadCache(); });
  const TFontFileFactsReader reader;
  while (!stop.stop_requested()) {
    std::string path;
    {
      std::unique_lock lock(FLock);
      if (!FWake.wait(lock, stop, [this] { return !FTodo.empty(); }) || stop.stop_requested())
        return;
      path = std::move(FTodo.front());
      FTodo.pop_front();
      ++FBusy;
    }
    std::shared_ptr<const TFontFacts> facts = FactsOf(path, reader);
    bool post = false;
    bool runEnded = false;
    {
      std::lock_guard lock(FLock);
      FFound.emplace_back(std::move(path), std::move(facts));
      --FBusy;
      post = !std::exchange(FDeliveryPosted, true);
      runEnded = FTodo.empty() && FBusy == 0;
    }
    if (post)
      QMetaObject::invokeMethod(this, &TFontFactsIndex::Deliver, Qt::QueuedConnection);
    if (runEnded)
      WriteCache();
  }
}

void TFontFactsIndex::LoadCache() {
  std::string text;
  bool missing = false;
  if (!ReadWholeFile(FCacheFile, text, missing, kFontFactsCacheLimit))
    return;
  TFontFactsCache cache = ParseFontFactsCache(text);
  std::lock_guard lock(FLock);
  FCache = std::move(cache);
}

std::shared_ptr<const TFontFacts> TFontFactsIndex::FactsOf(const std::string& path,
                                                           const TFontFileFactsReader& reader) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
    const TFileStamp stamp = FileStampOf(status);
    std::lock_guard lock(FLock);
    const auto cached = FCache.find(path);
    if (cached != FCache.end() && cached->second.Stamp == stamp) {
      cached->second.Recent = true;
      return cached->second.Facts;
    }
  }
  auto facts = std::make_shared<TFontFacts>();
  TFileStamp stamp;
  if (reader.Read(path, *facts, stamp)) {
    std::lock_guard lock(FLock);
    FCache.insert_or_assign(path, TCachedFacts{stamp, facts, true});
    ++FCacheChanges;
  }
  return facts;
}

void TFontFactsIndex::WriteCache() {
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

void TFontFactsIndex::Deliver() {
  std::vector<TFound> found;
  {
    std::lock_guard lock(FLock);
    found.swap(FFound);
    FDeliveryPosted = false;
  }
  std::vector<std::string> paths;
  paths.reserve(found.size());
  for (auto& [path, facts] : found) {
    if (FQueued.erase(path) == 0)
      continue;
    paths.push_back(path);
    FKnown.insert_or_assign(std::move(path), std::move(facts));
  }
  if (paths.empty())
    return;
  FRunDone += paths.size();
  emit Known(paths);
  const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
  if (FQueued.empty() || now - FLastProgressMs >= kProgressEveryMs) {
    FLastProgressMs = now;
    emit Progress(FRunDone, FRunTotal);
  }
  if (FQueued.empty()) {
    FRunDone = 0;
    FRunTotal = 0;
    emit Idle();
  }
}

}  // namespace glyphdeck
