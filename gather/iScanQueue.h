// Drops scanned one after another: a drop that arrives during a scan waits its turn, so the
// window never runs two scans nor a nested event loop. The drops that wait are scanned together
// by the next scan, in their order, so a flood of them costs one scan more, not one each.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "iDroppedNames.h"
#include "iFileScan.h"

namespace glyphdeck {

class TScanQueue : public QObject {
  Q_OBJECT

 public:
  // Every scan searches for the extensions.
  explicit TScanQueue(std::string extensions, QObject* parent = nullptr);
  // A running scan is stopped and waited for; the waiting drops are forgotten.
  ~TScanQueue() override;

  // Scans the drop now, or once the scan before it is done.
  void Add(TDroppedNames dropped);

  bool Scanning() const { return FScan != nullptr; }

  // For a window that closes: the running scan stops at its next step, the waiting drops are
  // forgotten, and what the running scan found so far is returned instead of going to Found.
  TScanResult AbortAndTake();

  // For tests and benchmarks: runs before each step of every walk from now on.
  void SetStepHook(TScanStepHook hook) { FStepHook = std::move(hook); }

 signals:
  // A scan has started; its dialog follows it until ScanEnded.
  void ScanStarted(TFileScan& scan);
  void ScanEnded();
  // The paths one scan found, in found order (also after "Abort").
  void Found(const std::vector<std::string>& paths);
  // What ended a scan early; what it found before still comes through Found.
  void Failed(const std::string& reason);
  // The message pane's lines on what one scan passed over, before its Found; none when it
  // passed over nothing.
  void Skipped(const std::vector<std::string>& lines);
  // True when the first of a row of scans starts, false when the last has ended.
  void ScanningChanged(bool scanning);

 private:
  void StartNext();
  void ScanOver(TScanResult result);
  void ReportScanning();

  const std::string FExtensions;
  std::vector<TDroppedNames> FWaiting;
  TScanStepHook FStepHook;
  bool FReportedScanning = false;
  TFileScan* FScan = nullptr;  // deleted later once it has ended
};

}  // namespace glyphdeck
