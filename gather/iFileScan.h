// One scan of dropped files and folders for font files, one drop after the other: a job whose
// worker thread tests the files and walks the folders and only produces paths. Whoever shows its
// progress polls TakeProgress; the result comes back through Ended on the thread that made the job.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "iDroppedNames.h"
#include "iScanSkips.h"
#include "iWalkFolder.h"

namespace glyphdeck {

// How far a walk has come; a member stays empty until a step of the walk sets it.
struct TScanProgress {
  std::optional<std::string> Folder;  // the subfolder entered last
  std::optional<std::string> File;    // the name (without its folder) of the file looked at last
  std::size_t Found = 0;              // the paths found so far, once a file was looked at
};

// What a scan found, why it ended early when something went wrong (empty otherwise), and the
// lines for the message pane that say what it passed over (TScanSkips).
struct TScanResult {
  std::vector<std::string> Found;
  std::string Error;
  std::vector<std::string> Skipped;
};

// Runs on the worker before each step of a walk; tests and benchmarks hold a walk with it. It
// may wait, and should stop waiting once the token asks the walk to stop.
using TScanStepHook = std::function<void(std::stop_token stop)>;

class TFileScan : public QObject {
  Q_OBJECT

 public:
  // Starts the worker. For each drop in turn, the found paths are its files that are regular
  // files with a listed extension (HasListedExtension against the upper-cased extensions), in
  // drop order, then those of each of its folders in walk order (TFolderWalk: one for the whole
  // scan, so no folder is walked twice and the entry bound holds for all of them). A dropped
  // path too long for the system is refused.
  TFileScan(std::string_view extensions, std::vector<TDroppedNames> drops,
            TScanStepHook stepHook = {});
  // A walk still running is stopped at its next step and waited for, about a second at most.
  ~TFileScan() override;
  TFileScan(const TFileScan&) = delete;
  TFileScan& operator=(const TFileScan&) = delete;

  // The extensions searched for, upper-cased.
  const std::string& UpperExtensions() const;
  // Copies the progress when it moved since the last call; false when it did not.
  bool TakeProgress(TScanProgress& progress);
  // "Abort": the walk ends at its next step, keeping what was found; Ended follows.
  void RequestStop() { FWorker.request_stop(); }
  // Stops the walk, waits for it and returns what it found; Ended is not emitted after this. A
  // walk that has not stopped within about a second (stuck in a listing of a stalled share) is
  // left behind: what it found so far comes back, without its skips.
  TScanResult StopAndTake();

 signals:
  // The walk has ended (run to its end, stopped, or failed) and its worker is joined.
  void Ended(TScanResult result);

 private:
  // From the worker: queued to the job's own thread.
  Q_SIGNAL void WorkerEnded();
  // False when the worker has not ended within the bound: it is left behind.
  bool Join();

  // The worker's part, with what it shares with the job. It lives as long as the worker, so
  // that one left behind reaches no freed memory.
  struct TWork;

  const std::shared_ptr<TWork> FWork;
  bool FTaken = false;
  std::jthread FWorker;  // last: it starts once everything it uses is made
};

}  // namespace glyphdeck
