// The session's font table on Linux desktops: a font file added here is drawn by this
// program at once (a Qt application font) and is listed by the session's other programs (a
// symbolic link in the session font folder, which fontconfig reads through an include file).
//
// Order at program start:
//   1. RemoveLeftoverSessionFonts(), before the QApplication exists and so before anything
//      reads fontconfig's font list (which would still hold an ended run's fonts);
//   2. construct the QApplication;
//   3. construct TSessionFontTable;
//   4. destroy every TFontFile, then the table, then the QApplication.
#pragma once

#include <QMetaObject>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SessionFontCache.h"
#include "iPlatform.h"

namespace glyphdeck {

// RuntimeFolder() + "/fonts", created (mode 0700) when missing. Throws std::runtime_error
// with a message for the user when the folder is not private to the user.
std::string SessionFontFolder();

// Removes every link (and per-font folder) in the session font folder: what an earlier run
// left there when it was killed. Only one instance runs at a time, so each of them belongs
// to a run that has ended. Throws like SessionFontFolder.
void RemoveLeftoverSessionFonts();

class TSessionFontTable : public IFontTable {
 public:
  // Needs the QGuiApplication (or QApplication). Creates the session font folder and writes
  // the fontconfig include file that names it when that file is missing or different.
  // Throws std::runtime_error with a message for the user when either is not possible.
  TSessionFontTable();
  // Takes back whatever is still added.
  ~TSessionFontTable() override;
  TSessionFontTable(const TSessionFontTable&) = delete;
  TSessionFontTable& operator=(const TSessionFontTable&) = delete;

  // Links the file into the session font folder as <folder>/<hash of the path>/<file name>
  // and registers the link as an application font. A second addition of the same file only
  // counts; each RemoveFontResource takes back one.
  int AddFontResource(const std::string& path) override;
  void RemoveFontResource(const std::string& path) override;
  // Moves the session font folder's time, so the session's programs see the change at their
  // next fontconfig check, and has fontconfig's caches of what changed brought up to date
  // (on the cache thread; see TSessionFontCache). This program's font database follows every
  // addition and removal at once (Qt announces each through fontDatabaseChanged).
  void BroadcastFontChange() override;
  // QFontDatabase::families(), sorted without regard to case, as UTF-8; kept until Qt
  // announces a change of its font database.
  std::vector<std::string> ScreenFonts() override;

  // Returns once fontconfig's caches reflect every broadcast change (the destructor waits too).
  void WaitForFontCaches();

 private:
  struct TAddedFile {
    int FontId;
    int Faces;
    int Additions;
    std::string Folder;  // the per-font folder that holds the link
  };

  void Withdraw(const TAddedFile& added);

  const std::string FFontFolder;
  std::map<std::string, TAddedFile> FAdded;  // by full path
  // Per-font folders changed since the last broadcast: true present, false removed.
  std::map<std::string, bool> FChangedFolders;
  TSessionFontCache FCache;
  std::optional<std::vector<std::string>> FScreenFonts;
  QMetaObject::Connection FFontDatabaseChanged;
};

}  // namespace glyphdeck
