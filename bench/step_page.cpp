// Presses "Nxt" on the STEP page n times over a list of n generated fonts, the window painted
// after each step (each step releases the previous font, installs the next and draws the
// sample in it), and in the same run times n bare TFontFile::Install/Uninstall pairs of the
// same files: what a step cannot avoid (and, for reference, the same pairs with the window
// painted after each). Runs in a private home and font configuration like the tests, with
// the session folder on a tmpfs as a desktop session has it; the configuration holds the
// fonts of the program's packages and, if asked, generated system fonts.
//
//   step_page [n=200] [system_fonts=0]
#include <stdlib.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppFolders.h"
#include "IsolatedEnvironment.h"
#include "Main.h"
#include "NullPlatform.h"
#include "SessionFontTable.h"
#include "Stopwatch.h"
#include "TestFonts.h"
#include "iFiles.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

constexpr int kFontPage = 0;
constexpr int kStepPage = 2;

std::string Numbered(int i, std::size_t digits) {
  const std::string number = std::to_string(i);
  return std::string(digits > number.size() ? digits - number.size() : 0, '0') + number;
}

double Percentile95(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[(times.size() * 95 + 99) / 100 - 1];
}

// A session folder on the shared-memory tmpfs where the system has one; removed at the end.
class TTmpfsRuntime {
 public:
  TTmpfsRuntime() {
    char pattern[] = "/dev/shm/glyphdeck-bench-XXXXXX";
    if (std::filesystem::is_directory("/dev/shm") && ::mkdtemp(pattern) != nullptr) {
      FFolder = pattern;
      ::setenv("XDG_RUNTIME_DIR", FFolder.c_str(), 1);
    }
  }
  ~TTmpfsRuntime() {
    std::error_code ignored;
    if (!FFolder.empty())
      std::filesystem::remove_all(FFolder, ignored);
  }
  TTmpfsRuntime(const TTmpfsRuntime&) = delete;
  TTmpfsRuntime& operator=(const TTmpfsRuntime&) = delete;

  bool OnTmpfs() const { return !FFolder.empty(); }

 private:
  std::string FFolder;
};

// The fonts that the program's packages bring (scripts/install-deps.sh): a desktop that runs
// Glyphdeck has them, and they draw the sample's Japanese. Returns how many folders it linked.
int LinkPackagedFonts(const std::string& fontDir) {
  int linked = 0;
  for (const char* folder :
       {"/usr/share/fonts/opentype/ipafont-gothic", "/usr/share/fonts/truetype/dejavu"}) {
    std::error_code error;
    const std::filesystem::path target(folder);
    if (!std::filesystem::is_directory(target, error))
      continue;
    std::filesystem::create_directory_symlink(target, fontDir + "/" + target.filename().string(),
                                              error);
    linked += error ? 0 : 1;
  }
  return linked;
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 200;
  const int systemFonts = argc > 2 ? std::atoi(argv[2]) : 0;
  if (n < 1 || systemFonts < 0) {
    std::fprintf(stderr, "usage: step_page [n>0] [system_fonts>=0]\n");
    return 2;
  }
  test::IsolatedEnvironment isolation;
  const TTmpfsRuntime runtime;
  std::vector<test::TTestFont> fonts;
  for (int i = 0; i < n; ++i) {
    const std::string number = Numbered(i, 3);
    fonts.push_back(
        {isolation.WorkDir() + "/fonts/step-" + number + ".ttf", {"Step Family " + number}});
  }
  std::vector<test::TTestFont> generated = fonts;
  for (int i = 0; i < systemFonts; ++i) {
    const std::string number = Numbered(i, 5);
    generated.push_back(
        {isolation.FontDir() + "/system-" + number + ".ttf", {"System Family " + number}});
  }
  test::MakeFonts(generated);
  const int packaged = LinkPackagedFonts(isolation.FontDir());

  SetAppExePath(isolation.WorkDir() + "/bin/glyphdeck");
  const std::string settings = isolation.ConfigHome() + "/glyphdeck/";
  std::string list;
  for (const auto& font : fonts)
    list += "-1\t" + font.Path + "\r\n";
  test::WriteFile(ListFileName(settings, "MenuListWhite"), list);

  RemoveLeftoverSessionFonts();
  QApplication app(argc, argv);
  std::vector<double> stepTimes, clickTimes, repaintTimes, floorTimes, paintedPairTimes;
  {
    TSessionFontTable table;
    test::NullShell shell;
    TMainForm form(table, shell, settings);
    form.show();
    QApplication::processEvents();
    auto* page = form.findChild<QTabWidget*>(QStringLiteral("Page"));
    page->setCurrentIndex(kStepPage);
    form.repaint();
    auto* next = form.findChild<QAbstractButton*>(QStringLiteral("SbNext"));
    for (int i = 0; i < n; ++i) {
      const auto start = Clock::now();
      next->click();
      clickTimes.push_back(MillisecondsSince(start));
      form.repaint();
      stepTimes.push_back(MillisecondsSince(start));
      // What any paint of the window costs, the fonts unchanged.
      const auto again = Clock::now();
      form.repaint();
      repaintTimes.push_back(MillisecondsSince(again));
    }
    page->setCurrentIndex(kFontPage);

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
      form.repaint();
      paintedPairTimes.push_back(MillisecondsSince(start));
    }
    table.WaitForFontCaches();
  }
  const double stepMs = Median(stepTimes), floorMs = Median(floorTimes);
  std::printf(
      "generated system fonts: %d; packaged font folders: %d of 2; session folder on a "
      "tmpfs: %s\n",
      systemFonts, packaged, runtime.OnTmpfs() ? "yes" : "no");
  std::printf("medians: click_ms=%.2f unchanged_repaint_ms=%.2f pair_and_repaint_ms=%.2f\n",
              Median(clickTimes), Median(repaintTimes), Median(paintedPairTimes));
  std::printf("step n=%d step_median_ms=%.2f step_p95_ms=%.2f floor_median_ms=%.2f ratio=%.2f\n", n,
              stepMs, Percentile95(stepTimes), floorMs, stepMs / floorMs);
  return 0;
}
