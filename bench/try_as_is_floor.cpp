// The floor of try_as_is: a plain FreeType and HarfBuzz program that draws pages of ROWS lines
// of the same n files, each line the row's text shaped and drawn in its file's face at the
// list's size into an image as wide and as high as the list's rows; pages turned to the end,
// each drawn for the first time with its files opened then (cold), then back one and forth
// again with the faces kept open (warm).
//
//   try_as_is_floor N ROWS [SYSTEM_FONTS_CONF COUNT]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchFonts.h"
#include "PlainDrawing.h"
#include "Stopwatch.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

constexpr int kRowHeight = 18;
constexpr int kWarmTurns = 20;
constexpr double kListPixelSize = 13;

QString RowText(int row) {
  return QString::asprintf("%3.3d \u25a0bench-%03d.ttf", row, row);
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 2 ? std::atoi(argv[1]) : 0;
  const int rows = argc > 2 ? std::atoi(argv[2]) : 0;
  if (n < 1 || n > 1000 || rows < 1) {
    std::fprintf(stderr, "usage: try_as_is_floor N (1 to 1000) ROWS [SYSTEM_FONTS_CONF COUNT]\n");
    return 2;
  }
  test::IsolatedEnvironment isolation;
  const std::vector<test::TTestFont> fonts =
      bench::DrawingBenchFonts(isolation, argc > 4 ? argv[3] : nullptr, n);
  const bench::TPlainLibrary library;
  std::vector<bench::TPlainFace> faces;
  faces.reserve(fonts.size());
  QImage page(600, rows * kRowHeight, QImage::Format_Alpha8);
  const auto draw = [&](int top) {
    page.fill(0);
    for (int i = 0; i < rows && top + i < n; ++i) {
      const auto row = static_cast<std::size_t>(top + i);
      if (row == faces.size())
        faces.emplace_back(library, fonts[row].Path, kListPixelSize);
      faces[row].Draw(page, QPoint(26, i * kRowHeight + 2), RowText(top + i));
    }
  };
  draw(0);
  std::vector<double> coldTimes, warmTimes;
  const auto turn = [&](int top, std::vector<double>& times) {
    const auto start = Clock::now();
    draw(top);
    times.push_back(MillisecondsSince(start));
  };
  int top = rows;
  for (; top + rows <= n; top += rows)
    turn(top, coldTimes);
  top -= rows;  // the last page drawn
  for (int i = 0; i < kWarmTurns; ++i)
    turn(i % 2 == 0 ? top - rows : top, warmTimes);
  std::printf("floor_cold_ms=%.2f floor_warm_ms=%.2f pages=%zu\n", Median(coldTimes),
              Median(warmTimes), coldTimes.size());
  return 0;
}
