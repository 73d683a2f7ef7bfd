// One scan of dropped files and folders for font files. A worker thread tests the files and
// walks the folders and only produces paths; the GUI thread owns the progress dialog, whose
// labels follow the walk at most about 30 times a second.
#pragma once

#include <QFont>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "iDroppedNames.h"
#include "ui/scan/ScanFile.h"

class QWidget;

namespace glyphdeck {

class TFileScan : public QObject {
 public:
  // The end of the walk, on the GUI thread: the paths found, or the exception that ended it.
  using TEndEvent = std::function<void(std::vector<std::string> found, std::exception_ptr error)>;

  // Shows the dialog and starts the walk. The found paths are the dropped files that are
  // regular files with a listed extension (HasListedExtension against the upper-cased
  // extensions), in drop order, then those of each dropped folder in walk order (WalkFolder).
  // "Abort" ends the walk at its next step and keeps what was found. onEnd runs once the walk
  // has ended and the dialog is gone; it may destroy the scan.
  TFileScan(std::string_view extensions, TDroppedNames dropped, const QFont& font, TEndEvent onEnd);
  // A walk still running is stopped at its next step and waited for; onEnd is not called.
  ~TFileScan() override;
  TFileScan(const TFileScan&) = delete;
  TFileScan& operator=(const TFileScan&) = delete;

  // Stops the walk at its next step, waits for it and closes the dialog; onEnd is not called.
  // Returns the paths found so far, or throws the exception that ended the walk.
  std::vector<std::string> AbortAndTake();

 private:
  // The worker's part.
  void Execute();
  void ScanDroppedFiles();
  void ScanDroppedFolders();
  void CheckFile(const std::string& fileName, bool isFile, bool& abort);
  void EnterFolder(const std::string& folderName, bool& abort);

  // The GUI thread's part.
  void ShowProgress();
  void WorkerEnded();

  const std::string FUpperExtensions;
  const TDroppedNames FDropped;
  std::vector<std::string> FFound;  // the worker's until it is joined
  std::exception_ptr FError;        // likewise
  std::atomic<bool> FAborted = false;
  std::mutex FProgressLock;
  TScanProgress FProgress;  // under FProgressLock
  bool FProgressChanged = false;
  TEndEvent FOnEnd;
  std::unique_ptr<TScanFileForm> FForm;
  QTimer FProgressTimer;
  std::thread FWorker;
};

// Brings window (when there is one) to the front and starts the scan.
std::unique_ptr<TFileScan> ScanFiles(std::string_view extensions, TDroppedNames dropped,
                                     QWidget* window, const QFont& font,
                                     TFileScan::TEndEvent onEnd);

}  // namespace glyphdeck
