// The samples of the font list's rows: each file's first face drawing a text at a pixel size,
// rendered on a worker thread and kept in a cache of bounded memory. Asking for a sample that
// is not ready queues it, the latest asked first; the queue holds only as many as a screen
// shows, so rows scrolled past are dropped from it. Ready samples reach the GUI thread through
// a queued signal, and Ready tells the view which row asked for each, to paint it.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <list>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace glyphdeck {

struct TSampleKey {
  std::string File;
  QString Text;
  int PixelSize = 0;
  double Ratio = 1;  // the screen's pixels to a unit: the image is rendered at its own pixels
  bool operator==(const TSampleKey&) const = default;
};

struct TSampleKeyHash {
  std::size_t operator()(const TSampleKey& key) const;
};

// A rendered sample, or why the file draws none.
struct TListSample {
  QImage Image;
  QString Reason;
  int Ascent = 0;  // the image's baseline below its top
};

class TListSamples : public QObject {
  Q_OBJECT

 public:
  static constexpr std::size_t DefaultCacheBytes = std::size_t{48} << 20;
  static constexpr std::size_t QueueBound = 128;

  explicit TListSamples(std::size_t cacheBytes = DefaultCacheBytes, QObject* parent = nullptr);
  ~TListSamples() override;

  // The sample when it is ready (valid until the next call); otherwise null, and it is queued
  // for the row.
  const TListSample* Sample(const TSampleKey& key, int row);
  // Whether it holds or renders any sample, which Forget would have to look at.
  bool HoldsAny() const { return !FEntries.empty() || !FPending.empty(); }
  // Drops the files' samples, also those being rendered.
  void Forget(const std::unordered_set<std::string>& files);
  void ForgetAll();

  std::size_t CachedBytes() const { return FCachedBytes; }

 signals:
  // The sample of the file that the row asked for is ready; -1 for any row.
  void Ready(const std::string& file, int row);
  // From the worker to the GUI thread.
  void Rendered(const glyphdeck::TSampleKey& key, const glyphdeck::TListSample& sample, int row,
                unsigned generation);

 private:
  struct TJob {
    TSampleKey Key;
    int Row;
    unsigned Generation;
  };
  using TEntries = std::list<std::pair<TSampleKey, TListSample>>;

  void Work(std::stop_token stop);
  void Store(const TSampleKey& key, const TListSample& sample, int row, unsigned generation);
  void Erase(TEntries::iterator entry);

  const std::size_t FCacheBound;
  // GUI thread only: the cache, most recently used first, and the keys queued or rendering.
  TEntries FEntries;
  std::unordered_map<TSampleKey, TEntries::iterator, TSampleKeyHash> FByKey;
  std::unordered_set<TSampleKey, TSampleKeyHash> FPending;
  std::size_t FCachedBytes = 0;
  unsigned FGeneration = 0;

  std::mutex FQueueLock;
  std::condition_variable_any FQueueFilled;
  std::deque<TJob> FQueue;  // front first
  std::jthread FWorker;     // last: stopped and joined before the rest goes
};

}  // namespace glyphdeck

Q_DECLARE_METATYPE(glyphdeck::TSampleKey)
Q_DECLARE_METATYPE(glyphdeck::TListSample)
