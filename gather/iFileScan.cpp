/*
 * Scans drops for font files on a worker thread and hands the outcome back to the job's thread.
 * The worker goes through the drops in order, files before folders, and the dropped files and the
 * names met in folders pass through the same step check and the same file test. Both sides meet in
 * a shared TWork: progress and found paths change under its lock, while the skips stay with the
 * worker until its last block turns them into lines. Every way out, by the queued end signal, by
 * taking or by destruction, goes through Join.
 */
#include "iFileScan.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>

#include "model/iExtensions.h"
#include "model/iFileIO.h"
#include "model/iListFileFormat.h"
#include "model/iText.h"

namespace glyphdeck {
namespace {

constexpr TWalkLimits kLimits;

// The longest that taking a scan waits for its walk to stop.
constexpr auto kMostStopWait = std::chrono::seconds(1);

}  // namespace

struct TFileScan::TWork {
  TWork(std::string_view extensions, std::vector<TDroppedNames> drops, TScanStepHook stepHook,
        TFileScan* job)
      : FUpperExtensions(UpperAscii(extensions)),
        FDrops(std::move(drops)),
        FStepHook(std::move(stepHook)),
        FSkips(kLimits),
        FJob(job) {}

  void Execute(std::stop_token stop);
  void ScanDroppedFiles(const TDroppedNames& dropped, std::stop_token stop);
  // False when the walk stopped early.
  bool ScanDroppedFolders(const TDroppedNames& dropped, TFolderWalk& walk);
  // False once the walk is asked to stop: the step is not taken.
  bool NextStep(std::stop_token stop) const;
  void CheckFile(const std::string& fileName, bool isFile);
  void EnterFolder(const std::string& folderName);

  const std::string FUpperExtensions;
  const std::vector<TDroppedNames> FDrops;
  const TScanStepHook FStepHook;
  TScanSkips FSkips;  // the worker's
  std::mutex FLock;
  std::condition_variable FEnded;
  // Under FLock.
  TScanResult FResult;  // the worker's until it has ended, but for Found
  TScanProgress FProgress;
  bool FProgressChanged = false;
  TFileScan* FJob;  // none once the job is taken or goes
  bool FWorkerEnded = false;
};

TFileScan::TFileScan(std::string_view extensions, std::vector<TDroppedNames> drops,
                     TScanStepHook stepHook)
    : FWork(std::make_shared<TWork>(extensions, std::move(drops), std::move(stepHook), this)) {
  // Connected before the worker starts, so even a scan that ends at once is heard. Queued, because
  // a direct call would run Join on the worker itself, which still holds the lock that Join takes.
  connect(
      this, &TFileScan::WorkerEnded, this,
      [this] {
        // The signal may already be in the queue when StopAndTake takes the result; Ended must not
        // follow then.
        if (FTaken)
          return;
        Join();
        emit Ended(std::move(FWork->FResult));
      },
      Qt::QueuedConnection);
  FWorker = std::jthread([work = FWork](std::stop_token stop) {
    std::string error;
    try {
      work->Execute(stop);
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    // Held through the emit: Join clears FJob under the same lock, so the job cannot go away
    // between the test and the signal. After an exception the paths found before it stay in the
    // result, beside the error.
    const std::lock_guard lock(work->FLock);
    work->FResult.Error = std::move(error);
    work->FResult.Skipped = work->FSkips.Lines();
    work->FWorkerEnded = true;
    work->FEnded.notify_all();
    if (work->FJob != nullptr)
      emit work->FJob->WorkerEnded();
  });
}

TFileScan::~TFileScan() {
  FWorker.request_stop();
  Join();
}

const std::string& TFileScan::UpperExtensions() const {
  return FWork->FUpperExtensions;
}

bool TFileScan::Join() {
  if (!FWorker.joinable())
    return true;  // joined, or left behind already
  {
    std::unique_lock lock(FWork->FLock);
    FWork->FJob = nullptr;
    // The wait releases the lock, so the worker can still record its end.
    if (!FWork->FEnded.wait_for(lock, kMostStopWait, [this] { return FWork->FWorkerEnded; })) {
      // A jthread still joinable would join in its destructor and block there without a bound.
      FWorker.detach();  // it keeps FWork
      return false;
    }
  }
  FWorker.join();
  return true;
}

bool TFileScan::TakeProgress(TScanProgress& progress) {
  const std::lock_guard lock(FWork->FLock);
  if (!FWork->FProgressChanged)
    return false;
  progress = FWork->FProgress;
  FWork->FProgressChanged = false;
  return true;
}

TScanResult TFileScan::StopAndTake() {
  FWorker.request_stop();
  FTaken = true;
  if (Join())
    return std::move(FWork->FResult);
  // The worker may still be appending to Found, so it is copied under the lock rather than moved.
  const std::lock_guard lock(FWork->FLock);
  return {FWork->FResult.Found, {}, {}};
}

void TFileScan::TWork::Execute(std::stop_token stop) {
  TFolderWalk walk(
      [this, stop](const std::string& fileName, bool isFile, bool& abort) {
        abort = !NextStep(stop);
        if (!abort)
          CheckFile(fileName, isFile);
      },
      [this, stop](const std::string& folderName, bool& abort) {
        abort = !NextStep(stop);
        if (!abort)
          EnterFolder(folderName);
      },
      [this](TWalkSkip why, const std::string& path) { FSkips.Add(why, path); }, kLimits);
  for (const TDroppedNames& dropped : FDrops) {
    ScanDroppedFiles(dropped, stop);
    // ScanDroppedFiles does not report a stop, so the token is asked again before the folders.
    if (stop.stop_requested() || !ScanDroppedFolders(dropped, walk))
      return;
  }
}

void TFileScan::TWork::ScanDroppedFiles(const TDroppedNames& dropped, std::stop_token stop) {
  for (const std::string& file : dropped.Files) {
    if (!NextStep(stop))
      return;
    if (PathTooLong(file)) {
      FSkips.Add(TWalkSkip::PathTooLong, file);
      continue;
    }
    CheckFile(file, IsRegularFile(file));
  }
}

bool TFileScan::TWork::ScanDroppedFolders(const TDroppedNames& dropped, TFolderWalk& walk) {
  for (const std::string& folder : dropped.Folders) {
    if (!walk.Walk(folder))
      return false;
  }
  return true;
}

// The hook runs before the token is read, so a stop requested while it waits already prevents this
// step.
bool TFileScan::TWork::NextStep(std::stop_token stop) const {
  if (FStepHook)
    FStepHook(stop);
  return !stop.stop_requested();
}

// Files that do not match still move the progress: after a.ttf and then notes.txt, with only ttf
// listed, File is notes.txt and Found stays 1.
void TFileScan::TWork::CheckFile(const std::string& fileName, bool isFile) {
  const std::lock_guard lock(FLock);
  if (isFile && HasListedExtension(fileName, FUpperExtensions)) {
    if (ListFileFormat::Storable(fileName))
      FResult.Found.push_back(fileName);
    else
      FSkips.Add(TWalkSkip::LineBreakInName, fileName);
  }
  FProgress.File = FileNamePart(fileName);
  FProgress.Found = FResult.Found.size();
  FProgressChanged = true;
}

void TFileScan::TWork::EnterFolder(const std::string& folderName) {
  const std::lock_guard lock(FLock);
  FProgress.Folder = folderName;
  FProgressChanged = true;
}

}  // namespace glyphdeck
