/*
 * Serves samples from a cache and has one worker thread render those missing. Sample looks in the
 * cache or queues a job; Work takes jobs from the front, renders them outside the lock and emits
 * Rendered, whose queued connection runs Store on the object's own thread, where the result is
 * cached and Ready emitted. Only the queue is shared between the threads, under FQueueLock. Forget
 * and ForgetAll raise the generation, so results of jobs queued earlier are not stored.
 */
#include "ListSamples.h"

#include <QHash>
#include <cmath>
#include <functional>

#include "platform/fonts/render/SampleRenderer.h"

namespace glyphdeck {
namespace {

// What an entry costs besides its image: the key, the reason and the containers' nodes.
constexpr std::size_t kEntryOverhead = 256;

// Erase subtracts what Store added, so this must give the same figure for an unchanged entry.
// QString holds two bytes a unit: a 12000-byte image, a 40-byte path and a text of 5 units cost
// 12000 + 40 + 10 + 256 = 12306.
std::size_t CostOf(const TSampleKey& key, const TListSample& sample) {
  return static_cast<std::size_t>(sample.Image.sizeInBytes()) + key.File.size() +
         static_cast<std::size_t>(key.Text.size() + sample.Reason.size()) * 2 + kEntryOverhead;
}

// Runs on the worker and touches no member. Size 24 at ratio 1.5 is rendered at 36 pixels; the
// image then carries the ratio, and an ascent of 27 becomes 18 units. A failure returns its
// reason, which is cached like an image, so it is not tried again on each request.
TListSample RenderedSample(const TSampleKey& key) {
  const render::TRenderedSample rendered =
      render::RenderSample(render::TSampleFont::OfFile(render::TFontFileRef::FromPath(key.File), 0,
                                                       key.PixelSize * key.Ratio),
                           key.Text, qRgb(0, 0, 0));
  if (!rendered.Result.Drawn)
    return {{}, rendered.Result.Reason};
  QImage image = rendered.Image;
  image.setDevicePixelRatio(key.Ratio);
  return {image, {}, static_cast<int>(std::lround(rendered.Result.Ascent / key.Ratio))};
}

}  // namespace

// Ratio is left out: keys that differ only in it share a hash and are told apart by operator==.
std::size_t TSampleKeyHash::operator()(const TSampleKey& key) const {
  return std::hash<std::string>()(key.File) ^ (qHash(key.Text) * 31) ^
         static_cast<std::size_t>(key.PixelSize);
}

TListSamples::TListSamples(std::size_t cacheBytes, QObject* parent)
    : QObject(parent), FCacheBound(cacheBytes) {
  qRegisterMetaType<TSampleKey>();
  qRegisterMetaType<TListSample>();
  // Connected before the worker starts, so no result can be emitted without a receiver.
  connect(this, &TListSamples::Rendered, this, &TListSamples::Store, Qt::QueuedConnection);
  FWorker = std::jthread([this](std::stop_token stop) { Work(stop); });
}

// The stop is tested between jobs, so a sample being rendered is finished before the thread is
// joined.
TListSamples::~TListSamples() {
  FWorker.request_stop();
  FQueueFilled.notify_all();
}

const TListSample* TListSamples::Sample(const TSampleKey& key, int row) {
  if (const auto found = FByKey.find(key); found != FByKey.end()) {
    // Splicing moves the node to the front without invalidating the iterators kept in FByKey.
    FEntries.splice(FEntries.begin(), FEntries, found->second);
    return &found->second->second;
  }
  // A key already queued or rendering is not queued twice; its job keeps the row that asked first.
  if (!FPending.insert(key).second)
    return nullptr;
  std::lock_guard lock(FQueueLock);
  FQueue.push_front({key, row, FGeneration});
  // The 129th job pushes out the oldest. Its key must leave FPending too, or that sample could
  // never be queued again.
  if (FQueue.size() > QueueBound) {
    FPending.erase(FQueue.back().Key);
    FQueue.pop_back();
  }
  FQueueFilled.notify_one();
  return nullptr;
}

void TListSamples::Forget(const std::unordered_set<std::string>& files) {
  ++FGeneration;
  for (auto entry = FEntries.begin(); entry != FEntries.end();) {
    const auto next = std::next(entry);
    if (files.contains(entry->first.File))
      Erase(entry);
    entry = next;
  }
  // Jobs of these files may stay in the queue; Store drops their results because the keys are no
  // longer pending.
  std::erase_if(FPending, [&files](const TSampleKey& key) { return files.contains(key.File); });
}

void TListSamples::ForgetAll() {
  ++FGeneration;
  FEntries.clear();
  FByKey.clear();
  FPending.clear();
  FCachedBytes = 0;
  std::lock_guard lock(FQueueLock);
  FQueue.clear();
}

void TListSamples::Work(std::stop_token stop) {
  while (!stop.stop_requested()) {
    TJob job;
    {
      std::unique_lock lock(FQueueLock);
      // False comes back only when a stop is requested while the queue is empty.
      if (!FQueueFilled.wait(lock, stop, [this] { return !FQueue.empty(); }))
        return;
      job = std::move(FQueue.front());
      FQueue.pop_front();
    }
    emit Rendered(job.Key, RenderedSample(job.Key), job.Row, job.Generation);
  }
}

void TListSamples::Store(const TSampleKey& key, const TListSample& sample, int row,
                         unsigned generation) {
  if (FPending.erase(key) == 0)
    return;  // forgotten meanwhile
  if (generation != FGeneration) {
    emit Ready(key.File, row);  // from a file that may have changed since: asked for again
    return;
  }
  FEntries.emplace_front(key, sample);
  FByKey.emplace(key, FEntries.begin());
  FCachedBytes += CostOf(key, sample);
  // The new entry is at the front and eviction takes the back, so a single sample larger than the
  // bound is still kept.
  while (FCachedBytes > FCacheBound && FEntries.size() > 1)
    Erase(std::prev(FEntries.end()));
  emit Ready(key.File, row);
}

// The list node goes last, since the cost and the map's key are read from it.
void TListSamples::Erase(TEntries::iterator entry) {
  FCachedBytes -= CostOf(entry->first, entry->second);
  FByKey.erase(entry->first);
  FEntries.erase(entry);
}

}  // namespace glyphdeck
