// Another program's start while Glyphdeck has n generated fonts installed (default 3,000),
// against the same start with the same files copied into one font folder and cached by
// fc-cache, as a user installs fonts by hand. Both configurations hold the same system fonts
// (the fontconfig file given, see system_fonts.sh) and differ only in where the n fonts lie;
// their runs take turns. Prints the medians of fc-list and of pango-view drawing a line.
//
//   other_program [N [SYSTEM_FONTS_CONF COUNT]]

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchFonts.h"
#include "CommandTime.h"
#include "Stopwatch.h"
#include "model/iFont.h"
#include "platform/fonts/CheckedFontFile.h"
#include "platform/fonts/SessionFontConfig.h"
#include "platform/fonts/SessionFontKeeper.h"
#include "platform/fonts/SessionFontTable.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/NullPlatform.h"

namespace {

using namespace glyphdeck;
namespace fs = std::filesystem;

// A configuration of the isolated system fonts and one more line (where the n fonts lie).
std::string WriteConfiguration(const test::IsolatedEnvironment& isolation, const std::string& name,
                               const std::string& line) {
  const std::string path = isolation.Root() + "/" + name;
  test::WriteFile(path,
                  "<?xml version=\"1.0\"?>\n"
                  "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                  "<fontconfig>\n  <dir>" +
                      isolation.FontDir() + "</dir>\n  <cachedir>" + isolation.Root() +
                      "/home/.cache/fontconfig</cachedir>\n"
                      "  <include ignore_missing=\"yes\">" +
                      isolation.ConfigHome() +
                      "/fontconfig/conf.d/50-system-fonts.conf</include>\n  " + line +
                      "\n</fontconfig>\n");
  return path;
}

// The program started under the configuration (through env, the same on both sides).
double StartMs(const std::string& configuration, std::vector<std::string> command) {
  command.insert(command.begin(), {"env", "FONTCONFIG_FILE=" + configuration});
  return bench::CommandMs(command);
}

}  // namespace

int main(int argc, char** argv) {
  ReserveKeptDescriptors();  // as the program does before it makes threads
  TSessionFontKeeper::Start();
  test::IsolatedEnvironment isolation;
  const bench::TInstallBench setup = bench::InstallBenchFonts(isolation, argc, argv, 3000);
  const int n = setup.N, systemFonts = setup.SystemFonts;
  const std::vector<test::TTestFont>& fonts = setup.Fonts;

  // By hand: the files copied into one folder, which fc-cache caches.
  const std::string copied = isolation.WorkDir() + "/by-hand";
  fs::create_directories(copied);
  for (const auto& font : fonts)
    fs::copy_file(font.Path, copied + "/" + fs::path(font.Path).filename().string());
  const std::string byHand =
      WriteConfiguration(isolation, "by-hand.conf", "<dir>" + copied + "</dir>");
  bench::CommandMs({"env", "FONTCONFIG_FILE=" + byHand, "fc-cache", copied});

  RemoveLeftoverSessionFonts();
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  TSessionFontTable table;
  if (!bench::ListsSystemFonts(table, systemFonts))
    return 1;
  const std::string glyphdeck = WriteConfiguration(
      isolation, "glyphdeck.conf", "<include>" + SessionFontConfigPath() + "</include>");
  test::NullShell shell;
  std::vector<std::unique_ptr<TFontFile>> entries;
  {
    TFontTableBatch batch(table);  // as a mark colour's installation is
    for (const auto& font : fonts) {
      entries.push_back(std::make_unique<TFontFile>(font.Path, table, shell));
      if (!entries.back()->Install()) {
        std::fprintf(stderr, "%s was not installed\n", font.Path.c_str());
        return 1;
      }
    }
  }
  QCoreApplication::processEvents();  // the event loop's turn: the caches are written
  table.WaitForFontCaches();

  const std::string picture = isolation.WorkDir() + "/line.png";
  struct TProgram {
    const char* Name;
    std::vector<std::string> Command;
    std::vector<double> Glyphdeck, ByHand;
  };
  std::vector<TProgram> programs = {
      {"fc-list", {"fc-list"}, {}, {}},
      {"pango-view", {"pango-view", "-q", "--text=Bench Family 000", "-o", picture}, {}, {}},
  };
  for (TProgram& program : programs) {
    StartMs(glyphdeck, program.Command);  // once each first, so that both meet warm caches
    StartMs(byHand, program.Command);
    for (int round = 0; round < 15; ++round) {
      program.Glyphdeck.push_back(StartMs(glyphdeck, program.Command));
      program.ByHand.push_back(StartMs(byHand, program.Command));
    }
  }
  for (const TProgram& program : programs) {
    const double ours = bench::Median(program.Glyphdeck), floor = bench::Median(program.ByHand);
    std::printf(
        "other-program program=%s n=%d system_fonts=%d glyphdeck_ms=%.1f by_hand_ms=%.1f "
        "ratio=%.2f\n",
        program.Name, n, systemFonts, ours, floor, ours / floor);
  }
  return 0;
}
