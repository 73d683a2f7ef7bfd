// "Select by Language..." over a list of 10,000 font files whose facts are all known, in the
// real window (offscreen): the time from the dialog's "Select" to the selection drawn. Every
// other file covers the language, so the selection is the most ranges such a list can give.
// Against, in the same run, a plain QListView over the same number of strings selecting the
// same rows from a plain map of each path's languages, and drawing them. Also the time the Find
// bar takes to select the same rows by their family.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "Stopwatch.h"
#include "gather/iFontFactsIndex.h"
#include "model/iFiles.h"
#include "model/iListFileFormat.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/NullPlatform.h"
#include "tests/support/TestFonts.h"
#include "ui/fontlist/SelectedRows.h"
#include "ui/mainwindow/Application.h"
#include "ui/mainwindow/Main.h"
#include "ui/select/SelectLanguage.h"
#include "ui/session/ListSession.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::MillisecondsSince;

constexpr int kRuns = 5;
constexpr const char* kLanguage = "ru";

// n files, the even ones copies of a font that covers Russian, the odd ones of one that does
// not; returns their paths.
std::vector<std::string> MakeFiles(const std::string& folder, int n) {
  const std::string cyrillic = folder + "/source/cyrillic.ttf";
  const std::string latin = folder + "/source/latin.ttf";
  test::MakeFonts({{cyrillic, {"Bench Cyrillic||0400-045F"}}, {latin, {"Bench Latin"}}});
  std::vector<std::string> paths;
  for (int i = 0; i < n; ++i) {
    paths.push_back(folder + "/bench-" + std::to_string(i) + ".ttf");
    std::filesystem::copy_file(i % 2 == 0 ? cyrillic : latin, paths.back());
  }
  return paths;
}

// The median of the times that the runs give back.
template <typename F>
double MedianMs(F run) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i)
    times.push_back(run());
  return bench::Median(times);
}

// Clears the view's selection and draws it.
void ClearSelection(QListView& view) {
  view.clearSelection();
  QCoreApplication::processEvents();
}

// The facts begin once the window's first frame is out.
void WaitUntilIdle(TListSession& session) {
  while (!session.FactsBegun())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  TFontFactsIndex& facts = session.Facts();
  if (facts.Pending() == 0)
    return;
  QEventLoop loop;
  QObject::connect(&facts, &TFontFactsIndex::Idle, &loop, &QEventLoop::quit);
  loop.exec();
}

int SelectedCount(const QListView& view) {
  return RowCountOf(SelectedRanges(view.selectionModel()->selection()));
}

struct TFigures {
  double SelectMs = 0, FloorMs = 0, FindMs = 0, ReadMs = 0;
  int Selected = 0, FloorSelected = 0, Found = 0;
};

TFigures Measure(const test::IsolatedEnvironment& isolation, int n, int& argc, char** argv) {
  const std::string folder = isolation.ConfigHome() + "/glyphdeck/";
  const std::vector<std::string> paths = MakeFiles(isolation.WorkDir() + "/fonts", n);
  std::string list;
  for (const std::string& path : paths)
    list += ListFileFormat::FormatLine(NoMark, path);
  test::WriteFile(folder + "glyphdeckMenuListWhite.dat", list);

  TApplication application(argc, argv);
  test::NullFontTable table;
  test::NullShell shell;
  TFigures figures;
  std::unordered_map<std::string, std::vector<std::string>> languages;
  {
    const auto start = Clock::now();
    TMainForm form(table, shell, folder);
    form.show();
    WaitUntilIdle(form.Session());
    figures.ReadMs = MillisecondsSince(start);
    for (const std::string& path : paths) {
      const TFontFacts* facts = form.Session().Facts().Facts(path);
      if (facts == nullptr)
        std::abort();
      languages[path] = facts->Languages.Codes();
    }

    auto* view = form.findChild<QListView*>("LB");
    auto* command = form.findChild<QAction*>("MenuSelectLanguage");
    command->trigger();
    auto* dialog = form.findChild<TSelectLanguageForm*>();
    dialog->findChild<QLineEdit*>("EdtFilter")->setText(QStringLiteral("Russian"));
    auto* choose = dialog->findChild<QAbstractButton*>("BtnSelect");
    figures.SelectMs = MedianMs([&] {
      ClearSelection(*view);
      if (!dialog->isVisible())
        command->trigger();
      const auto start = Clock::now();
      choose->click();
      QCoreApplication::processEvents();  // the selection drawn
      return MillisecondsSince(start);
    });
    figures.Selected = SelectedCount(*view);

    // The Find bar looking for the family of the same rows, typed at once.
    form.findChild<QAction*>("MenuFind")->trigger();
    auto* find = form.findChild<QLineEdit*>("EdtFind");
    figures.FindMs = MedianMs([&] {
      find->clear();
      ClearSelection(*view);
      const auto start = Clock::now();
      find->setText(QStringLiteral("cyrillic"));
      QCoreApplication::processEvents();
      return MillisecondsSince(start);
    });
    figures.Found = SelectedCount(*view);
  }

  QStringList rows;
  for (const std::string& path : paths)
    rows << QString::fromStdString(path);
  QStringListModel model(rows);
  QListView plain;
  plain.setUniformItemSizes(true);
  plain.setSelectionMode(QAbstractItemView::ExtendedSelection);
  plain.setModel(&model);
  plain.show();
  QCoreApplication::processEvents();
  figures.FloorMs = MedianMs([&] {
    ClearSelection(plain);
    const auto start = Clock::now();
    QItemSelection selection;
    for (int row = 0; row < n; ++row) {
      const std::vector<std::string>& covered = languages[paths[static_cast<std::size_t>(row)]];
      if (std::binary_search(covered.begin(), covered.end(), std::string(kLanguage)))
        selection.select(model.index(row), model.index(row));
    }
    plain.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    QCoreApplication::processEvents();
    return MillisecondsSince(start);
  });
  figures.FloorSelected = SelectedCount(plain);
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 10000;
  test::IsolatedEnvironment isolation;
  SetAppExePath(isolation.WorkDir() + "/bin/glyphdeck");
  const TFigures figures = Measure(isolation, n, argc, argv);
  if (figures.Selected != figures.FloorSelected || figures.Found != figures.Selected) {
    std::fprintf(stderr, "selected %d rows, found %d, the floor selected %d\n", figures.Selected,
                 figures.Found, figures.FloorSelected);
    return 1;
  }
  std::printf(
      "select-language rows=%d selected=%d select_ms=%.1f floor_ms=%.1f ratio=%.2f "
      "find_ms=%.1f facts_read_ms=%.0f\n",
      n, figures.Selected, figures.SelectMs, figures.FloorMs, figures.SelectMs / figures.FloorMs,
      figures.FindMs, figures.ReadMs);
  return 0;
}
