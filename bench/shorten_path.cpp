// Shortens the folder label of a scan's progress dialog for a path 1,000 levels deep with
// 255-letter names (256 KB), as the dialog does about 30 times a second, and compares it with
// the least any shortening must do: measure the shown text, and the next longer one to know that
// it does not fit. Offscreen, in a private home like the tests.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Stopwatch.h"
#include "gather/iShortenPath.h"
#include "tests/support/IsolatedEnvironment.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

std::string DeepPath(int levels) {
  std::string path;
  for (int i = 0; i < levels; ++i)
    path += "/" + std::string(255, static_cast<char>('a' + i % 26));
  return path + "/Sub";
}

}  // namespace

int main(int argc, char** argv) {
  const int levels = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 31;
  test::IsolatedEnvironment isolation;
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  const QLabel label;  // the dialog's label font
  const QFontMetrics metrics = label.fontMetrics();
  const auto width = [&metrics](const std::string& text) {
    return metrics.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size())));
  };
  const int maxWidth = 360;
  const std::string path = DeepPath(levels);

  // Here the shown text is "/.../Sub"; the next longer keeps the last folder too.
  const std::string tooWide = "/..." + path.substr(path.rfind('/', path.size() - 5));
  std::string shown;
  std::vector<double> shortenTimes, floorTimes;
  for (int run = 0; run < runs; ++run) {
    auto start = Clock::now();
    shown = ShortenPath(path, width, maxWidth);
    shortenTimes.push_back(MillisecondsSince(start));
    start = Clock::now();
    volatile int floorWidths = width(shown) + width(tooWide);
    (void)floorWidths;
    floorTimes.push_back(MillisecondsSince(start));
  }
  const double shortenMs = Median(shortenTimes), floorMs = Median(floorTimes);
  std::printf(
      "shorten_path bytes=%zu width=%d shown=%zu glyphdeck_ms=%.4f floor_ms=%.4f ratio=%.1f\n",
      path.size(), maxWidth, shown.size(), shortenMs, floorMs, shortenMs / floorMs);
  return 0;
}
