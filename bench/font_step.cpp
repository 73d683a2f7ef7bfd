// The font table's part of a STEP page step: the previous entry uninstalled, the next one
// installed and a sample paragraph drawn in its family (on an image, with a line of the
// application's font as a repaint of the window would have), against the bare Install and
// Uninstall pair of the same kind of file (the floor: what a step cannot avoid). The machine's
// own fonts are there beside the generated system fonts to draw what the generated ones lack.
// Two samples:
// Latin text that the generated fonts draw themselves, and mixed Japanese and Latin text that
// needs fallback fonts, drawn after PrepareFontFallbacks; a few steps of the mixed sample
// without it show what Qt's own fallback lookup costs.
//
//   font_step [N [SYSTEM_FONTS_CONF COUNT]]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchFonts.h"
#include "SessionFolder.h"
#include "Stopwatch.h"
#include "model/iFont.h"
#include "platform/fonts/CheckedFontFile.h"
#include "platform/fonts/QtFontFallbacks.h"
#include "platform/fonts/SessionFontKeeper.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/NullPlatform.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;
using bench::Percentile95;

const QString kLatinSample = QStringLiteral(
    "The quick brown fox jumps over the lazy dog 0123456789\n"
    "Pack my box with five dozen liquor jugs ABCDEFGHIJKLM\n"
    "Sphinx of black quartz judge my vow NOPQRSTUVWXYZ");
const QString kMixedSample = QString::fromUtf8(
    "The quick brown fox jumps over the lazy dog 0123456789\n"
    "いろはにほへと ちりぬるを わかよたれそ つねならむ\n"
    "カタカナの見本 漢字の見本 Glyphdeck で試す書体");

class TStepper {
 public:
  TStepper(IFontTable& fonts, const std::vector<test::TTestFont>& files) : FFiles(files) {
    for (const auto& file : files)
      FEntries.push_back(std::make_unique<TFontFile>(file.Path, fonts, FShell));
  }

  // One step to each entry in turn; returns the time of each.
  std::vector<double> Steps(const QString& sample, bool prepare) {
    std::vector<double> times;
    TFontFile* previous = nullptr;
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
      const auto start = Clock::now();
      if (previous != nullptr)
        previous->Uninstall();
      FEntries[i]->Install();
      QFont font(QString::fromStdString(FEntries[i]->FontName()));
      font.setPixelSize(18);
      if (prepare)
        PrepareFontFallbacks(font, sample);
      Draw(font, sample);
      times.push_back(MillisecondsSince(start));
      if (FEntries[i]->FontName() != FFiles[i].Families[0])
        std::abort();
      previous = FEntries[i].get();
    }
    previous->Uninstall();
    return times;
  }

  // An Install and Uninstall pair of each entry; returns the time of each.
  std::vector<double> Pairs() {
    std::vector<double> times;
    for (auto& entry : FEntries) {
      const auto start = Clock::now();
      entry->Install();
      entry->Uninstall();
      times.push_back(MillisecondsSince(start));
    }
    return times;
  }

 private:
  void Draw(const QFont& font, const QString& sample) {
    QPainter painter(&FImage);
    painter.fillRect(FImage.rect(), Qt::white);
    painter.setFont(font);
    painter.drawText(FImage.rect(), Qt::TextWordWrap, sample);
    painter.setFont(QGuiApplication::font());
    painter.drawText(10, 390, QStringLiteral("[  OK  ]INSTALL bench.ttf/Bench Family"));
  }

  const std::vector<test::TTestFont>& FFiles;
  test::NullShell FShell;
  std::vector<std::unique_ptr<TFontFile>> FEntries;
  QImage FImage{600, 400, QImage::Format_ARGB32_Premultiplied};
};

}  // namespace

int main(int argc, char** argv) {
  ReserveKeptDescriptors();  // as the program does before it makes threads
  TSessionFontKeeper::Start();
  const int n = argc > 1 ? std::atoi(argv[1]) : 100;
  const int systemFonts = argc > 3 ? std::atoi(argv[3]) : 0;
  constexpr int kUnpreparedSteps = 3;
  test::IsolatedEnvironment isolation;
  bench::PrintSessionFolder();
  // Fresh families for every run, so that none finds the fallback lists of another.
  const auto fonts = bench::DrawingBenchFonts(isolation, argc > 3 ? argv[2] : nullptr, 4 * n);
  const auto part = [&](int from, int count) {
    return std::vector<test::TTestFont>(fonts.begin() + from, fonts.begin() + from + count);
  };
  const auto floorFonts = part(0, n), latinFonts = part(n, n), mixedFonts = part(2 * n, n),
             unpreparedFonts = part(3 * n, kUnpreparedSteps);

  RemoveLeftoverSessionFonts();
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  TSessionFontTable table;
  if (!bench::ListsSystemFonts(table, systemFonts))
    return 1;
  const double floorMs = Median(TStepper(table, floorFonts).Pairs());
  const auto latin = TStepper(table, latinFonts).Steps(kLatinSample, false);
  const auto mixed = TStepper(table, mixedFonts).Steps(kMixedSample, true);
  const auto unprepared = TStepper(table, unpreparedFonts).Steps(kMixedSample, false);
  std::printf(
      "font-step n=%d system_fonts=%d floor_median_ms=%.2f latin_median_ms=%.2f "
      "latin_p95_ms=%.2f mixed_median_ms=%.2f mixed_p95_ms=%.2f mixed_unprepared_ms=%.1f "
      "latin_ratio=%.2f mixed_ratio=%.2f\n",
      n, systemFonts, floorMs, Median(latin), Percentile95(latin), Median(mixed),
      Percentile95(mixed), Median(unprepared), Median(latin) / floorMs, Median(mixed) / floorMs);
  return 0;
}
