// "Try As Is" in the real window (offscreen) over a list of n installed files of distinct
// families: the menu item turned on with a page of rows in view, then the list scrolled page
// by page to its end (each page drawn for the first time in its families), then back a page
// and forth again (pages drawn a moment ago), then every row selected and taken back with
// "Uni" as the page has it done, and last the window closed. Runs in a private home and font
// configuration like the tests; the configuration holds the machine's fonts and the system
// fonts of the fontconfig file given (see system_fonts.sh). Prints the rows of a page and the
// figures; try_as_is_floor draws the same pages with plain Qt.
//
//   try_as_is N ROWS [SYSTEM_FONTS_CONF COUNT]
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchFonts.h"
#include "SessionFolder.h"
#include "Stopwatch.h"
#include "model/iAppFiles.h"
#include "model/iFiles.h"
#include "platform/desktop/AppFolders.h"
#include "platform/fonts/CheckedFontFile.h"
#include "platform/fonts/SessionFontKeeper.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/NullPlatform.h"
#include "ui/fontlist/FontRowDelegate.h"
#include "ui/mainwindow/Main.h"
#include "ui/session/ListSession.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

constexpr int kWarmTurns = 20;

}  // namespace

int main(int argc, char** argv) {
  ReserveKeptDescriptors();  // as the program does before it makes threads
  TSessionFontKeeper::Start();
  const int n = argc > 2 ? std::atoi(argv[1]) : 0;
  const int rows = argc > 2 ? std::atoi(argv[2]) : 0;
  const int systemFonts = argc > 4 ? std::atoi(argv[4]) : 0;
  if (n < 1 || n > 1000 || rows < 1 || systemFonts < 0) {
    std::fprintf(stderr, "usage: try_as_is N (1 to 1000) ROWS [SYSTEM_FONTS_CONF COUNT]\n");
    return 2;
  }
  test::IsolatedEnvironment isolation;
  bench::PrintSessionFolder();
  const std::vector<test::TTestFont> fonts =
      bench::DrawingBenchFonts(isolation, argc > 4 ? argv[3] : nullptr, n);

  SetAppExePath(isolation.WorkDir() + "/bin/glyphdeck");
  const std::string settings = isolation.ConfigHome() + "/glyphdeck/";
  test::WriteFile(ListFileName(settings, "MenuListWhite"), bench::ListFileText(fonts));

  RemoveLeftoverSessionFonts();
  QApplication app(argc, argv);
  double onMs = 0, uninstallMs = 0, closeMs = 0;
  std::vector<double> coldTimes, warmTimes, plainTimes;
  {
    TSessionFontTable table;
    if (!bench::ListsSystemFonts(table, systemFonts))
      return 1;
    test::NullShell shell;
    auto window = std::make_unique<TMainForm>(table, shell, settings);
    TMainForm& form = *window;
    form.show();
    QApplication::processEvents();
    auto* view = form.findChild<QListView*>(QStringLiteral("LB"));
    form.resize(form.width(),
                form.height() + rows * TFontRowDelegate::RowHeight - view->viewport()->height());
    QApplication::processEvents();
    for (std::size_t i = 0; i < form.Session().FontFiles().Count(); ++i)
      form.Session().FontFiles().Files(i).Install();
    table.BroadcastFontChange();
    form.repaint();
    // What the same page costs in the list's own font: the list's share of a page.
    for (int i = 0; i < kWarmTurns; ++i) {
      const auto again = Clock::now();
      view->viewport()->repaint();
      plainTimes.push_back(MillisecondsSince(again));
    }

    const auto start = Clock::now();
    form.findChild<QAction*>(QStringLiteral("MenuTryAsIs"))->trigger();
    view->viewport()->repaint();
    onMs = MillisecondsSince(start);

    QScrollBar& bar = *view->verticalScrollBar();
    const auto page = [&](int to, std::vector<double>& times) {
      const auto turned = Clock::now();
      bar.setValue(to);
      view->viewport()->repaint();
      times.push_back(MillisecondsSince(turned));
    };
    int top = rows;
    for (; top <= bar.maximum(); top += rows)
      page(top, coldTimes);
    // Back a page and forth again: pages drawn a moment ago.
    for (int i = 0; i < kWarmTurns; ++i)
      page(i % 2 == 0 ? top - 2 * rows : top - rows, warmTimes);
    // Every drawn file taken back at once while the window goes on drawing.
    view->selectAll();
    QApplication::processEvents();  // the selection shown, as before the user's click
    const auto uninstalling = Clock::now();
    form.findChild<QAbstractButton*>(QStringLiteral("BtnUninst"))->click();
    // What the click left for the event loop: the log lines, and on the public backend Qt's
    // removals and the paint that rebuilds its database.
    QApplication::processEvents();
    view->viewport()->repaint();
    uninstallMs = MillisecondsSince(uninstalling);
    table.WaitForFontCaches();
    table.StopDrawing();
    const auto closing = Clock::now();
    window.reset();
    closeMs = MillisecondsSince(closing);
  }
  std::printf(
      "rows=%d on_ms=%.1f page_cold_ms=%.2f page_warm_ms=%.2f pages=%zu off_ms=%.2f "
      "close_ms=%.1f uninstall_ms=%.1f\n",
      rows, onMs, Median(coldTimes), Median(warmTimes), coldTimes.size(), Median(plainTimes),
      closeMs, uninstallMs);
  return 0;
}
