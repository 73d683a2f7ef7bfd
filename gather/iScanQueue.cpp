/*
 * Runs one TFileScan at a time. Add collects drops in FWaiting, StartNext hands them all to a new
 * scan, and the scan's Ended signal leads to ScanOver, which calls StartNext again before passing
 * on the results.
 */
#include "iScanQueue.h"

#include <utility>

namespace glyphdeck {

TScanQueue::TScanQueue(std::string extensions, QObject* parent)
    : QObject(parent), FExtensions(std::move(extensions)) {}

TScanQueue::~TScanQueue() {
  delete FScan;
}

void TScanQueue::Add(TDroppedNames dropped) {
  FWaiting.push_back(std::move(dropped));
  if (FScan == nullptr)
    StartNext();
}

TScanResult TScanQueue::AbortAndTake() {
  FWaiting.clear();
  TFileScan* const scan = std::exchange(FScan, nullptr);
  if (scan == nullptr)
    return {};
  TScanResult result = scan->StopAndTake();
  emit ScanEnded();
  ReportScanning();
  scan->deleteLater();
  return result;
}

void TScanQueue::StartNext() {
  if (!FWaiting.empty()) {
    FScan = new TFileScan(FExtensions, std::exchange(FWaiting, {}), FStepHook);
    connect(FScan, &TFileScan::Ended, this, &TScanQueue::ScanOver);
    ReportScanning();
    emit ScanStarted(*FScan);
  } else {
    ReportScanning();
  }
}

void TScanQueue::ScanOver(TScanResult result) {
  // The scan is the sender of the signal being handled here, so its deletion is left to the event
  // loop.
  std::exchange(FScan, nullptr)->deleteLater();
  emit ScanEnded();
  // FScan is set again before anything reports, which keeps ScanningChanged from going false
  // between two scans of a row.
  StartNext();
  if (!result.Error.empty())
    emit Failed(result.Error);
  if (!result.Skipped.empty())
    emit Skipped(result.Skipped);
  emit Found(result.Found);
}

void TScanQueue::ReportScanning() {
  if (FReportedScanning == Scanning())
    return;
  FReportedScanning = Scanning();
  emit ScanningChanged(FReportedScanning);
}

}  // namespace glyphdeck
