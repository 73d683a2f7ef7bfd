// The session's font table on Linux desktops: a font file added here is drawn by this
// program's sample renderer at once (through the descriptor the table keeps) and is listed by
// the session's other programs (a symbolic link in the session font folder, which fontconfig
// reads through an include file). The link leads to the file through a copy of the
// descriptor this program keeps open while the file is added (CheckedFontFile.h), held by the
// session font keeper (SessionFontKeeper.h), so neither this program nor the others read the
// path again, and the links go with the keeper when the program ends, however it ends. Qt's
// font database never holds any of it.
//
// Order at program start:
//   0. TSessionFontKeeper::Start(), while the process has one thread;
//   1. RemoveLeftoverSessionFonts(), before the QApplication exists and so before anything
//      reads fontconfig's font list (which would still hold an ended run's fonts);
//   2. construct TSessionFontTable once fontconfig may load its configuration;
//   3. destroy every TFontFile, then the table.
#pragma once

#include <QObject>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CheckedFontFile.h"
#include "SessionFamilies.h"
#include "SessionFontCache.h"
#include "SessionFontLinks.h"
#include "model/iPlatform.h"

namespace glyphdeck {

// RuntimeFolder() + "/fonts", created (mode 0700) when missing. Throws std::runtime_error
// with a message for the user when the folder is not private to the user.
std::string SessionFontFolder();

// Removes every link (and per-font folder) in the session font folder: what an earlier run
// left there when it was killed. Only one instance runs at a time, so each of them belongs
// to a run that has ended. Throws like SessionFontFolder.
void RemoveLeftoverSessionFonts();

// A face of a file that a session font table of this process has added: the descriptor the
// table reads it by, valid while the file stays added, and the face's index in the file.
struct TAddedFace {
  int Descriptor = -1;
  int Face = 0;
};
// The file's first face; none when no table has the file added.
std::optional<TAddedFace> AddedFaceOfFile(const std::string& path);
// The first face of an added file that has the family (compared without regard to case); none
// when no added file has it.
std::optional<TAddedFace> AddedFaceOfFamily(const QString& family);

class TSessionFontTable : public IFontTable {
 public:
  // Needs the keeper. Creates the session font folder and writes the fontconfig include file
  // that names it when that file is missing or different; has the keeper remove both when the
  // program ends without taking them back.
  // Throws std::runtime_error with a message for the user when either is not possible.
  TSessionFontTable();
  // Takes back whatever is still added.
  ~TSessionFontTable() override;
  TSessionFontTable(const TSessionFontTable&) = delete;
  TSessionFontTable& operator=(const TSessionFontTable&) = delete;

  // Links the file into the session font folder (TSessionFontLinks: the files added in one
  // turn of the event loop share group folders); this program's renderer draws it at once
  // (AddedFaceOfFile). The file must be a regular
  // file of at most kMostFontFaces faces (FontFileCheck.h); it is opened once, and fontconfig
  // and the renderer read it through the descriptor kept while it is added. The families it
  // brings are those fontconfig reads from its faces (FontConfigFamilies.h); they are compared
  // with the session's families as TSessionFamilies keeps them, so that an addition costs what
  // the file has, whatever the number of system fonts. A second addition of the same file
  // only counts; each RemoveFontResource takes back one.
  TAddedFonts AddFontResource(const std::string& path) override;
  // Has the renderer drop what it holds of the file and removes its link; a group it leaves
  // empty goes.
  void RemoveFontResource(const std::string& path) override;
  // Moves the session font folder's time, so the session's programs see the change at their
  // next fontconfig check, and has fontconfig's caches of what changed brought up to date
  // (on the cache thread; see TSessionFontCache). This program's drawing follows every
  // addition and removal at once. In a batch, its end does this once for all its changes.
  void BroadcastFontChange() override;
  // The families of the system's fonts as fontconfig listed them when the table first looked
  // (at its first addition or listing), with those of the files added since and without those
  // removed, as UTF-8.
  std::vector<std::string> ScreenFonts() override;
  // The keeper gets a run's files together when it ends (outside a run, at each broadcast),
  // and only from then on do their links lead to them.
  void BeginBatch() override;
  void EndBatch() override;

  // Returns once fontconfig's caches reflect every broadcast change (the destructor waits too).
  void WaitForFontCaches();

  std::optional<TAddedFace> FaceOfFile(const std::string& path) const;
  std::optional<TAddedFace> FaceOfFamily(const QString& family) const;

 private:
  struct TAddedFile {
    TCheckedFontFile File;
    int Faces;
    QStringList Families;  // as fontconfig reads them (FontConfigFamilies.h)
    std::vector<int> FamilyFaces;
    int Additions;
    TSessionLink Link;
    int Kept;  // the keeper's copy of the file's descriptor
  };

  // Removes the file's families, link and kept copy; the renderer forgets it now, or in a
  // batch with the batch's others when it ends (the file stays open until then, so that its
  // descriptor's number names no other file meanwhile).
  void Withdraw(TAddedFile& added);
  void ForgetWithdrawn();
  void TellChangedFolders();
  TSessionFamilies& Families();

  TSessionFontLinks FLinks;
  std::map<std::string, TAddedFile> FAdded;  // by full path
  // Group folders (full paths) changed since the last broadcast: true present, false removed.
  std::map<std::string, bool> FChangedFolders;
  QObject FEventLoopTurn;  // what seals the open group when the event loop runs again
  TSessionFontCache FCache;
  std::optional<TSessionFamilies> FFamilies;
  int FBatchDepth = 0;
  std::vector<TCheckedFontFile> FWithdrawn;  // for the renderer to forget
};

}  // namespace glyphdeck
