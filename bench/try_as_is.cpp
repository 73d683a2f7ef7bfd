// "Try As Is" in the real window (offscreen) over a list of n installed files of distinct
// families: the menu item turned on with a page of rows in view, then the list scrolled page
// by page to its end (each page drawn for the first time in its families), then back a page
// and forth again (pages drawn a moment ago), then every row selected and taken back with
// "Uni" as the page has it done; then a list of 600 files with CJK collections among them
// (every tenth, named in kanji, so that CJK rows are on screen) installed and taken back by
// "Uni" the same way, with the longest stretch the window could not answer; and last the
// window closed. Runs in a private home and font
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
#include <algorithm>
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
#include "ui/shared/FormFonts.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

constexpr int kWarmTurns = 20;
constexpr int kCjkListFiles = 600;
constexpr int kCjkEvery = 10;

// kCjkListFiles files: the bench fonts, every kCjkEvery-th place taken by a collection of two
// CJK faces.
std::vector<test::TTestFont> CjkList(const std::string& folder,
                                     const std::vector<test::TTestFont>& fonts) {
  const std::string ranges = "||3000-30FF+4E00-9FFF";
  std::vector<test::TTestFont> collections, list;
  for (int i = 0; i < kCjkListFiles; ++i) {
    if (i % kCjkEvery != 0 && static_cast<std::size_t>(i) < fonts.size()) {
      list.push_back(fonts[static_cast<std::size_t>(i)]);
      continue;
    }
    const std::string number = std::to_string(1000 + i).substr(1);
    collections.push_back(
        {folder + "/見本-" + number + ".ttc",
         {"Bench CJK " + number + " JP" + ranges, "Bench CJK " + number + " SC" + ranges}});
    list.push_back(collections.back());
  }
  test::MakeFonts(collections);
  return list;
}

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
  test::WriteFile(ListFileName(settings, "MenuListGray"),
                  bench::ListFileText(CjkList(isolation.WorkDir() + "/cjk", fonts)));

  RemoveLeftoverSessionFonts();
  QApplication app(argc, argv);
  UseInstalledApplicationFont();  // as the program does before it makes the window
  double onMs = 0, uninstallMs = 0, closeMs = 0, cjkUninstallMs = 0, cjkBlockMs = 0;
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
    // What the click left for the event loop: the log lines and the repaints.
    QApplication::processEvents();
    view->viewport()->repaint();
    uninstallMs = MillisecondsSince(uninstalling);

    // The list with CJK collections, every row installed and drawn in its face, taken back
    // by "Uni": how long the window cannot answer, the click and each pass of the event loop
    // after it (the log lines, the repaints).
    form.findChild<QAction*>(QStringLiteral("MenuListGray"))->trigger();
    QApplication::processEvents();
    for (std::size_t i = 0; i < form.Session().FontFiles().Count(); ++i)
      form.Session().FontFiles().Files(i).Install();
    table.BroadcastFontChange();
    bar.setValue(0);
    view->viewport()->repaint();
    view->selectAll();
    QApplication::processEvents();
    const auto cjkStart = Clock::now();
    auto pass = Clock::now();
    form.findChild<QAbstractButton*>(QStringLiteral("BtnUninst"))->click();
    cjkBlockMs = MillisecondsSince(pass);
    for (int i = 0; i < 3; ++i) {
      pass = Clock::now();
      QApplication::processEvents();
      view->viewport()->repaint();
      cjkBlockMs = std::max(cjkBlockMs, MillisecondsSince(pass));
    }
    cjkUninstallMs = MillisecondsSince(cjkStart);
    table.WaitForFontCaches();
    const auto closing = Clock::now();
    window.reset();
    closeMs = MillisecondsSince(closing);
  }
  std::printf(
      "rows=%d on_ms=%.1f page_cold_ms=%.2f page_warm_ms=%.2f pages=%zu off_ms=%.2f "
      "close_ms=%.1f uninstall_ms=%.1f cjk_uninstall_ms=%.1f cjk_longest_block_ms=%.1f\n",
      rows, onMs, Median(coldTimes), Median(warmTimes), coldTimes.size(), Median(plainTimes),
      closeMs, uninstallMs, cjkUninstallMs, cjkBlockMs);
  return 0;
}
