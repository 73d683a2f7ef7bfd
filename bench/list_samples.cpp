// The FONT page with samples over a list of files that are not installed: the real fonts of
// the machine first, then generated ones up to N. The time from "Show Samples" until the 40
// rows of the first screen show their samples (every face opened cold), a page scroll once
// both pages' samples are cached, what an entry of the list costs in memory beyond its path's
// bytes as its load ends (samples keep nothing per entry), and what the first screen's
// samples took in all (their cache, the renderer's faces). The script compares the first
// screen with render_floor drawing the same 40 file names in the same faces on one thread, as
// the list's one worker does.
//
//   list_samples N [SYSTEM_FONTS_CONF COUNT]
//
// Prints the first screen's files ("first-screen PATH"), then
//   list-samples entries=N system_fonts=COUNT first_screen_ms=... scroll_ms=...
//   rss_per_entry_b=... cache_b=... first_screen_rss_b=...
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QListView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchFonts.h"
#include "SessionFolder.h"
#include "Stopwatch.h"
#include "gather/iFontFactsIndex.h"
#include "model/iAppFiles.h"
#include "model/iFiles.h"
#include "model/iListFileFormat.h"
#include "platform/fonts/CheckedFontFile.h"
#include "platform/fonts/SessionFontKeeper.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/NullPlatform.h"
#include "ui/fontlist/FontListModel.h"
#include "ui/mainwindow/Main.h"
#include "ui/session/ListSession.h"
#include "ui/shared/FormFonts.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::MillisecondsSince;

constexpr int kScreenRows = 40;
constexpr int kScrolls = 21;
// The start's list: files whose facts the workers read before anything is measured, so that
// what the workers take for themselves (their FreeType, their memory pools) is not counted
// as the entries' memory.
constexpr int kStartFiles = 100;

long ResidentBytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

std::vector<std::string> MachineFontFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("/usr/share/fonts")) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() &&
        (extension == ".ttf" || extension == ".otf" || extension == ".ttc" || extension == ".pfb"))
      files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool SamplesReady(const QListView& view, int first, int count) {
  for (int row = first; row < first + count; ++row) {
    if (!view.model()->index(row, 0).data(TFontListModel::SampleRole).isValid())
      return false;
  }
  return true;
}

// Until the rows show their samples: ready, then drawn.
void WaitForSamples(const QListView& view, int first, int count) {
  while (!SamplesReady(view, first, count))
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  ReserveKeptDescriptors();  // as the program does before it makes threads
  TSessionFontKeeper::Start();
  const int n = argc > 1 ? std::atoi(argv[1]) : 0;
  const int systemFonts = argc > 3 ? std::atoi(argv[3]) : 0;
  if (n < 2 * kScreenRows || systemFonts < 0) {
    std::fprintf(stderr, "usage: list_samples N (80 or more) [SYSTEM_FONTS_CONF COUNT]\n");
    return 2;
  }
  test::IsolatedEnvironment isolation;
  bench::PrintSessionFolder();
  bench::AddMachineFonts(isolation);
  if (argc > 3)
    bench::AddSystemFonts(isolation, argv[2]);
  std::vector<std::string> files = MachineFontFiles();
  if (files.size() < static_cast<std::size_t>(kScreenRows))
    return 1;
  files.resize(std::min(files.size(), static_cast<std::size_t>(n)));
  std::vector<test::TTestFont> made = bench::MakeBenchFonts(
      isolation.WorkDir() + "/fonts", n - static_cast<int>(files.size()) + kStartFiles);
  const std::vector<test::TTestFont> startFiles(made.end() - kStartFiles, made.end());
  made.resize(made.size() - kStartFiles);
  for (const test::TTestFont& font : made)
    files.push_back(font.Path);
  for (int i = 0; i < kScreenRows; ++i)
    std::printf("first-screen %s\n", files[static_cast<std::size_t>(i)].c_str());
  std::string list;
  std::size_t pathBytes = 0;
  for (const std::string& file : files) {
    list += ListFileFormat::FormatLine(NoMark, file);
    pathBytes += file.size() + 1;
  }

  SetAppExePath(isolation.WorkDir() + "/bin/glyphdeck");
  const std::string settings = isolation.ConfigHome() + "/glyphdeck/";
  test::WriteFile(ListFileName(settings, "MenuListGray"), list);
  test::WriteFile(ListFileName(settings, ListMenuItems.front()), bench::ListFileText(startFiles));
  test::WriteFile(settings + "glyphdeck.ini", "[MenuShowSamples]\nChecked=1\n");

  RemoveLeftoverSessionFonts();
  QApplication app(argc, argv);
  UseInstalledApplicationFont();
  double firstScreenMs = 0, scrollMs = 0, perEntry = 0;
  std::size_t cacheBytes = 0;
  long samplesBytes = 0;
  {
    TSessionFontTable table;
    if (!bench::ListsSystemFonts(table, systemFonts))
      return 1;
    test::NullShell shell;
    TMainForm form(table, shell, settings);
    form.show();
    const auto startKnown = [&] {
      return std::all_of(startFiles.begin(), startFiles.end(), [&](const test::TTestFont& font) {
        return form.Session().Facts().Facts(font.Path) != nullptr;
      });
    };
    while (!startKnown())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    auto* view = form.findChild<QListView*>(QStringLiteral("LB"));
    const auto& model = *static_cast<const TFontListModel*>(view->model());
    if (!model.SamplesShown())
      return 1;  // shown as the settings file says
    // Sized for a screen of rows at the samples' height, then the list loaded with samples off.
    QAction& showSamples = *form.findChild<QAction*>(QStringLiteral("MenuShowSamples"));
    const int rowHeight = model.RowHeight();
    form.resize(form.width(), form.height() + kScreenRows * rowHeight - view->viewport()->height());
    QCoreApplication::processEvents();
    if (view->indexAt(QPoint(0, view->viewport()->height() - 1)).row() < kScreenRows - 1)
      return 1;  // not a screen of rows
    showSamples.trigger();
    QCoreApplication::processEvents();

    const long before = ResidentBytes();
    // Read as the load ends: the workers read the new files' facts meanwhile, which are the
    // index's, not the entries'.
    form.findChild<QAction*>(QStringLiteral("MenuListGray"))->trigger();
    perEntry = (static_cast<double>(ResidentBytes() - before) - static_cast<double>(pathBytes)) / n;
    QCoreApplication::processEvents();
    if (model.rowCount() != n)
      return 1;

    const long beforeSamples = ResidentBytes();
    const Clock::time_point start = Clock::now();
    showSamples.trigger();
    WaitForSamples(*view, 0, kScreenRows);
    firstScreenMs = MillisecondsSince(start);
    cacheBytes = model.Samples().CachedBytes();
    samplesBytes = ResidentBytes() - beforeSamples;

    const auto showPage = [&](int page) {
      view->scrollTo(model.index(page * kScreenRows), QAbstractItemView::PositionAtTop);
      view->viewport()->repaint();
    };
    showPage(1);
    WaitForSamples(*view, view->indexAt(QPoint(0, 0)).row(), kScreenRows);
    std::vector<double> times;
    for (int i = 0; i < kScrolls; ++i) {
      const Clock::time_point scroll = Clock::now();
      showPage(i % 2 == 0 ? 0 : 1);
      times.push_back(MillisecondsSince(scroll));
      if (view->indexAt(QPoint(0, 0)).row() != (i % 2 == 0 ? 0 : kScreenRows))
        return 1;  // not a page
    }
    scrollMs = bench::Median(times);
  }
  std::printf(
      "list-samples entries=%d system_fonts=%d first_screen_ms=%.1f scroll_ms=%.2f "
      "rss_per_entry_b=%.0f cache_b=%zu first_screen_rss_b=%ld\n",
      n, systemFonts, firstScreenMs, scrollMs, perEntry, cacheBytes, samplesBytes);
  return 0;
}
