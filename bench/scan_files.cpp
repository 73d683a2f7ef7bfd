// Scans a tree of n files in m folders (one in ten a font file) as a drop is, with its dialog,
// offscreen, and compares the whole scan with `find <tree> -type f` over the same warm tree
// (the least a walk must do). Runs in a private home like the tests.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandTime.h"
#include "Stopwatch.h"
#include "gather/iScanQueue.h"
#include "model/iExtensions.h"
#include "tests/support/IsolatedEnvironment.h"
#include "ui/scan/ScanProgressView.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

void MakeTree(const std::string& root, int files, int folders) {
  const char* fonts[] = {".ttf", ".otf", ".ttc", ".fon", ".pfb"};
  const char* others[] = {".txt", ".png", ".xml", ".pdf", ".afm"};
  for (int folder = 0; folder < folders; ++folder)
    ::mkdir((root + "/folder" + std::to_string(folder)).c_str(), 0755);
  for (int i = 0; i < files; ++i) {
    const std::string path = root + "/folder" + std::to_string(i % folders) + "/file" +
                             std::to_string(i) + (i % 10 == 0 ? fonts : others)[i / 10 % 5];
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0)
      std::abort();
    ::close(file);
  }
}

// Runs find over the tree with its output thrown away; returns its wall time.
double FindMs(const std::string& root) {
  return bench::CommandMs({"find", root, "-type", "f"});
}

// A whole scan with its dialog, from the drop until the found paths are handed over.
double ScanMs(const std::string& root, std::size_t& found) {
  TScanQueue scans{std::string(FontFileExtensions)};
  new TScanProgressView(scans, nullptr, QFont());
  QEventLoop loop;
  QObject::connect(&scans, &TScanQueue::Found, [&](const std::vector<std::string>& paths) {
    found = paths.size();
    loop.quit();
  });
  const auto start = Clock::now();
  scans.Add({{}, {root}});
  loop.exec();
  return MillisecondsSince(start);
}

}  // namespace

int main(int argc, char** argv) {
  const int files = argc > 1 ? std::atoi(argv[1]) : 200000;
  const int folders = argc > 2 ? std::atoi(argv[2]) : 400;
  const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
  test::IsolatedEnvironment isolation;
  const std::string root = isolation.WorkDir() + "/tree";
  ::mkdir(root.c_str(), 0755);
  MakeTree(root, files, folders);

  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  std::size_t found = 0;
  FindMs(root);  // warms the tree for both
  ScanMs(root, found);
  std::vector<double> findTimes, scanTimes;
  for (int run = 0; run < runs; ++run) {
    findTimes.push_back(FindMs(root));
    scanTimes.push_back(ScanMs(root, found));
  }
  const double findMs = Median(findTimes), scanMs = Median(scanTimes);
  std::printf("scan files=%d found=%zu glyphdeck_ms=%.1f find_ms=%.1f ratio=%.2f\n", files, found,
              scanMs, findMs, scanMs / findMs);
  return 0;
}
