/*
 * Gathers lines in a queue and lays them out in one append on a later turn of the event loop, then
 * scrolls the newest to the bottom edge.
 */
#include "MessagePane.h"

#include <QScrollBar>
#include <algorithm>

namespace glyphdeck {

TMessagePane::TMessagePane(QWidget* parent) : QPlainTextEdit(parent) {}

void TMessagePane::AddLine(const QString& line) {
  // Only the first line of a batch posts the call.
  if (FQueued.isEmpty())
    QMetaObject::invokeMethod(this, &TMessagePane::ShowQueuedLines, Qt::QueuedConnection);
  FQueued << line;
}

void TMessagePane::ShowQueuedLines() {
  if (FQueued.isEmpty())
    return;
  // Lines beyond the kept number would be dropped right after their layout.
  const int kept = maximumBlockCount() > 0 ? maximumBlockCount() : int(FQueued.size());
  if (FQueued.size() > kept)
    FQueued.erase(FQueued.begin(), FQueued.end() - kept);
  appendPlainText(FQueued.join(QLatin1Char('\n')));
  FQueued.clear();
  ScrollToLastLine();
}

void TMessagePane::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  ScrollToLastLine();
}

void TMessagePane::ScrollToLastLine() {
  const int lineHeight = std::max(1, fontMetrics().lineSpacing());
  const int shown = std::max(1, viewport()->height() / lineHeight);
  // With 40 unwrapped lines of 15 pixels in a 100 pixel viewport, 6 fit whole, so the bar goes to
  // 34.
  verticalScrollBar()->setValue(std::max(0, blockCount() - shown));
}

}  // namespace glyphdeck
