// The message pane `MemoMsg`: one time-stamped line for every installation and removal, the
// newest at the bottom as in a memo that appends, at most a set number of lines kept. Lines
// that arrive together (a batch of installations) are laid out together, once the batch has
// handed control back to the event loop.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace glyphdeck {

class TMessagePane : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMessagePane(QWidget* parent = nullptr);

  // Queues the line; it shows once the current event has been handled.
  void AddLine(const QString& line);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowQueuedLines();
  // The last line at the bottom of the pane (a plain text edit scrolls by lines and would
  // leave it at the top with blank space below).
  void ScrollToLastLine();

  QStringList FQueued;
};

}  // namespace glyphdeck
