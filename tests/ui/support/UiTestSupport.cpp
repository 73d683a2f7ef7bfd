/*
 * Helpers that act on the UI as a user would and read back what it shows: waiting, clicking,
 * dragging, answering message boxes, and reading tooltips, messages and colours. They work through
 * Qt's event loop and its list of top-level windows, so they need a running application.
 */
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/desktop/FileUrl.h"
#include "ui/scan/ScanFile.h"

namespace glyphdeck::test {

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    // The condition is tried before the clock, so one that already holds succeeds even with a
    // limit of 0.
    if (clock.elapsed() > milliseconds)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

// The timer belongs to owner and stops with it. It writes into seen by reference, so seen must
// live at least as long as owner.
void AnswerMessageBoxes(QObject& owner, std::vector<TSeenBox>& seen, const QString& button) {
  auto* timer = new QTimer(&owner);
  // A modal box blocks its caller but runs an event loop of its own, in which this timer still
  // fires and can press the button.
  QObject::connect(timer, &QTimer::timeout, [&seen, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
      return;
    seen.push_back({box->windowTitle(), box->text()});
    for (QAbstractButton* candidate : box->buttons()) {
      if (candidate->text() == button) {
        candidate->click();
        return;
      }
    }
    // No button has exactly this text, so the box is closed to keep the test from hanging.
    box->reject();
  });
  timer->start(10);
}

void ClickAsUser(QWidget& widget, const QPoint& pos, Qt::MouseButton button,
                 Qt::KeyboardModifiers modifiers) {
  QWidget* window = widget.window();
  // Sent to the native window, so Qt itself finds the widget under the point. The window must have
  // been shown, or it has no handle.
  QTest::mouseClick(window->windowHandle(), button, modifiers, widget.mapTo(window, pos));
}

TDragOutcome Drag(QWidget& widget, const QMimeData& data, Qt::DropActions actions,
                  Qt::KeyboardModifiers modifiers) {
  const QPoint point(20, 10);
  TDragOutcome outcome;
  QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(&widget, &enter);
  outcome.Entered = enter.isAccepted();
  // A refused enter ends the drag, so no move or drop is sent.
  if (!outcome.Entered)
    return outcome;
  QDragMoveEvent move(point, actions, &data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(&widget, &move);
  QDropEvent drop(point, actions, &data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(&widget, &drop);
  outcome.Dropped = drop.isAccepted();
  outcome.Action = drop.dropAction();
  return outcome;
}

std::unique_ptr<QMimeData> UriList(const QByteArray& lines) {
  auto data = std::make_unique<QMimeData>();
  data->setData(QStringLiteral("text/uri-list"), lines);
  return data;
}

QByteArray UrlLine(const std::string& path) {
  return FileUrl(path).toEncoded() + "\r\n";
}

QLabel* ShownTooltip() {
  if (!QToolTip::isVisible())
    return nullptr;
  // Qt shows a tooltip as a top-level QLabel, so a visible label among the windows is taken for
  // it.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* label = qobject_cast<QLabel*>(window); label != nullptr && label->isVisible())
      return label;
  }
  return nullptr;
}

QString ShownHint() {
  const QLabel* tip = ShownTooltip();
  if (tip == nullptr)
    return {};
  // The tip may be HTML; the document turns it into plain text, so "a<br>b" reads as two lines.
  QTextDocument shown;
  shown.setHtml(tip->text());
  return shown.toPlainText();
}

std::vector<std::string> MessageLines(const QWidget& mainWindow) {
  std::vector<std::string> lines;
  auto* memo = mainWindow.findChild<QPlainTextEdit*>(QStringLiteral("MemoMsg"));
  QCoreApplication::sendPostedEvents(memo);  // the lines that wait for the event loop
  // Splitting an empty text would give one empty line, and an empty log would not look empty.
  if (memo->document()->isEmpty())
    return lines;
  for (const QString& line : memo->toPlainText().split('\n')) {
    // Cuts the 10 characters of the time, so "12:34:56 :[  OK  ]" leaves "[  OK  ]".
    lines.push_back(line.mid(QStringLiteral("hh:nn:ss :").size()).toStdString());
  }
  return lines;
}

TScanFileForm* ShownScanDialog() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* form = dynamic_cast<TScanFileForm*>(window); form != nullptr && form->isVisible())
      return form;
  }
  return nullptr;
}

// The former palette is copied before the new one is set, for the destructor to restore.
TDarkPalette::TDarkPalette() : FFormer(std::make_unique<QPalette>(QApplication::palette())) {
  QPalette dark(QColor(0x35, 0x35, 0x35));  // light text on a dark window, as dark styles give
  dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
  QApplication::setPalette(dark);
}

TDarkPalette::~TDarkPalette() {
  QApplication::setPalette(*FFormer);
}

int TextContrast(QWidget& widget) {
  const QImage image = widget.grab().toImage();  // on the ground it is drawn on
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      ++counts[image.pixel(x, y)];
  }
  if (counts.empty())
    return 0;
  // The commonest colour is taken as the ground. The result is the largest grey distance from it,
  // lighter or darker: text of grey 238 on 32 gives 206, and a widget of one colour gives 0.
  const auto ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                        return a.second < b.second;
                      })->first;
  const int groundGrey = qGray(ground);
  int contrast = 0;
  for (const auto& [colour, count] : counts)
    contrast = std::max(contrast, std::abs(qGray(colour) - groundGrey));
  return contrast;
}

}  // namespace glyphdeck::test
