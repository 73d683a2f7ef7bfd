#include "iScanQueue.h"

namespace glyphdeck {

TScanQueue::TScanQueue(std::string extensions, QWidget* window, QFont font, TFoundEvent onFound,
                       TScanningEvent onScanning)
    : FExtensions(std::move(extensions)),
      FWindow(window),
      FFont(std::move(font)),
      FOnFound(std::move(onFound)),
      FOnScanning(std::move(onScanning)) {}

void TScanQueue::Add(TDroppedNames dropped) {
  FWaiting.push_back(std::move(dropped));
  if (!FScan)
    StartNext();
}

std::vector<std::string> TScanQueue::AbortAndTake() {
  FWaiting.clear();
  const std::unique_ptr<TFileScan> scan = std::move(FScan);
  ReportScanning();
  return scan ? scan->AbortAndTake() : std::vector<std::string>{};
}

void TScanQueue::StartNext() {
  try {
    if (!FWaiting.empty()) {
      TDroppedNames next = std::move(FWaiting.front());
      FWaiting.pop_front();
      FScan = ScanFiles(FExtensions, std::move(next), FWindow, FFont,
                        [this](std::vector<std::string> found, std::exception_ptr error) {
                          ScanEnded(std::move(found), error);
                        });
    }
  } catch (...) {
    ReportScanning();
    throw;
  }
  ReportScanning();
}

void TScanQueue::ScanEnded(std::vector<std::string> found, std::exception_ptr error) {
  FScan.reset();
  StartNext();
  if (error)
    std::rethrow_exception(error);
  FOnFound(std::move(found));
}

void TScanQueue::ReportScanning() {
  if (FReportedScanning == Scanning())
    return;
  FReportedScanning = Scanning();
  FOnScanning(FReportedScanning);
}

}  // namespace glyphdeck
