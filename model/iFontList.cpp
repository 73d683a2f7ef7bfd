/*
 * Keeps an ordered list of heap-allocated font entries, with a caseless set of their file names
 * beside it, and loads, sorts and saves that list. The set holds views into the entries' own
 * names, so a name must leave the set before its entry is freed. A load either appends lines at
 * once or, through LoadAhead, makes entries first and remembers by position which candidate each
 * came from. DropMissing later settles that record; operations that would shift those positions
 * either settle it first or discard it.
 */
#include "iFontList.h"

#include <algorithm>
#include <cstring>

#include "iListFileFormat.h"
#include "iText.h"

namespace glyphdeck {

std::string FileNameSortKey(std::string_view name) {
  const std::string lower = LowerForLocale(name);
  // strxfrm stops at the first NUL, so a name holding one is keyed by its lower-cased bytes
  // instead of being cut short.
  if (lower.find('\0') != std::string::npos)
    return lower;
  // Four bytes for each input byte is a first guess, plus one for the terminator. strxfrm returns
  // the length it needs without the terminator; when that doesn't fit, the buffer's contents are
  // unspecified, so the call is repeated at the exact size.
  std::string key(lower.size() * 4 + 1, '\0');
  std::size_t length = std::strxfrm(key.data(), lower.c_str(), key.size());
  if (length >= key.size()) {
    key.resize(length + 1);
    length = std::strxfrm(key.data(), lower.c_str(), key.size());
  }
  key.resize(length);
  return key;
}

TFontFileList::TFontFileList(IFontTable& fonts, IShell& shell)
    : FLinks(std::make_shared<const TFontFileLinks>(TFontFileLinks{fonts, shell, {}})) {}

TFontFileList::~TFontFileList() = default;

bool TFontFileList::HasFileName(std::string_view name) const {
  return Names().contains(name);
}

// Fills the set on first need, which is why a const method may change it. Growth of FEntries moves
// only the pointers, so the views stay valid.
TFontFileList::TNames& TFontFileList::Names() const {
  if (!FNamesIndexed) {
    FNames.reserve(FEntries.size());
    for (const auto& entry : FEntries)
      FNames.insert(FileNamePart(entry->FileName()));
    FNamesIndexed = true;
  }
  return FNames;
}

TFontFile* TFontFileList::AddFile(const std::string& path) {
  DropMissing();
  return ListFileFormat::Storable(path) ? Append(path) : nullptr;
}

TFontFile* TFontFileList::Append(TSharedPath path) {
  // The name is looked up once, as the new entry's own: a repeated name is rare.
  auto entry = std::make_unique<TFontFile>(std::move(path), FLinks);
  // A refused name leaves no view behind: the insert changes nothing and the new entry is freed on
  // return.
  if (!Names().insert(FileNamePart(entry->FileName())).second)
    return nullptr;
  return Adopt(std::move(entry));
}

TFontFile* TFontFileList::Adopt(std::unique_ptr<TFontFile> entry) {
  return FEntries.emplace_back(std::move(entry)).get();
}

void TFontFileList::Unlist(const TFontFile& entry) {
  if (FNamesIndexed)  // else the index is made from the entries left
    FNames.erase(FileNamePart(entry.FileName()));
}

void TFontFileList::Delete(std::size_t index) {
  // The pending look finds its entries by position, which an erase would shift.
  FPendingLook.reset();
  Unlist(*FEntries[index]);
  FEntries.erase(FEntries.begin() + static_cast<std::ptrdiff_t>(index));
}

// Closes the gaps in one pass, keeping the order. With entries 1 and 3 of five flagged, entries 0,
// 2 and 4 end up at 0, 1 and 2, and the list shrinks to three.
void TFontFileList::DeleteFlagged(const std::vector<bool>& flagged) {
  FPendingLook.reset();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < FEntries.size(); ++i) {
    if (i < flagged.size() && flagged[i]) {
      Unlist(*FEntries[i]);
      FEntries[i].reset();
    } else {
      FEntries[kept++] = std::move(FEntries[i]);
    }
  }
  FEntries.resize(kept);
}

void TFontFileList::Clear() {
  FPendingLook.reset();
  FNames.clear();
  // An empty set is the complete index of an empty list, so nothing is left to build.
  FNamesIndexed = true;
  FEntries.clear();
}

// The links object is const and shared, so a new one replaces it and is handed to the existing
// entries; later ones receive it when they are made.
void TFontFileList::SetOnLog(TLogEvent onLog) {
  FLinks = std::make_shared<const TFontFileLinks>(
      TFontFileLinks{FLinks->Fonts, FLinks->Shell, std::move(onLog)});
  for (auto it = FEntries.rbegin(); it != FEntries.rend(); ++it)
    (*it)->ShareLinks(FLinks);
}

void TFontFileList::SortBy(TSortKind kind) {
  DropMissing();
  const auto rank = [kind](const TFontFile& f) {
    switch (kind) {
      case TSortKind::skMark:
        // Negated so that higher marks come first: a mark of 3 ranks -3, ahead of 0.
        return -static_cast<int>(f.Mark());
      case TSortKind::skInstalled:
        return f.Installed() ? 0 : 1;
      case TSortKind::skFileName:
        break;
    }
    return 0;
  };
  struct TKeyed {
    int Rank;
    std::string Key;
    std::unique_ptr<TFontFile> Entry;
  };
  std::vector<TKeyed> keyed;
  keyed.reserve(FEntries.size());
  for (auto& entry : FEntries) {
    const int entryRank = rank(*entry);
    // The key must be made before the entry is moved away on the next line.
    std::string key = FileNameSortKey(FileNamePart(entry->FileName()));
    keyed.push_back({entryRank, std::move(key), std::move(entry)});
  }
  std::sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) {
    if (a.Rank != b.Rank)
      return a.Rank < b.Rank;
    if (const int order = a.Key.compare(b.Key); order != 0)
      return order < 0;
    // Names whose keys collate equal are ordered by their bytes, as std::sort doesn't keep the
    // earlier order of equals.
    return FileNamePart(a.Entry->FileName()) < FileNamePart(b.Entry->FileName());
  });
  for (std::size_t i = 0; i < keyed.size(); ++i)
    FEntries[i] = std::move(keyed[i].Entry);
}

TFileResult TFontFileList::SaveToFile(const std::string& path) const {
  if (TFileResult kept = FKeptFile.MayWrite(path); !kept)
    return kept;
  // A file that a load would refuse is never written: the entries past the bound stay out.
  std::string text;
  std::size_t size = 0;
  for (const auto& entry : FEntries)
    size += entry->FileName().size() + 8;
  text.reserve(std::min(size, kListFileLimit));
  std::size_t saved = 0;
  for (const auto& entry : FEntries) {
    const std::size_t before = text.size();
    ListFileFormat::AppendLine(text, entry->Mark(), entry->FileName());
    if (text.size() > kListFileLimit) {
      // Takes back the whole line that crossed the limit, so the text ends on a complete entry.
      text.resize(before);
      break;
    }
    ++saved;
  }
  TFileResult written = WriteFileAtomically(path, text);
  // The file has been replaced by now; the failure only reports that it is shorter than the list.
  if (written && saved < FEntries.size()) {
    written = {false, "only the first " + std::to_string(saved) + " of " +
                          std::to_string(FEntries.size()) +
                          " entries were written: a list file holds at most " +
                          std::to_string(kListFileLimit >> 20) + " MiB"};
  }
  return written;
}

TFileResult TFontFileList::LoadFromFile(const std::string& path) {
  return Load(path, ReadListFile(path));
}

TFileResult TFontFileList::Load(const std::string& path, TListFileContents contents) {
  DropMissing();
  FKeptFile.Loaded(path, contents.Result);
  if (contents.Result)
    AppendLines(std::move(contents.Lines));
  return contents.Result;
}

// The reader is kept by pointer, so it must outlive the pending look.
TFileResult TFontFileList::LoadAhead(TListFileReader& reader) {
  DropMissing();
  const TFileResult& result = reader.Result();
  FKeptFile.Loaded(reader.Path(), result);
  if (!result)
    return result;
  const std::vector<TListFileCandidate>& candidates = reader.Candidates();
  auto look = std::make_unique<TPendingLook>(TPendingLook{&reader, FEntries.size(), {}});
  // Into an empty list the reader's look at the names stands for the index, which is made
  // when first needed: the start does without it.
  const bool indexLater = look->First == 0;
  const std::vector<bool>* const repeated = indexLater ? &reader.RepeatedNames() : nullptr;
  FEntries.reserve(look->First + candidates.size());
  look->MadeFrom.reserve(candidates.size());
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const TListFileCandidate& candidate = candidates[i];
    TFontFile* entry = nullptr;
    if (!indexLater) {
      entry = Append(candidate.Path);
    } else if (!(*repeated)[i]) {
      entry = Adopt(std::make_unique<TFontFile>(candidate.Path, FLinks));
    }
    if (entry != nullptr) {
      entry->SetMark(candidate.Mark);
      // Entry First + k came from candidate MadeFrom[k]. If the second of three candidates repeats
      // a name, MadeFrom is {0, 2}.
      look->MadeFrom.push_back(i);
    }
  }
  if (indexLater)
    FNamesIndexed = false;
  FPendingLook = std::move(look);
  return result;
}

bool TFontFileList::DropMissing() {
  if (!FPendingLook)
    return false;
  // Taken out of the member first, because DeleteFlagged resets FPendingLook and would otherwise
  // free the look still in use.
  const std::unique_ptr<TPendingLook> look = std::move(FPendingLook);
  const bool dropped = DropMissingOf(*look);
  look->Reader->Release();  // the reader may live on (the start's does)
  return dropped;
}

bool TFontFileList::DropMissingOf(const TPendingLook& look) {
  const std::vector<bool>& exists = look.Reader->Existing();
  const std::vector<TListFileCandidate>& candidates = look.Reader->Candidates();
  const std::size_t first = look.First;
  const std::vector<std::size_t>& madeFrom = look.MadeFrom;
  // Entries before First were listed before the load and are never flagged.
  std::vector<bool> missing(FEntries.size(), false);
  bool anyMissing = false;
  for (std::size_t k = 0; k < madeFrom.size(); ++k) {
    missing[first + k] = !exists[madeFrom[k]];
    anyMissing = anyMissing || missing[first + k];
  }
  if (!anyMissing)
    return false;
  // Fewer entries than candidates means that some were skipped for their names. If x/a.ttf is
  // missing and y/a.ttf exists, only the first got an entry, and deleting it alone would lose the
  // second.
  const bool namesRepeated = madeFrom.size() < candidates.size();
  if (!namesRepeated) {
    DeleteFlagged(missing);
    return true;
  }
  // A missing file's entry may have kept out an existing file of the same name: the new
  // entries are made again from the existing files alone.
  std::fill(missing.begin() + static_cast<std::ptrdiff_t>(first), missing.end(), true);
  DeleteFlagged(missing);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (!exists[i])
      continue;
    if (TFontFile* entry = Append(candidates[i].Path))
      entry->SetMark(candidates[i].Mark);
  }
  return true;
}

void TFontFileList::AppendLines(std::vector<TListFileLine> lines) {
  FEntries.reserve(FEntries.size() + lines.size());
  Names().reserve(FNames.size() + lines.size());
  for (TListFileLine& line : lines) {
    // A line whose name is listed already adds nothing, and its mark is dropped with it.
    if (TFontFile* entry = Append(std::move(line.Path)))
      entry->SetMark(line.Mark);
  }
}

}  // namespace glyphdeck
