// What the font table tests share: one Qt application (offscreen) whose fontconfig
// configuration holds one font already, the family kInstalledFamily in the test's font folder.
#pragma once

#include <QFont>
#include <QString>
#include <string>
#include <vector>

#include "model/iFont.h"
#include "model/iPlatform.h"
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

// Delivers the events posted so far: where the backend hands Qt a batch's removals together,
// it does so before the event loop does anything else, a paint included.
void DeliverPostedEvents();

// The width Qt gives "A" at 100 pixels in the family: 60 in a regular test face, 90 in a
// bold one.
double AdvanceIn(const QString& family, QFont::Weight weight = QFont::Normal);

}  // namespace glyphdeck::test
