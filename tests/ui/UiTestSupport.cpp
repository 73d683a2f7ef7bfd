/*
 * Keeps one application object for the whole test program and gives tests ways to wait, to answer
 * message boxes and to read the message pane. The application is made when the tests start to run,
 * after main has set up the isolated home. Waiting and answering both work on the test's own
 * thread, through the event loop.
 */
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QThread>
#include <memory>

#include <gtest/gtest.h>

#include "Application.h"
#include "IsolatedEnvironment.h"
#include "SessionFontTable.h"
#include "iFiles.h"

namespace glyphdeck::test {

namespace {

class TApplicationEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    SetAppExePath(TestExePath());
    RemoveLeftoverSessionFonts();
    FApplication = std::make_unique<TApplication>(FArgc, FArgv);
  }
  void TearDown() override { FApplication.reset(); }

 private:
  // Qt's application object refers to these for as long as it lives, so they are members declared
  // before it and freed after it.
  int FArgc = 1;
  char FName[9] = "ui_tests";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<TApplication> FApplication;
};

[[maybe_unused]] testing::Environment* const gApplicationEnvironment =
    testing::AddGlobalTestEnvironment(new TApplicationEnvironment);

}  // namespace

std::string TestExePath() {
  return Isolation().WorkDir() + "/bin/glyphdeck";
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > milliseconds)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

TBoxAnswerer::TBoxAnswerer(QString button) : FButton(std::move(button)) {
  QObject::connect(&FTimer, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible())
      return;
    Boxes.push_back({box->windowTitle(), box->text()});
    for (QAbstractButton* button : box->buttons()) {
      if (button->text() == FButton) {
        button->click();
        return;
      }
    }
    box->reject();
  });
  FTimer.start(10);
}

std::vector<std::string> MessageLines(const QWidget& mainWindow) {
  std::vector<std::string> lines;
  const auto* memo = mainWindow.findChild<QPlainTextEdit*>(QStringLiteral("MemoMsg"));
  // Splitting an empty text would give one empty line instead of none.
  if (memo->document()->isEmpty())
    return lines;
  for (const QString& line : memo->toPlainText().split('\n')) {
    // The stamp is cut by its width, ten characters: "12:34:56 :INSTALL" becomes "INSTALL".
    lines.push_back(line.mid(QStringLiteral("hh:nn:ss :").size()).toStdString());
  }
  return lines;
}

}  // namespace glyphdeck::test
