#include "iFileScan.h"

#include <QWidget>

#include "iWalkFolder.h"
#include "model/iExtensions.h"
#include "model/iFileIO.h"
#include "model/iText.h"

namespace glyphdeck {
namespace {

// Often enough for the eye, seldom enough that the labels cost the walk nothing.
constexpr int kProgressIntervalMs = 33;

}  // namespace

TFileScan::TFileScan(std::string_view extensions, TDroppedNames dropped, const QFont& font,
                     TEndEvent onEnd)
    : FUpperExtensions(UpperAscii(extensions)),
      FDropped(std::move(dropped)),
      FOnEnd(std::move(onEnd)),
      FForm(std::make_unique<TScanFileForm>(font, FUpperExtensions, FAborted)) {
  FForm->show();
  connect(&FProgressTimer, &QTimer::timeout, this, [this] { ShowProgress(); });
  FProgressTimer.start(kProgressIntervalMs);
  FWorker = std::thread([this] {
    try {
      Execute();
    } catch (...) {
      FError = std::current_exception();
    }
    QMetaObject::invokeMethod(
        this, [this] { WorkerEnded(); }, Qt::QueuedConnection);
  });
}

TFileScan::~TFileScan() {
  FAborted = true;
  if (FWorker.joinable())
    FWorker.join();
}

std::vector<std::string> TFileScan::AbortAndTake() {
  FAborted = true;
  if (FWorker.joinable())
    FWorker.join();
  FProgressTimer.stop();
  FForm.reset();
  FOnEnd = nullptr;
  if (FError)
    std::rethrow_exception(FError);
  return std::move(FFound);
}

void TFileScan::Execute() {
  ScanDroppedFiles();
  if (!FAborted)
    ScanDroppedFolders();
}

void TFileScan::ScanDroppedFiles() {
  for (const std::string& file : FDropped.Files) {
    bool abort = false;
    CheckFile(file, IsRegularFile(file), abort);
    if (abort)
      return;
  }
}

void TFileScan::ScanDroppedFolders() {
  const TWalkFileEvent onFile = [this](const std::string& fileName, bool isFile, bool& abort) {
    CheckFile(fileName, isFile, abort);
  };
  const TWalkFolderEvent onFolder = [this](const std::string& folderName, bool& abort) {
    EnterFolder(folderName, abort);
  };
  for (const std::string& folder : FDropped.Folders) {
    if (!WalkFolder(folder, onFile, onFolder))
      return;
  }
}

void TFileScan::CheckFile(const std::string& fileName, bool isFile, bool& abort) {
  if (isFile && HasListedExtension(fileName, FUpperExtensions))
    FFound.push_back(fileName);
  {
    const std::lock_guard lock(FProgressLock);
    FProgress.File = FileNamePart(fileName);
    FProgress.Found = FFound.size();
    FProgressChanged = true;
  }
  abort = FAborted;
}

void TFileScan::EnterFolder(const std::string& folderName, bool& abort) {
  {
    const std::lock_guard lock(FProgressLock);
    FProgress.Folder = folderName;
    FProgressChanged = true;
  }
  abort = FAborted;
}

void TFileScan::ShowProgress() {
  TScanProgress progress;
  {
    const std::lock_guard lock(FProgressLock);
    if (!FProgressChanged)
      return;
    progress = FProgress;
    FProgressChanged = false;
  }
  FForm->ShowProgress(progress);
}

void TFileScan::WorkerEnded() {
  if (!FWorker.joinable())
    return;  // taken by AbortAndTake
  FWorker.join();
  FProgressTimer.stop();
  ShowProgress();
  FForm->hide();
  FForm.reset();
  // Out of the members first, since onEnd may destroy the scan.
  const TEndEvent onEnd = std::move(FOnEnd);
  std::vector<std::string> found = std::move(FFound);
  onEnd(std::move(found), FError);
}

std::unique_ptr<TFileScan> ScanFiles(std::string_view extensions, TDroppedNames dropped,
                                     QWidget* window, const QFont& font,
                                     TFileScan::TEndEvent onEnd) {
  if (window != nullptr) {
    window->raise();
    window->activateWindow();
  }
  return std::make_unique<TFileScan>(extensions, std::move(dropped), font, std::move(onEnd));
}

}  // namespace glyphdeck
