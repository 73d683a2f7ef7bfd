// With m generated fonts installed, what one more installation, the uninstallation of all of
// them ("Uni" over every row, one batch) and the close (every entry freed in one batch, then
// the table) cost, each until fontconfig's caches are written too. install_batch.sh runs it
// for several m and prints how each cost grows with m.
//
//   install_growth M

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchFonts.h"
#include "SessionFolder.h"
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
using bench::MillisecondsSince;

using TEntries = std::vector<std::unique_ptr<TFontFile>>;

bool InstallAll(TSessionFontTable& table, const TEntries& entries, std::size_t count) {
  const TFontTableBatch batch(table);
  for (std::size_t i = 0; i < count; ++i) {
    if (!entries[i]->Install())
      return false;
  }
  return true;
}

// What the event loop does next, Qt's database made ready to draw again, and the caches.
void Settle(TSessionFontTable& table) {
  QCoreApplication::sendPostedEvents();
  QFontDatabase::families();
  table.WaitForFontCaches();
}

}  // namespace

int main(int argc, char** argv) {
  ReserveKeptDescriptors();  // as the program does before it makes threads
  TSessionFontKeeper::Start();
  const std::size_t m = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000;
  test::IsolatedEnvironment isolation;
  bench::PrintSessionFolder();
  const std::vector<test::TTestFont> fonts =
      bench::MakeBenchFonts(isolation.WorkDir() + "/fonts", static_cast<int>(m) + 1);

  RemoveLeftoverSessionFonts();
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  auto table = std::make_unique<TSessionFontTable>();
  test::NullShell shell;
  TEntries entries;
  for (const auto& font : fonts)
    entries.push_back(std::make_unique<TFontFile>(font.Path, *table, shell));

  if (!InstallAll(*table, entries, m))
    return 1;
  Settle(*table);
  auto start = Clock::now();
  if (!entries[m]->Install())
    return 1;
  Settle(*table);
  const double oneMs = MillisecondsSince(start);

  start = Clock::now();
  {
    const TFontTableBatch batch(*table);
    for (auto& entry : entries)
      entry->Uninstall();
  }
  Settle(*table);
  const double uninstallMs = MillisecondsSince(start);

  if (!InstallAll(*table, entries, m + 1))
    return 1;
  Settle(*table);
  start = Clock::now();
  {
    const TFontTableBatch batch(*table);
    entries.clear();
  }
  table.reset();
  const double closeMs = MillisecondsSince(start);

  std::printf(
      "install-growth installed=%zu one_install_ms=%.2f uninstall_all_ms=%.1f "
      "close_ms=%.1f\n",
      m, oneMs, uninstallMs, closeMs);
  return 0;
}
