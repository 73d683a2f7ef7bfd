// The ordered list of font files shown in the main window, and its list file.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "iFileIO.h"
#include "iFont.h"
#include "iListFile.h"
#include "iText.h"

namespace glyphdeck {

enum class TSortKind { skFileName, skMark, skInstalled };

// The key by which file names sort, as the list compares them: lower-cased as the locale
// lower-cases, then in the locale's collation order (compare keys as plain byte strings).
std::string FileNameSortKey(std::string_view name);

class TFontFileList {
 public:
  TFontFileList(IFontTable& fonts, IShell& shell);
  // Frees every entry; installed ones are uninstalled silently.
  ~TFontFileList();
  TFontFileList(const TFontFileList&) = delete;
  TFontFileList& operator=(const TFontFileList&) = delete;

  std::size_t Count() const { return FEntries.size(); }
  TFontFile& Files(std::size_t index) const { return *FEntries[index]; }

  // True when an entry's ShortName equals the name once a to z are upper-cased.
  bool HasFileName(std::string_view name) const;
  // Appends a new entry, unless its file name is listed already or the path cannot be stored
  // in a list file (it holds CR, LF or NUL); returns the entry or nullptr.
  TFontFile* AddFile(const std::string& path);
  void Delete(std::size_t index);
  // Deletes, in one pass, every entry whose index is flagged (flags past the list are ignored).
  void DeleteFlagged(const std::vector<bool>& flagged);
  void Clear();

  void SetOnLog(TLogEvent onLog);
  void SortBy(TSortKind kind);

  // Replaces the file at path as a whole: a failed write leaves the old file. Fails without
  // writing when path is a file that the last load of it could not read. Writes no more than
  // kListFileLimit bytes, so that the file can always be read again: the entries that would
  // go past it are left out, and the result fails naming how many were written.
  TFileResult SaveToFile(const std::string& path) const;
  // Appends the valid lines' entries; a missing file is an empty list. A file that cannot be
  // read (no permission, not a regular file, too large) leaves the list unchanged, fails and
  // is kept from SaveToFile until a load of it succeeds.
  TFileResult LoadFromFile(const std::string& path);
  // The same with the file's contents read already (ReadListFile of path).
  TFileResult Load(const std::string& path, TListFileContents contents);
  // The same with the reader's file, taking its lines as soon as they are read, in two steps
  // so that other work goes on while the reader looks at which files exist: LoadAhead makes
  // the entries of its lines as if every file existed, DropMissing waits for the look and
  // deletes those of missing files, returning whether there were any. AddFile, the loads and
  // SortBy drop them first; Clear, Delete and DeleteFlagged (whose indexes are those of the
  // entries as they stand) forget the look and keep them.
  TFileResult LoadAhead(TListFileReader& reader);
  bool DropMissing();

 private:
  // Appends the lines that ReadListFile gave, less those whose file name is listed already.
  void AppendLines(std::vector<TListFileLine> lines);
  // Appends an entry for the path unless its file name is listed already; returns it or
  // nullptr.
  TFontFile* Append(TSharedPath path);
  // Appends the entry, whose name the caller knows to be new.
  TFontFile* Adopt(std::unique_ptr<TFontFile> entry);
  // Forgets the entry's file name.
  void Unlist(const TFontFile& entry);
  using TNames = std::unordered_set<std::string_view, TAsciiCaselessHash, TAsciiCaselessEqual>;
  // FNames, indexed first where a read-ahead load left that for later.
  TNames& Names() const;

  // Between LoadAhead and DropMissing: the reader, and the candidate of each entry made.
  struct TPendingLook {
    TListFileReader* Reader = nullptr;
    std::size_t First = 0;  // the first entry made
    std::vector<std::size_t> MadeFrom;
  };

  // DropMissing's work, the look taken from FPendingLook.
  bool DropMissingOf(const TPendingLook& look);

  std::vector<std::unique_ptr<TFontFile>> FEntries;
  std::unique_ptr<TPendingLook> FPendingLook;
  // The entries' file names, views into their FileName, compared as HasFileName compares.
  // After a read-ahead load it is empty and FNamesIndexed false until Names() is first asked.
  mutable TNames FNames;
  mutable bool FNamesIndexed = true;
  std::shared_ptr<const TFontFileLinks> FLinks;  // the entries'
  TKeptFile FKeptFile;
};

}  // namespace glyphdeck
