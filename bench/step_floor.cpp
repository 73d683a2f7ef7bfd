// The floor of step_page: a plain FreeType and HarfBuzz program that steps through the same n
// files as the STEP page does: links the next file into a folder of its own as the session
// does, opens it with FreeType, shapes the same sample with HarfBuzz at the page's size and
// draws its glyphs into an image of the sample's size, and removes the previous link.
//
//   step_floor N WIDTHxHEIGHT SAMPLE [SYSTEM_FONTS_CONF COUNT]   (SAMPLE: mixed or latin)
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFonts.h"
#include "PlainDrawing.h"
#include "StepSamples.h"
#include "Stopwatch.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;
using bench::Percentile95;

constexpr double kSamplePixelSize = 10 * 96 / 72.0;  // the size track's first value

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 3 ? std::atoi(argv[1]) : 0;
  int width = 0, height = 0;
  const QString text = argc > 3 ? bench::StepBenchSample(argv[3]) : QString();
  if (n < 1 || n > 999 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || text.isEmpty()) {
    std::fprintf(stderr,
                 "usage: step_floor N (1 to 999) WIDTHxHEIGHT mixed|latin [SYSTEM_FONTS_CONF "
                 "COUNT]\n");
    return 2;
  }
  test::IsolatedEnvironment isolation;
  const std::vector<test::TTestFont> fonts =
      bench::DrawingBenchFonts(isolation, argc > 5 ? argv[4] : nullptr, n);
  const bench::TPlainLibrary library;
  QImage image(width, height, QImage::Format_Alpha8);
  const std::string links = isolation.RuntimeDir() + "/floor-links/";
  std::vector<double> times;
  std::string previous;
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    const auto start = Clock::now();
    const std::string folder = links + std::to_string(i);
    std::filesystem::create_directories(folder);
    const std::string link =
        folder + "/" + std::filesystem::path(fonts[i].Path).filename().string();
    std::filesystem::create_symlink(fonts[i].Path, link);
    {
      const bench::TPlainFace face(library, link, kSamplePixelSize);
      image.fill(0);
      face.Draw(image, QPoint(4, 4), text);
    }
    if (!previous.empty())
      std::filesystem::remove_all(previous);
    previous = folder;
    times.push_back(MillisecondsSince(start));
  }
  std::printf("floor_median_ms=%.2f floor_p95_ms=%.2f\n", Median(times), Percentile95(times));
  return 0;
}
