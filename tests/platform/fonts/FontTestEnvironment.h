// What the font table tests share: one Qt application (offscreen) whose fontconfig
// configuration holds one font already, the family kInstalledFamily in the test's font folder.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "model/iFont.h"
#include "model/iPlatform.h"
#include "platform/fonts/render/SampleRenderer.h"
#include "tests/support/NullPlatform.h"

namespace glyphdeck::test {

inline const std::string kInstalledFamily = "Glyph Installed";
// A second system font, which has hiragana besides (TestFonts.h), to draw what others lack.
inline const std::string kKanaFamily = "Glyph Kana";

// Collects the log lines of the entries it is attached to.
class LogLines {
 public:
  void Attach(TFontFile& entry) {
    entry.SetOnLog([this](const std::string& line) { Lines.push_back(line); });
  }
  std::string Last() const { return Lines.empty() ? "" : Lines.back(); }

  std::vector<std::string> Lines;
};

// Everything below the session font folder (links and per-font folders), as paths relative
// to it, sorted.
std::vector<std::string> SessionFolderEntries();

// The families that a separate process, fc-list with this process's environment, lists.
std::vector<std::string> FamiliesListedByFcList();

bool Contains(const std::vector<std::string>& names, const std::string& name);

// The width the sample renderer gives "A" at 100 pixels in the face: 60 in a regular test face,
// 90 in a bold one, 0 where it draws nothing.
double AdvanceIn(const render::TSampleFont& face);
// The same in the family as the widgets ask for it (FamilyFont).
double AdvanceIn(const QString& family);

// Whether text in the family is drawn in a face of the family (of the system's or of a file
// the session has added): the test fonts' boxes are 600 of 1000 units wide, which no fallback
// font matches.
bool DrawnInItsFamily(const std::string& family);

}  // namespace glyphdeck::test
