// Installs n generated fonts with distinct families through TFontFile::Install in one batch,
// as a whole mark colour does, uninstalls them all, and compares the installation with one
// fc-scan over the same fonts (reading each font's names once, the least an installation must
// do). Runs in a private home, session folder and fontconfig configuration, like the tests; the
// configuration holds the system fonts of the fontconfig file given (see system_fonts.sh).
//
//   install_batch [N [SYSTEM_FONTS_CONF COUNT]]

#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchFonts.h"
#include "CommandTime.h"
#include "Stopwatch.h"
#include "model/iFont.h"
#include "platform/fonts/CheckedFontFile.h"
#include "platform/fonts/SessionFontKeeper.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/NullPlatform.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

// Runs fc-scan over the folder with its output thrown away; returns its wall time.
double FcScanMs(const std::string& folder) {
  return bench::CommandMs({"fc-scan", "--format=%{family}\n", folder});
}

}  // namespace

int main(int argc, char** argv) {
  ReserveKeptDescriptors();  // as the program does before it makes threads
  TSessionFontKeeper::Start();
  test::IsolatedEnvironment isolation;
  const bench::TInstallBench setup = bench::InstallBenchFonts(isolation, argc, argv, 300);
  const int n = setup.N, systemFonts = setup.SystemFonts;
  const std::vector<test::TTestFont>& fonts = setup.Fonts;

  RemoveLeftoverSessionFonts();
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  TSessionFontTable table;
  test::NullShell shell;
  std::vector<std::unique_ptr<TFontFile>> entries;
  for (const auto& font : fonts)
    entries.push_back(std::make_unique<TFontFile>(font.Path, table, shell));
  // The font database is read once at start anyway.
  if (!bench::ListsSystemFonts(table, systemFonts))
    return 1;

  std::vector<double> installTimes, cacheTimes, uninstallTimes;
  for (int round = 0; round < 3; ++round) {
    auto start = Clock::now();
    {
      const TFontTableBatch batch(table);  // as the Font menu's commands are
      for (auto& entry : entries)
        entry->Install();
    }
    installTimes.push_back(MillisecondsSince(start));
    table.WaitForFontCaches();
    cacheTimes.push_back(MillisecondsSince(start));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i]->FontName() != fonts[i].Families[0]) {
        std::fprintf(stderr, "%s was not installed as %s\n", fonts[i].Path.c_str(),
                     fonts[i].Families[0].c_str());
        return 1;
      }
    }
    start = Clock::now();
    {
      const TFontTableBatch batch(table);
      for (auto& entry : entries)
        entry->Uninstall();
    }
    // What the event loop does next, and Qt's database made ready to draw again.
    QCoreApplication::sendPostedEvents();
    QFontDatabase::families();
    uninstallTimes.push_back(MillisecondsSince(start));
    table.WaitForFontCaches();  // so that rounds do not overlap
  }
  const double installMs = Median(installTimes), uninstallMs = Median(uninstallTimes);
  std::vector<double> scanTimes;
  for (int round = 0; round < 5; ++round)
    scanTimes.push_back(FcScanMs(setup.Folder));
  const double fcScanMs = Median(scanTimes);

  std::printf("fontconfig caches of the batch written after %.1f ms (on their own thread)\n",
              Median(cacheTimes));
  std::printf(
      "install n=%d system_fonts=%d install_ms=%.1f uninstall_ms=%.1f fc_scan_ms=%.1f "
      "ratio=%.2f\n",
      n, systemFonts, installMs, uninstallMs, fcScanMs, installMs / fcScanMs);
  return 0;
}
