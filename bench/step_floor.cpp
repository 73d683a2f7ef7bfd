// The floor of step_page: a plain Qt program that steps through the same n files as the STEP
// page does: adds the next file as an application font, draws the STEP sample in its family
// (with QFont::NoFontMerging, so that Qt looks for no fallback fonts) at the page's size in a
// text box of the sample's size, and removes the previous file.
//
//   step_floor N WIDTHxHEIGHT [SYSTEM_FONTS_CONF COUNT]
#include <QApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchFonts.h"
#include "Stopwatch.h"
#include "ui/step/StepSample.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;
using bench::Percentile95;

constexpr int kSamplePointSize = 10;  // the size track's first value

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 2 ? std::atoi(argv[1]) : 0;
  int width = 0, height = 0;
  if (n < 1 || n > 999 || argc < 3 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: step_floor N (1 to 999) WIDTHxHEIGHT [SYSTEM_FONTS_CONF COUNT]\n");
    return 2;
  }
  test::IsolatedEnvironment isolation;
  const std::vector<test::TTestFont> fonts =
      bench::DrawingBenchFonts(isolation, argc > 4 ? argv[3] : nullptr, n);
  QApplication app(argc, argv);
  QPlainTextEdit sample;
  sample.resize(width, height);
  QFont font;
  font.setPointSize(kSamplePointSize);
  font.setStyleStrategy(QFont::NoFontMerging);
  sample.setFont(font);
  sample.setPlainText(StepSampleText());
  sample.show();
  QApplication::processEvents();
  sample.repaint();
  std::vector<double> times;
  int previous = -1;
  for (const auto& file : fonts) {
    const auto start = Clock::now();
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file.Path));
    font.setFamilies(QFontDatabase::applicationFontFamilies(id));
    sample.setFont(font);
    sample.repaint();
    if (previous >= 0)
      QFontDatabase::removeApplicationFont(previous);
    previous = id;
    times.push_back(MillisecondsSince(start));
  }
  std::printf("floor_median_ms=%.2f floor_p95_ms=%.2f\n", Median(times), Percentile95(times));
  return 0;
}
