/*
 * Prepares the fonts that benchmarks run on, inside an isolated environment. Fontconfig files
 * written to its config home bring in existing fonts, and MakeBenchFonts creates numbered ones in
 * the work folder. InstallBenchFonts and DrawingBenchFonts combine these steps, writing the
 * configuration before making the fonts.
 */
#include "BenchFonts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "SessionFolder.h"

#include "model/iListFileFormat.h"

namespace glyphdeck::bench {

void AddSystemFonts(const test::IsolatedEnvironment& isolation, const std::string& fontconfigFile) {
  test::WriteFile(isolation.ConfigHome() + "/fontconfig/conf.d/50-system-fonts.conf",
                  test::ReadFile(fontconfigFile));
}

// Has a file name other than that of AddSystemFonts, so that both can be in force together, as
// DrawingBenchFonts needs.
void AddMachineFonts(const test::IsolatedEnvironment& isolation) {
  test::WriteFile(isolation.ConfigHome() + "/fontconfig/conf.d/50-machine-fonts.conf",
                  "<?xml version=\"1.0\"?>\n"
                  "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                  "<fontconfig><dir>/usr/share/fonts</dir></fontconfig>\n");
}

// More fonts than asked for are fine, and a count of 0 passes. The count must not be negative: the
// cast would make it huge.
bool ListsSystemFonts(IFontTable& fonts, int systemFonts) {
  if (fonts.ScreenFonts().size() >= static_cast<std::size_t>(systemFonts))
    return true;
  std::fprintf(stderr, "the %d system fonts are missing\n", systemFonts);
  return false;
}

std::vector<test::TTestFont> MakeBenchFonts(const std::string& folder, int n) {
  std::vector<test::TTestFont> fonts;
  // Wide enough for the last number, so that names sort in number order: 1000 fonts end at "999"
  // with three digits, 1001 at "1000" with four.
  const std::size_t digits = std::max<std::size_t>(3, std::to_string(n - 1).size());
  for (int i = 0; i < n; ++i) {
    // Puts the zeros in front, then cuts the surplus from the front: 7 with three digits goes from
    // "0007" to "007".
    std::string number = std::string(digits, '0') + std::to_string(i);
    number.erase(0, number.size() - digits);
    fonts.push_back({folder + "/bench-" + number + ".ttf", {"Bench Family " + number}});
  }
  test::MakeFonts(fonts);
  return fonts;
}

std::vector<test::TTestFont> DrawingBenchFonts(const test::IsolatedEnvironment& isolation,
                                               const char* systemFontsFile, int n) {
  AddMachineFonts(isolation);
  if (systemFontsFile != nullptr)
    AddSystemFonts(isolation, systemFontsFile);
  return MakeBenchFonts(isolation.WorkDir() + "/fonts", n);
}

std::string ListFileText(const std::vector<test::TTestFont>& fonts) {
  std::string list;
  for (const auto& font : fonts)
    list += ListFileFormat::FormatLine(NoMark, font.Path);
  return list;
}

// Takes the number of fonts, a fontconfig file and the number of system fonts, in this order. The
// file is used only when the third argument is there too.
TInstallBench InstallBenchFonts(const test::IsolatedEnvironment& isolation, int argc, char** argv,
                                int defaultN) {
  TInstallBench bench;
  bench.N = argc > 1 ? std::atoi(argv[1]) : defaultN;
  bench.SystemFonts = argc > 3 ? std::atoi(argv[3]) : 0;
  PrintSessionFolder();
  if (argc > 3)
    AddSystemFonts(isolation, argv[2]);
  bench.Folder = isolation.WorkDir() + "/fonts";
  bench.Fonts = MakeBenchFonts(bench.Folder, bench.N);
  return bench;
}

}  // namespace glyphdeck::bench
