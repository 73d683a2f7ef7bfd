// The FONT page with a long list in the real window (offscreen): all rows selected and marked
// Red through the mark pop-up's item, sorted by name and by mark, one screen of rows painted;
// against, in the same run, a plain std::sort of the same file names by the list's own sort key.
// Also the memory an entry costs beyond its path, and the paint time of a short list. Then, with
// every other row selected (as "Select by Language..." can leave it), the Font menu's opening
// against the least that any count of the selection costs (copying its ranges), and a sort, a
// mark, a selection of the other rows and a deletion of the selected rows.
#include <unistd.h>
#include <QAbstractButton>
#include <QAction>
#include <QItemSelection>
#include <QListView>
#include <QMenu>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Stopwatch.h"
#include "model/iFiles.h"
#include "model/iItemAction.h"
#include "model/iListFileFormat.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/NullPlatform.h"
#include "ui/fontlist/FontPage.h"
#include "ui/mainwindow/Application.h"
#include "ui/mainwindow/Main.h"
#include "ui/session/ListSession.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::MillisecondsSince;

long ResidentBytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

template <typename F>
double MedianMs(int runs, F run) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    run();
    times.push_back(MillisecondsSince(start));
  }
  return bench::Median(times);
}

// Writes the list file of the menu item with n existing files; returns their names.
std::vector<std::string> MakeList(const std::string& folder, const std::string& fonts,
                                  const std::string& item, int n) {
  std::filesystem::create_directories(fonts);
  std::vector<std::string> names;
  std::string list;
  for (int i = 0; i < n; ++i) {
    // Spread over the alphabet, so that sorting has work to do (in 64 bits: past 271,000
    // entries the product overflows an int).
    const std::string name = "Bench Font " + std::to_string(std::int64_t{i} * 7919 % n) +
                             " Regular " + std::to_string(i) + ".ttf";
    std::ofstream(fonts + name).put('x');
    names.push_back(name);
    list += ListFileFormat::FormatLine(NoMark, fonts + name);
  }
  std::ofstream(folder + "glyphdeck" + item + ".dat", std::ios::binary) << list;
  return names;
}

struct TFigures {
  double MarkMs, SortNameMs, SortMarkMs, PaintMs, PlainSortMs;
  double BytesPerEntry;
  // Every other row selected.
  double FontMenuMs, RangesFloorMs, MarkAlternateMs, SortAlternateMs, SelectOthersMs,
      DeleteAlternateMs;
};

// Rows 0, 2, 4 ... selected in one step.
void SelectEveryOtherRow(QListView& view) {
  QItemSelection selection;
  for (int row = 0; row < view.model()->rowCount(); row += 2)
    selection.select(view.model()->index(row, 0), view.model()->index(row, 0));
  view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

TFigures Measure(const test::IsolatedEnvironment& isolation, int n, int& argc, char** argv) {
  const std::string folder = isolation.ConfigHome() + "/glyphdeck/";
  const std::string fonts = isolation.WorkDir() + "/fonts/";
  std::filesystem::create_directories(folder);
  const std::vector<std::string> names = MakeList(folder, fonts, "MenuListGray", n);
  // What the paths themselves take: their bytes and the terminating zero.
  std::size_t pathBytes = 0;
  for (const std::string& name : names)
    pathBytes += fonts.size() + name.size() + 1;

  TApplication application(argc, argv);
  test::NullFontTable table;
  test::NullShell shell;
  TFigures figures{};
  {
    TMainForm form(table, shell, folder);
    form.show();
    QCoreApplication::processEvents();
    const long before = ResidentBytes();
    form.findChild<QAction*>("MenuListGray")->trigger();
    QCoreApplication::processEvents();
    figures.BytesPerEntry =
        (static_cast<double>(ResidentBytes() - before) - static_cast<double>(pathBytes)) / n;
    if (form.Session().FontFiles().Count() != static_cast<std::size_t>(n))
      std::abort();

    auto* view = form.findChild<QListView*>("LB");
    view->selectAll();
    const auto click = [&form](const char* button) {
      form.findChild<QAbstractButton*>(button)->click();
    };
    figures.MarkMs = MedianMs(1, [&] { form.findChild<QAction*>("MenuMarkRed")->trigger(); });
    if (form.Session().FontFiles().Files(0).Mark() != 2)
      std::abort();
    figures.SortNameMs = MedianMs(1, [&] { click("BtnSortName"); });
    figures.SortMarkMs = MedianMs(1, [&] { click("BtnSortMark"); });
    figures.PaintMs = MedianMs(21, [&] { view->viewport()->repaint(); });

    SelectEveryOtherRow(*view);
    auto* fontMenu = form.findChild<QMenu*>("MenuFont");
    figures.FontMenuMs = MedianMs(5, [&] { emit fontMenu->aboutToShow(); });
    if (!form.findChild<QAction*>("MenuUninsAll")->isEnabled() ||
        form.findChild<QAction*>("MenuOpenAsIs")->isEnabled())
      std::abort();
    figures.RangesFloorMs = MedianMs(5, [&] {
      if (view->selectionModel()->selection().size() != (n + 1) / 2)
        std::abort();
    });
    figures.SortAlternateMs = MedianMs(1, [&] { click("BtnSortName"); });
    figures.MarkAlternateMs =
        MedianMs(1, [&] { form.findChild<QAction*>("MenuMarkBlue")->trigger(); });
    // The rows still Red are the others.
    auto* page = form.findChild<TFontPage*>();
    figures.SelectOthersMs = MedianMs(1, [&] { page->SelectWhere(item_actions::HasMark, 2); });
    figures.DeleteAlternateMs = MedianMs(1, [&] { click("BtnDelete"); });
    if (form.Session().FontFiles().Count() != static_cast<std::size_t>(n - n / 2) ||
        form.Session().FontFiles().Files(0).Mark() != 6)
      std::abort();
  }
  figures.PlainSortMs = MedianMs(1, [&] {
    std::vector<std::pair<std::string, const std::string*>> keyed;
    keyed.reserve(names.size());
    for (const std::string& name : names)
      keyed.emplace_back(FileNameSortKey(name), &name);
    std::sort(keyed.begin(), keyed.end());
  });
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
  test::IsolatedEnvironment isolation;
  SetAppExePath(isolation.WorkDir() + "/bin/glyphdeck");
  const TFigures figures = Measure(isolation, n, argc, argv);
  const double slowest = std::max({figures.MarkMs, figures.SortNameMs, figures.SortMarkMs});
  std::printf(
      "list-view n=%d mark_ms=%.1f sort_name_ms=%.1f sort_mark_ms=%.1f paint_ms=%.2f "
      "plain_sort_ms=%.1f ratio=%.2f rss_per_entry_b=%.0f\n",
      n, figures.MarkMs, figures.SortNameMs, figures.SortMarkMs, figures.PaintMs,
      figures.PlainSortMs, slowest / figures.PlainSortMs, figures.BytesPerEntry);
  std::printf(
      "list-view-every-other-row n=%d ranges=%d font_menu_ms=%.2f ranges_copy_ms=%.2f "
      "ratio=%.2f sort_name_ms=%.1f mark_ms=%.1f select_others_ms=%.1f delete_ms=%.1f\n",
      n, (n + 1) / 2, figures.FontMenuMs, figures.RangesFloorMs,
      figures.FontMenuMs / figures.RangesFloorMs, figures.SortAlternateMs, figures.MarkAlternateMs,
      figures.SelectOthersMs, figures.DeleteAlternateMs);
  return 0;
}
