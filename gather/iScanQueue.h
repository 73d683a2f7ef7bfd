// Drops scanned one after another: a drop that arrives during a scan waits its turn with its
// own names, so a window never runs two scans nor a nested event loop.
#pragma once

#include <QFont>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "iDroppedNames.h"
#include "iFileScan.h"

class QWidget;

namespace glyphdeck {

class TScanQueue {
 public:
  // The paths one scan found, in found order (also after "Abort"), on the GUI thread.
  using TFoundEvent = std::function<void(std::vector<std::string> found)>;
  // True when the first of a row of scans starts, false when the last has ended.
  using TScanningEvent = std::function<void(bool scanning)>;

  // Every scan searches for extensions, brings window (may be null) to the front and shows its
  // dialog in font.
  TScanQueue(std::string extensions, QWidget* window, QFont font, TFoundEvent onFound,
             TScanningEvent onScanning);

  // Scans the drop now, or once the drops before it are done. An exception that ends a scan
  // passes on from the event loop (what that scan found is not handed on); the next drop is
  // scanned all the same.
  void Add(TDroppedNames dropped);

  bool Scanning() const { return FScan != nullptr; }

  // For a window that closes: the running scan stops at its next step, the waiting drops are
  // forgotten, and what the running scan found so far is returned instead of going to onFound.
  std::vector<std::string> AbortAndTake();

 private:
  void StartNext();
  void ScanEnded(std::vector<std::string> found, std::exception_ptr error);
  void ReportScanning();

  const std::string FExtensions;
  QWidget* const FWindow;
  const QFont FFont;
  const TFoundEvent FOnFound;
  const TScanningEvent FOnScanning;
  std::deque<TDroppedNames> FWaiting;
  bool FReportedScanning = false;
  std::unique_ptr<TFileScan> FScan;  // last, so that it goes first
};

}  // namespace glyphdeck
