#include "ScanProgressView.h"

#include <QWidget>

#include "ScanFile.h"

namespace glyphdeck {
namespace {

// Often enough for the eye, seldom enough that the labels cost the walk nothing.
constexpr int kProgressIntervalMs = 33;

}  // namespace

TScanProgressView::TScanProgressView(TScanQueue& scans, QWidget* window, QFont font)
    : QObject(&scans), FWindow(window), FFont(std::move(font)) {
  connect(&scans, &TScanQueue::ScanStarted, this, &TScanProgressView::ScanStarted);
  connect(&scans, &TScanQueue::ScanEnded, this, &TScanProgressView::ScanEnded);
  connect(&FProgressTimer, &QTimer::timeout, this, &TScanProgressView::ShowProgress);
}

TScanProgressView::~TScanProgressView() = default;

void TScanProgressView::ScanStarted(TFileScan& scan) {
  if (FWindow != nullptr) {
    FWindow->raise();
    FWindow->activateWindow();
  }
  FScan = &scan;
  FForm = std::make_unique<TScanFileForm>(FFont, scan.UpperExtensions(),
                                          [&scan] { scan.RequestStop(); });
  FForm->show();
  // As the window that came forward shows it: its keys go to it, and Escape aborts the scan.
  FForm->activateWindow();
  FProgressTimer.start(kProgressIntervalMs);
}

void TScanProgressView::ShowProgress() {
  if (TScanProgress progress; FScan != nullptr && FScan->TakeProgress(progress))
    FForm->ShowProgress(progress);
}

void TScanProgressView::ScanEnded() {
  FProgressTimer.stop();
  ShowProgress();  // the walk's last step
  FScan = nullptr;
  FForm->hide();
  FForm.reset();
}

}  // namespace glyphdeck
