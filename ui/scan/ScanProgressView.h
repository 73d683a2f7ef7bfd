// The progress dialog of each scan a queue runs: brought up with the window in front when the
// scan starts, its labels following the walk at most about 30 times a second, gone when the
// scan ends.
#pragma once

#include <QFont>
#include <QObject>
#include <QTimer>
#include <memory>

#include "gather/iScanQueue.h"

class QWidget;

namespace glyphdeck {

class TScanFileForm;

class TScanProgressView : public QObject {
 public:
  // window (may be null) comes to the front as each scan starts; the dialog shows in font.
  TScanProgressView(TScanQueue& scans, QWidget* window, QFont font);
  ~TScanProgressView() override;

 private:
  void ScanStarted(TFileScan& scan);
  void ShowProgress();
  void ScanEnded();

  QWidget* const FWindow;
  const QFont FFont;
  TFileScan* FScan = nullptr;
  std::unique_ptr<TScanFileForm> FForm;
  QTimer FProgressTimer;
};

}  // namespace glyphdeck
