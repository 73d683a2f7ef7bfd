/*
 * Prepares the fonts and the Qt application that the tests of this process share, and gives them
 * ways to see what became of a font. A global object registers the set-up, which puts the font
 * files in place before the application is made. The helpers then look from three sides: the files
 * in the session folder, the families another process lists, and the width of a drawn "A". That
 * width tells a test font from a fallback.
 */
#include "FontTestEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/fonts/FontPreview.h"
#include "platform/fonts/LanguageFamily.h"
#include "platform/fonts/SessionFontTable.h"
#include "platform/fonts/SessionFontKeeper.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/TestFonts.h"

namespace glyphdeck::test {
namespace {

// Set up once per test process, after the test entry has isolated it: the installed font
// has to be in place before fontconfig first reads its configuration.
class FontEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    TSessionFontKeeper::Start();  // while the process has one thread
    MakeFont(Isolation().FontDir() + "/installed.ttf", {kInstalledFamily});
    MakeFont(Isolation().FontDir() + "/kana.ttf", {kKanaFamily + "|Kana"});
    RemoveLeftoverSessionFonts();
    FApp = std::make_unique<QGuiApplication>(FArgc, FArgv);
  }
  // Ends the application while the test program is still in main, not during the destruction of
  // globals.
  void TearDown() override { FApp.reset(); }

 private:
  // QGuiApplication keeps a reference to the count and the pointer to the arguments, so both are
  // members declared before it and outlive it.
  int FArgc = 1;
  // Writable, as argv demands; the 19 letters and the closing zero fill the 20 bytes exactly.
  char FName[20] = "platform_fonts_test";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<QGuiApplication> FApp;
};

// Runs before main; googletest owns the environment and deletes it.
[[maybe_unused]] testing::Environment* const gFontEnvironment =
    testing::AddGlobalTestEnvironment(new FontEnvironment);

}  // namespace

// Subfolders are entries as well: a file x.ttf in a folder a gives "a" and "a/x.ttf". Sorted,
// because the iterator promises no order.
std::vector<std::string> SessionFolderEntries() {
  const std::filesystem::path folder = SessionFontFolder();
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    entries.push_back(entry.path().lexically_relative(folder).string());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

// Asks a fresh process, which sees the fonts as other programs do. There is a line per face, so a
// family can occur repeatedly; when the pipe cannot be opened the list is empty.
std::vector<std::string> FamiliesListedByFcList() {
  std::vector<std::string> families;
  FILE* pipe = ::popen("fc-list --format '%{family}\\n'", "r");
  if (pipe == nullptr)
    return families;
  char line[4096];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    std::string family(line);
    if (!family.empty() && family.back() == '\n')
      family.pop_back();
    families.push_back(family);
  }
  ::pclose(pipe);
  return families;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Nothing drawn counts as 0, which no caller can mistake for the width of a glyph.
double AdvanceIn(const render::TSampleFont& face) {
  const render::TSampleResult result = render::MeasureSample(face, QStringLiteral("A"));
  return result.Drawn ? result.Width : 0;
}

double AdvanceIn(const QString& family) {
  return AdvanceIn(FamilyFont(family, 100));
}

// Knowing the name is not enough, since the text could still come from another font. The test
// fonts' boxes are 0.6 em wide, so at size 100 the "A" must measure exactly 60.
bool DrawnInItsFamily(const std::string& family) {
  const bool known = SystemHasFamily(family) || AddedFaceOfFamily(QString::fromStdString(family));
  return known && AdvanceIn(QString::fromStdString(family)) == 60.0;
}

}  // namespace glyphdeck::test
