// Loads and saves a list of n existing font files and compares the load with a loop that only
// looks at each path once (the least a load must do).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Stopwatch.h"
#include "model/iFontList.h"
#include "model/iListFileFormat.h"
#include "tests/support/NullPlatform.h"

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::MillisecondsSince;

// The callable returns its own milliseconds instead of being timed here, so that what it sets up
// and checks stays out of the figure.
template <typename F>
double MedianOf(int runs, F run) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i)
    times.push_back(run());
  return bench::Median(times);
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 100000;
  // A writable array, because mkdtemp puts the folder's real name over the X's.
  char pattern[] = "/tmp/glyphdeck-bench-XXXXXX";
  const std::string dir = ::mkdtemp(pattern);
  const char* extensions[] = {".ttf", ".otf", ".ttc", ".fon", ".pfb"};

  std::vector<std::string> paths;
  std::string list;
  for (int i = 0; i < n; ++i) {
    // File 107 becomes sub7/font107.ttc: 107 % 100 is 7 and 107 % 5 is 2.
    const std::string path =
        dir + "/sub" + std::to_string(i % 100) + "/font" + std::to_string(i) + extensions[i % 5];
    // The first 100 files have i equal to i % 100, so each folder exists before its first file is
    // written.
    if (i < 100)
      std::filesystem::create_directories(dir + "/sub" + std::to_string(i));
    std::ofstream(path) << "x";
    paths.push_back(path);
    // The marks run from -1 to 7.
    list += ListFileFormat::FormatLine(static_cast<TMark>(i % 9 - 1), path);
  }
  for (int i = 0; i < n / 10; ++i) {  // repeated names from another folder, and missing files
    // With n = 100000, i = 3 gives other/font21.otf, the file name of an existing entry. Neither
    // "other" nor "gone" is created, so both kinds of line name files that are not there.
    const std::string repeated =
        dir + "/other/font" + std::to_string(i * 7 % n) + extensions[i * 7 % n % 5];
    list += ListFileFormat::FormatLine(1, repeated);
    paths.push_back(repeated);
    const std::string missing = dir + "/gone/font" + std::to_string(i) + ".ttf";
    list += ListFileFormat::FormatLine(2, missing);
    paths.push_back(missing);
  }
  const std::string listFile = dir + "/list.dat";
  // The temporary stream closes at the end of this statement, so the whole list is on disk before
  // a load reads it.
  std::ofstream(listFile, std::ios::binary) << list;

  test::NullFontTable fonts;
  test::NullShell shell;
  const double statMs = MedianOf(5, [&] {
    const auto start = Clock::now();
    std::size_t found = 0;
    for (const auto& path : paths) {
      struct stat st {};
      found += ::stat(path.c_str(), &st) == 0;
    }
    const double ms = MillisecondsSince(start);
    // Only the n written files may be found among the n + 2 * (n / 10) paths.
    if (found != static_cast<std::size_t>(n))
      std::abort();
    return ms;
  });
  const double loadMs = MedianOf(5, [&] {
    // A new list for each run, built before the clock starts.
    TFontFileList loaded(fonts, shell);
    const auto start = Clock::now();
    loaded.LoadFromFile(listFile);
    const double ms = MillisecondsSince(start);
    // Neither the repeated names nor the missing files may remain as entries.
    if (loaded.Count() != static_cast<std::size_t>(n))
      std::abort();
    return ms;
  });
  TFontFileList loaded(fonts, shell);
  loaded.LoadFromFile(listFile);
  const double saveMs = MedianOf(5, [&] {
    const auto start = Clock::now();
    if (!loaded.SaveToFile(dir + "/saved.dat"))
      std::abort();
    return MillisecondsSince(start);
  });

  std::filesystem::remove_all(dir);
  std::printf("list-load n=%d load_ms=%.1f save_ms=%.1f stat_loop_ms=%.1f ratio=%.2f\n", n, loadMs,
              saveMs, statMs, loadMs / statMs);
  return 0;
}
