// What the font benchmarks share: generated fonts of distinct families, and the generated
// system fonts of a fontconfig file (system_fonts.sh) in the isolated configuration.
#pragma once

#include <string>
#include <vector>

#include "model/iPlatform.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck::bench {

// Includes the fontconfig file in the isolated configuration; call it before anything reads
// fontconfig's configuration.
void AddSystemFonts(const test::IsolatedEnvironment& isolation, const std::string& fontconfigFile);

// Includes the machine's own fonts (/usr/share/fonts) in the isolated configuration: fonts
// that draw what generated fonts lack (punctuation, kana, kanji), as a real session has them.
void AddMachineFonts(const test::IsolatedEnvironment& isolation);

// True when the table lists at least that many families (the system fonts were found).
bool ListsSystemFonts(IFontTable& fonts, int systemFonts);

// Generates n fonts in the folder, "Bench Family 000" and on (with as many more digits as n
// needs), one family each.
std::vector<test::TTestFont> MakeBenchFonts(const std::string& folder, int n);

// A list file of the fonts, unmarked.
std::string ListFileText(const std::vector<test::TTestFont>& fonts);

// What the drawing benchmarks start from: the machine's fonts, the system fonts of the
// fontconfig file when one is given (null for none), and n generated fonts in the work
// folder's "fonts".
std::vector<test::TTestFont> DrawingBenchFonts(const test::IsolatedEnvironment& isolation,
                                               const char* systemFontsFile, int n);

// What the installation benchmarks start from, as their command line "[N [SYSTEM_FONTS_CONF
// COUNT]]" asks: n (else defaultN) generated fonts in the work folder's "fonts", and the system
// fonts of the fontconfig file given in the isolated configuration. Prints the session folder.
struct TInstallBench {
  int N = 0;
  int SystemFonts = 0;
  std::string Folder;
  std::vector<test::TTestFont> Fonts;
};
TInstallBench InstallBenchFonts(const test::IsolatedEnvironment& isolation, int argc, char** argv,
                                int defaultN);

}  // namespace glyphdeck::bench
