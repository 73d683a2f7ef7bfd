// The session's font table on Linux desktops: a font file added here is drawn by this
// program at once (a Qt application font) and is listed by the session's other programs (a
// symbolic link in the session font folder, which fontconfig reads through an include file).
// The link leads to the file through a copy of the descriptor this program keeps open while
// the file is added (CheckedFontFile.h), held by the session font keeper
// (SessionFontKeeper.h), so neither this program nor the others read the path again, and
// the links go with the keeper when the program ends, however it ends.
//
// Order at program start:
//   0. TSessionFontKeeper::Start(), while the process has one thread;
//   1. RemoveLeftoverSessionFonts(), before the QApplication exists and so before anything
//      reads fontconfig's font list (which would still hold an ended run's fonts);
//   2. construct the QApplication;
//   3. construct TSessionFontTable;
//   4. destroy every TFontFile, then the table, then the QApplication.
#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CheckedFontFile.h"
#include "QtAppFonts.h"
#include "SessionFamilies.h"
#include "SessionFontCache.h"
#include "SessionFontLinks.h"
#include "model/iPlatform.h"

namespace glyphdeck {

// RuntimeFolder() + "/fonts", created (mode 0700) when missing. Throws std::runtime_error
// with a message for the user when the folder is not private to the user.
std::string SessionFontFolder();

// Removes every link (and group folder) in the session font folder: what an earlier run
// left there when it was killed. Only one instance runs at a time, so each of them belongs
// to a run that has ended. Throws like SessionFontFolder.
void RemoveLeftoverSessionFonts();

// The font that asks for the file's own faces (TQtAppFont::FaceFamily, in its face's style
// where the backend needs that) while a session font table of this process has the file
// added; none otherwise.
std::optional<QFont> FaceFontOfAddedFile(const std::string& path);

class TSessionFontTable : public IFontTable {
 public:
  // Needs the QGuiApplication (or QApplication) and the keeper. Creates the session font
  // folder and writes the fontconfig include file that names it when that file is missing or
  // different; has the keeper remove both when the program ends without taking them back.
  // Throws std::runtime_error with a message for the user when either is not possible.
  TSessionFontTable();
  // Takes back whatever is still added.
  ~TSessionFontTable() override;
  TSessionFontTable(const TSessionFontTable&) = delete;
  TSessionFontTable& operator=(const TSessionFontTable&) = delete;

  // Links the file into the session font folder (TSessionFontLinks: the files added in one
  // turn of the event loop share group folders) and registers the file as an application font, which this program can draw in at once.
  // The file must be a regular file of at most kMostFontFaces faces (FontFileCheck.h); it
  // is opened once, and Qt reads it through the descriptor kept while it is added. The
  // families it brings are those Qt registers its faces under; they are compared with the
  // session's families as TSessionFamilies keeps them, so that an addition costs what the
  // file has, whatever the number of system fonts. A second addition of the same file only
  // counts; each RemoveFontResource takes back one.
  TAddedFonts AddFontResource(const std::string& path) override;
  // Unregisters the file (without rebuilding Qt's font database; see QtAppFonts.h) and
  // removes its link; a group it leaves empty goes.
  void RemoveFontResource(const std::string& path) override;
  // Moves the session font folder's time, so the session's programs see the change at their
  // next fontconfig check, and has fontconfig's caches of what changed brought up to date
  // (on the cache thread; see TSessionFontCache). This program's font database follows every
  // addition and removal at once (Qt announces each through fontDatabaseChanged).
  void BroadcastFontChange() override;
  // The families of Qt's font database when the table first looked (at its first addition
  // or listing), with those of the files added since and without those removed, as UTF-8.
  std::vector<std::string> ScreenFonts() override;
  // While the program draws, the fonts Qt had loaded when the run first adds or takes back a
  // file are sorted once, when it ends, against every file it added and took back
  // (BeginQtAppFontBatch); a run that changes nothing leaves them alone. The keeper gets the
  // run's files together when it ends (outside a run, at each broadcast), and only from then
  // on do their links lead to them.
  void BeginBatch() override;
  void EndBatch() override;

  // Returns once fontconfig's caches reflect every broadcast change (the destructor waits too).
  void WaitForFontCaches();

  // The font that asks for the file's own faces while it is added; none otherwise.
  std::optional<QFont> FaceFontOf(const std::string& path) const;
  // Once the program draws no more (its window is gone): what is taken back from then on has
  // Qt drop every font it has loaded rather than sort out which of them to keep.
  void StopDrawing() { FDrawing = false; }

 private:
  struct TAddedFile {
    TCheckedFontFile File;
    TQtAppFont Qt;
    std::optional<QFont> Face;  // what FaceFontOf gives
    int Additions;
    TSessionLink Link;
    int Kept;  // the keeper's copy of the file's descriptor
  };

  void Withdraw(const TAddedFile& added);
  // Has Qt's next change of application fonts be one of the open batch's.
  void JoinBatch();
  TSessionFamilies& Families();

  TSessionFontLinks FLinks;
  std::map<std::string, TAddedFile> FAdded;  // by full path
  // Group folders (full paths) changed since the last broadcast: true present, false removed.
  std::map<std::string, bool> FChangedFolders;
  QObject FEventLoopTurn;  // what seals the open group when the event loop runs again
  TSessionFontCache FCache;
  std::optional<TSessionFamilies> FFamilies;
  bool FDrawing = true;
  int FBatchDepth = 0;
};

}  // namespace glyphdeck
