#include "iFileScan.h"

#include <exception>

#include "model/iExtensions.h"
#include "model/iFileIO.h"
#include "model/iListFileFormat.h"
#include "model/iText.h"

namespace glyphdeck {
namespace {

constexpr TWalkLimits kLimits;

}  // namespace

TFileScan::TFileScan(std::string_view extensions, std::vector<TDroppedNames> drops,
                     TScanStepHook stepHook)
    : FUpperExtensions(UpperAscii(extensions)),
      FDrops(std::move(drops)),
      FStepHook(std::move(stepHook)),
      FSkips(kLimits) {
  connect(
      this, &TFileScan::WorkerEnded, this,
      [this] {
        if (FTaken)
          return;
        Join();
        emit Ended(std::move(FResult));
      },
      Qt::QueuedConnection);
  FWorker = std::jthread([this](std::stop_token stop) {
    try {
      Execute(stop);
    } catch (const std::exception& error) {
      FResult.Error = error.what();
    }
    FResult.Skipped = FSkips.Lines();
    emit WorkerEnded();
  });
}

TFileScan::~TFileScan() {
  FWorker.request_stop();
  Join();
}

void TFileScan::Join() {
  if (FWorker.joinable())
    FWorker.join();
}

bool TFileScan::TakeProgress(TScanProgress& progress) {
  const std::lock_guard lock(FProgressLock);
  if (!FProgressChanged)
    return false;
  progress = FProgress;
  FProgressChanged = false;
  return true;
}

TScanResult TFileScan::StopAndTake() {
  FWorker.request_stop();
  Join();
  FTaken = true;
  return std::move(FResult);
}

void TFileScan::Execute(std::stop_token stop) {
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
    if (stop.stop_requested() || !ScanDroppedFolders(dropped, walk))
      return;
  }
}

void TFileScan::ScanDroppedFiles(const TDroppedNames& dropped, std::stop_token stop) {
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

bool TFileScan::ScanDroppedFolders(const TDroppedNames& dropped, TFolderWalk& walk) {
  for (const std::string& folder : dropped.Folders) {
    if (!walk.Walk(folder))
      return false;
  }
  return true;
}

bool TFileScan::NextStep(std::stop_token stop) const {
  if (FStepHook)
    FStepHook(stop);
  return !stop.stop_requested();
}

void TFileScan::CheckFile(const std::string& fileName, bool isFile) {
  if (isFile && HasListedExtension(fileName, FUpperExtensions)) {
    if (ListFileFormat::Storable(fileName))
      FResult.Found.push_back(fileName);
    else
      FSkips.Add(TWalkSkip::LineBreakInName, fileName);
  }
  const std::lock_guard lock(FProgressLock);
  FProgress.File = FileNamePart(fileName);
  FProgress.Found = FResult.Found.size();
  FProgressChanged = true;
}

void TFileScan::EnterFolder(const std::string& folderName) {
  const std::lock_guard lock(FProgressLock);
  FProgress.Folder = folderName;
  FProgressChanged = true;
}

}  // namespace glyphdeck
