// Presses "Nxt" on the STEP page n times over a list of n generated fonts, each step timed up
// to the end of the event loop's next pass, which paints what the step changed (each step
// releases the previous font, installs the next and draws the sample in it); then over a list
// of 50 bold files of families the system has (when it has the generated system fonts); and in
// the same run times n bare TFontFile::Install/Uninstall pairs of the same files (and, for
// reference, the same pairs with the window painted after each). The sample is the page's own
// text (mixed) or its English paragraphs alone (latin), typed into the memo. Prints the
// sample's size for the floor (step_floor.cpp). Runs in a private home and font configuration
// like the tests; the configuration holds the machine's fonts, which draw the sample's
// Japanese, and the system fonts of the fontconfig file given (see system_fonts.sh).
//
//   step_page N SAMPLE [SYSTEM_FONTS_CONF COUNT]   (SAMPLE: mixed or latin)
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchFonts.h"
#include "SessionFolder.h"
#include "StepSamples.h"
#include "Stopwatch.h"
#include "model/iAppFiles.h"
#include "model/iFiles.h"
#include "platform/desktop/AppFolders.h"
#include "platform/fonts/CheckedFontFile.h"
#include "platform/fonts/SessionFontKeeper.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/NullPlatform.h"
#include "ui/mainwindow/Main.h"
#include "ui/session/ListSession.h"
#include "ui/shared/FormFonts.h"
#include "ui/shared/SampleEdit.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;
using bench::Percentile95;

constexpr int kFontPage = 0;
constexpr int kStepPage = 2;
constexpr int kSameFamilySteps = 50;

// Bold files of the first generated system families, which the system has in regular.
std::vector<test::TTestFont> MakeSameFamilyFonts(const std::string& folder) {
  std::vector<test::TTestFont> fonts;
  for (int i = 0; i < kSameFamilySteps; ++i) {
    const std::string number = std::to_string(100000 + i).substr(1);
    fonts.push_back({folder + "/same-" + number + ".ttf", {"Glyph System " + number + "|Bold"}});
  }
  test::MakeFonts(fonts);
  return fonts;
}

// Counts the paints of a widget.
class TPaintCount : public QObject {
 public:
  explicit TPaintCount(QWidget& widget) { widget.installEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    Count += event->type() == QEvent::Paint;
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  ReserveKeptDescriptors();  // as the program does before it makes threads
  TSessionFontKeeper::Start();
  const int n = argc > 2 ? std::atoi(argv[1]) : 0;
  const QString sample = argc > 2 ? bench::StepBenchSample(argv[2]) : QString();
  const int systemFonts = argc > 4 ? std::atoi(argv[4]) : 0;
  if (n < 1 || n > 999 || systemFonts < 0 || sample.isEmpty()) {
    std::fprintf(stderr, "usage: step_page N (1 to 999) mixed|latin [SYSTEM_FONTS_CONF COUNT]\n");
    return 2;
  }
  test::IsolatedEnvironment isolation;
  bench::PrintSessionFolder();
  const std::vector<test::TTestFont> fonts =
      bench::DrawingBenchFonts(isolation, argc > 4 ? argv[3] : nullptr, n);

  SetAppExePath(isolation.WorkDir() + "/bin/glyphdeck");
  const std::string settings = isolation.ConfigHome() + "/glyphdeck/";
  test::WriteFile(ListFileName(settings, "MenuListWhite"), bench::ListFileText(fonts));
  if (systemFonts >= kSameFamilySteps) {
    test::WriteFile(ListFileName(settings, "MenuListGray"),
                    bench::ListFileText(MakeSameFamilyFonts(isolation.WorkDir() + "/same")));
  }

  RemoveLeftoverSessionFonts();
  QApplication app(argc, argv);
  UseInstalledApplicationFont();  // as the program does before it makes the window
  std::vector<double> stepTimes, clickTimes, repaintTimes, floorTimes, paintedPairTimes,
      sameFamilyTimes;
  QSize sampleSize;
  {
    TSessionFontTable table;
    if (!bench::ListsSystemFonts(table, systemFonts))
      return 1;
    test::NullShell shell;
    TMainForm form(table, shell, settings);
    form.show();
    QApplication::processEvents();
    auto* page = form.findChild<QTabWidget*>(QStringLiteral("Page"));
    page->setCurrentIndex(kStepPage);
    form.repaint();
    auto* next = form.findChild<QAbstractButton*>(QStringLiteral("SbNext"));
    auto* memo = form.findChild<TSampleEdit*>(QStringLiteral("MemSample"));
    memo->SetText(sample);
    sampleSize = memo->viewport()->size();
    TPaintCount painted(*memo->viewport());
    for (int i = 0; i < n; ++i) {
      const auto start = Clock::now();
      const int paints = painted.Count;
      next->click();
      clickTimes.push_back(MillisecondsSince(start));
      // The event loop's next pass: what the step left for it, the paints of what changed.
      QCoreApplication::sendPostedEvents();
      stepTimes.push_back(MillisecondsSince(start));
      if (painted.Count == paints) {
        std::fprintf(stderr, "step %d did not paint the sample\n", i);
        return 1;
      }
      // What any paint of the window costs, the fonts unchanged.
      const auto again = Clock::now();
      form.repaint();
      repaintTimes.push_back(MillisecondsSince(again));
    }
    page->setCurrentIndex(kFontPage);
    if (systemFonts >= kSameFamilySteps) {
      form.findChild<QAction*>(QStringLiteral("MenuListGray"))->trigger();
      page->setCurrentIndex(kStepPage);
      form.repaint();
      for (int i = 0; i < kSameFamilySteps; ++i) {
        const auto start = Clock::now();
        next->click();
        QCoreApplication::sendPostedEvents();
        sameFamilyTimes.push_back(MillisecondsSince(start));
      }
      page->setCurrentIndex(kFontPage);
    }

    std::vector<std::unique_ptr<TFontFile>> entries;
    for (const auto& font : fonts)
      entries.push_back(std::make_unique<TFontFile>(font.Path, table, shell));
    for (auto& entry : entries) {
      const auto start = Clock::now();
      entry->Install();
      entry->Uninstall();
      floorTimes.push_back(MillisecondsSince(start));
    }
    // The same pairs with the window painted after each, the FONT page shown: what any
    // installation costs on screen, whichever page shows it.
    for (auto& entry : entries) {
      const auto start = Clock::now();
      entry->Install();
      entry->Uninstall();
      QCoreApplication::sendPostedEvents();
      form.repaint();
      paintedPairTimes.push_back(MillisecondsSince(start));
    }
    table.WaitForFontCaches();
  }
  const double stepMs = Median(stepTimes), floorMs = Median(floorTimes);
  std::printf(
      "system fonts: %d; medians: click_ms=%.2f unchanged_repaint_ms=%.2f "
      "pair_and_repaint_ms=%.2f\n",
      systemFonts, Median(clickTimes), Median(repaintTimes), Median(paintedPairTimes));
  std::printf("sample=%dx%d pairs_median_ms=%.2f\n", sampleSize.width(), sampleSize.height(),
              floorMs);
  std::printf("step n=%d step_median_ms=%.2f step_p95_ms=%.2f same_family_p95_ms=%.2f\n", n, stepMs,
              Percentile95(stepTimes),
              sameFamilyTimes.empty() ? 0.0 : Percentile95(sameFamilyTimes));
  return 0;
}
