// What 10,000 font files cover, read by the font facts index cold (a fresh cache) and again
// from its cache, against one `fc-scan --format '%{lang}\n'` over the same files in the same
// run (the least the reading can do: one process parsing each face and walking its character
// map). Then the selection of every file that covers a language, as the window asks for it,
// and a check that the languages of the real fonts equal fc-scan's, the union over each
// file's faces, and how many files have their first face's details and what the cache file
// costs a file with them. Runs in a private home like the tests.
//
//   coverage GENERATED_FOLDER [REAL_FONTS_FOLDER]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Stopwatch.h"
#include "gather/iFontFactsIndex.h"
#include "model/iExtensions.h"
#include "model/iText.h"
#include "tests/support/IsolatedEnvironment.h"

extern char** environ;

namespace {

using namespace glyphdeck;
using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

constexpr std::size_t kFiles = 10000;
constexpr int kRounds = 3;

// The font files below the folder, sorted.
std::vector<std::string> FontFilesIn(const std::string& folder) {
  std::vector<std::string> files;
  const std::string extensions = UpperAscii(FontFileExtensions);
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_regular_file(error) && HasListedExtension(it->path().string(), extensions))
      files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// fc-scan over the files with the format; its output, and its wall time in ms.
std::string FcScan(const std::vector<std::string>& files, const std::string& format, double& ms) {
  std::vector<std::string> command = {"fc-scan", "--format=" + format};
  command.insert(command.end(), files.begin(), files.end());
  std::vector<char*> argv;
  for (std::string& argument : command)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  int out[2];
  if (::pipe(out) != 0)
    std::abort();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const auto start = Clock::now();
  pid_t pid = 0;
  if (::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
    std::abort();
  ::close(out[1]);
  std::string output;
  char buffer[1 << 16];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<std::size_t>(n));
  int status = 0;
  ::waitpid(pid, &status, 0);
  ms = MillisecondsSince(start);
  ::close(out[0]);
  posix_spawn_file_actions_destroy(&actions);
  return output;
}

// Queues the files and runs the event loop until the index is idle; the wall time in ms.
double RunToIdle(TFontFactsIndex& index, const std::vector<std::string>& files) {
  QEventLoop loop;
  QObject::connect(&index, &TFontFactsIndex::Idle, &loop, &QEventLoop::quit);
  const auto start = Clock::now();
  index.Queue(files);
  if (index.Pending() > 0)
    loop.exec();
  return MillisecondsSince(start);
}

// The rows whose file covers the language, as a selection by language asks the index.
std::vector<std::size_t> RowsCovering(const TFontFactsIndex& index,
                                      const std::vector<std::string>& files,
                                      const std::string& language) {
  std::vector<std::size_t> rows;
  for (std::size_t row = 0; row < files.size(); ++row) {
    const TFontFacts* facts = index.Facts(files[row]);
    if (facts != nullptr &&
        std::binary_search(facts->Languages.begin(), facts->Languages.end(), language))
      rows.push_back(row);
  }
  return rows;
}

// Compares each real file's languages with fc-scan's (the union over its faces' lines).
void CheckAgainstFcScan(const TFontFactsIndex& index, const std::vector<std::string>& real) {
  if (real.empty())
    return;
  double ms = 0;
  const std::string output = FcScan(real, "%{file}\t%{lang}\n", ms);
  std::map<std::string, std::set<std::string>> scanned;
  for (std::size_t at = 0; at < output.size();) {
    std::size_t end = output.find('\n', at);
    if (end == std::string::npos)
      end = output.size();
    const std::string line = output.substr(at, end - at);
    at = end + 1;
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string::npos)
      continue;
    std::set<std::string>& languages = scanned[line.substr(0, tab)];
    for (std::size_t from = tab + 1; from < line.size();) {
      std::size_t bar = line.find('|', from);
      if (bar == std::string::npos)
        bar = line.size();
      if (bar > from)
        languages.insert(line.substr(from, bar - from));
      from = bar + 1;
    }
  }
  std::size_t equal = 0, covering = 0;
  for (const std::string& file : real) {
    const TFontFacts* facts = index.Facts(file);
    const std::set<std::string> ours =
        facts != nullptr ? std::set<std::string>(facts->Languages.begin(), facts->Languages.end())
                         : std::set<std::string>();
    const std::set<std::string>& theirs = scanned[file];
    covering += ours.empty() ? 0 : 1;
    if (ours == theirs) {
      ++equal;
      continue;
    }
    std::fprintf(stderr, "differs: %s: ours %zu languages, fc-scan %zu\n", file.c_str(),
                 ours.size(), theirs.size());
  }
  std::printf("coverage_check real_files=%zu covering=%zu equal_to_fc_scan=%zu differ=%zu\n",
              real.size(), covering, equal, real.size() - equal);
}

// The files whose first face's details are known, and the cache file's bytes a file.
void PrintDetails(const TFontFactsIndex& index, const std::vector<std::string>& files,
                  const std::string& cacheFile) {
  std::size_t known = 0;
  for (const std::string& file : files) {
    const TFontFacts* facts = index.Facts(file);
    known += facts != nullptr && facts->Details != nullptr ? 1 : 0;
  }
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(cacheFile, error);
  std::printf("coverage_details files=%zu with_details=%zu cache_bytes_per_file=%.0f\n",
              files.size(), known, error ? 0.0 : static_cast<double>(bytes) / files.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: coverage GENERATED_FOLDER [REAL_FONTS_FOLDER]\n");
    return 2;
  }
  test::IsolatedEnvironment isolation;
  int qtArgc = 1;
  QCoreApplication app(qtArgc, argv);
  std::vector<std::string> real = argc > 2 ? FontFilesIn(argv[2]) : std::vector<std::string>();
  if (real.size() > kFiles)
    real.resize(kFiles);
  std::vector<std::string> files = real;
  for (const std::string& file : FontFilesIn(argv[1])) {
    if (files.size() == kFiles)
      break;
    files.push_back(file);
  }
  const std::string cacheFile = isolation.Home() + "/.cache/glyphdeck/font-facts.cache";
  // Every file read once, so that the first round meets them in the page cache as the others do.
  double warmMs = 0;
  FcScan(files, "%{lang}\n", warmMs);

  std::vector<double> cold, cached, scan, select;
  std::size_t selected = 0;
  for (int round = 0; round < kRounds; ++round) {
    std::filesystem::remove(cacheFile);
    {
      TFontFactsIndex index(cacheFile);
      cold.push_back(RunToIdle(index, files));
    }
    TFontFactsIndex index(cacheFile);
    cached.push_back(RunToIdle(index, files));
    const auto start = Clock::now();
    selected = RowsCovering(index, files, "ja").size();
    select.push_back(MillisecondsSince(start));
    double ms = 0;
    FcScan(files, "%{lang}\n", ms);
    scan.push_back(ms);
    if (round == kRounds - 1) {
      CheckAgainstFcScan(index, real);
      PrintDetails(index, files, cacheFile);
    }
  }
  std::printf("select_by_language rows=%zu language=ja selected=%zu ms=%.2f\n", files.size(),
              selected, Median(select));
  std::printf("coverage files=%zu cold_ms=%.0f cached_ms=%.0f fc_scan_ms=%.0f ratio=%.2f\n",
              files.size(), Median(cold), Median(cached), Median(scan),
              Median(cold) / Median(scan));
  return 0;
}
