#include "SessionFontTable.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <system_error>

#include "FontConfigFamilies.h"
#include "SessionFontConfig.h"
#include "SessionFontKeeper.h"
#include "platform/desktop/RuntimeFolder.h"
#include "platform/fonts/render/SampleRenderer.h"

namespace glyphdeck {
namespace {

namespace fs = std::filesystem;

// The path made absolute, which names the file in the table (empty when that fails).
std::string FullPath(const std::string& path) {
  if (!path.empty() && path.front() == '/')
    return path;  // as std::filesystem::absolute gives it back, without its copies
  std::error_code error;
  std::string fullPath = fs::absolute(path, error).string();
  return error ? std::string() : fullPath;
}

// The tables that exist (one in the program; tests may make more).
std::vector<const TSessionFontTable*>& Tables() {
  static std::vector<const TSessionFontTable*> tables;
  return tables;
}

}  // namespace

std::optional<TAddedFace> AddedFaceOfFile(const std::string& path) {
  for (const TSessionFontTable* table : Tables()) {
    if (std::optional<TAddedFace> face = table->FaceOfFile(path))
      return face;
  }
  return std::nullopt;
}

std::optional<TAddedFace> AddedFaceOfFamily(const QString& family) {
  for (const TSessionFontTable* table : Tables()) {
    if (std::optional<TAddedFace> face = table->FaceOfFamily(family))
      return face;
  }
  return std::nullopt;
}

std::string SessionFontFolder() {
  // Spelt as fontconfig spells the folder, which names its caches after the spelling.
  const std::string folder = fs::path(RuntimeFolder() + "/fonts").lexically_normal().string();
  EnsurePrivateFolder(folder);
  return folder;
}

void RemoveLeftoverSessionFonts() {
  TSessionFontLinks links(SessionFontFolder());
  const std::vector<std::string> removed = RemoveEveryLink(links.Descriptor());
  if (removed.empty())
    return;
  links.MarkChanged();
  TSessionFontCache cache(links.Folder());
  for (const auto& folder : removed)
    cache.FolderChanged(links.PathOf(folder), false);
}

TSessionFontTable::TSessionFontTable() : FLinks(SessionFontFolder()), FCache(FLinks.Folder()) {
  TSessionFontKeeper::Get().Watch(FLinks.Descriptor(), FLinks.Folder(), SessionFontConfigPath());
  EnsureSessionFontConfig(FLinks.Folder());
  // This program draws its own additions from their descriptors. Were its fontconfig
  // configuration to reload by itself, it would read them from the session font folder as
  // well, and go on offering a removed font as a fallback until its next reload.
  FcConfigSetRescanInterval(FcConfigGetCurrent(), 0);
  ReserveKeptDescriptors();  // where the program has not done it at its start
  Tables().push_back(this);
}

TSessionFontTable::~TSessionFontTable() {
  std::erase(Tables(), this);
  ++FBatchDepth;
  for (auto& [path, added] : FAdded)
    Withdraw(added);
  --FBatchDepth;
  ForgetWithdrawn();
  FAdded.clear();
  BroadcastFontChange();
}

TSessionFamilies& TSessionFontTable::Families() {
  if (!FFamilies)
    FFamilies.emplace(SystemFontFamilies());
  return *FFamilies;
}

TAddedFonts TSessionFontTable::AddFontResource(const std::string& path) {
  const std::string fullPath = FullPath(path);
  if (const auto found = FAdded.find(fullPath); found != FAdded.end()) {
    ++found->second.Additions;
    return {found->second.Faces, {}};
  }
  TCheckedFontFile file(fullPath);
  if (fullPath.empty() || !file.Usable())
    return {};

  TFileFamilies read = FamiliesOfFile(file.Name());
  if (read.Faces == 0)
    return {};
  TSessionFamilies& families = Families();  // the session's families before this file's
  TSessionFontKeeper& keeper = TSessionFontKeeper::Get();
  const int kept = keeper.Keep(file.Descriptor());
  if (kept < 0)
    return {};
  const std::optional<TSessionLink> link = FLinks.Add(fullPath, keeper.PathOf(kept));
  if (!link) {
    keeper.Drop(kept);
    return {};
  }
  QMetaObject::invokeMethod(
      &FEventLoopTurn, [this] { FLinks.Seal(); }, Qt::QueuedConnection);
  std::vector<std::string> newFamilies = families.Add(read.Families);
  FAdded.emplace(fullPath, TAddedFile{std::move(file), read.Faces, std::move(read.Families),
                                      std::move(read.Face), 1, *link, kept});
  FChangedFolders[FLinks.PathOf(link->Group)] = true;
  return {read.Faces, std::move(newFamilies)};
}

void TSessionFontTable::RemoveFontResource(const std::string& path) {
  const auto found = FAdded.find(FullPath(path));
  if (found == FAdded.end() || --found->second.Additions > 0)
    return;
  Withdraw(found->second);
  FAdded.erase(found);
}

void TSessionFontTable::Withdraw(TAddedFile& added) {
  Families().Remove(added.Families);
  FChangedFolders[FLinks.PathOf(added.Link.Group)] = !FLinks.Remove(added.Link);
  TSessionFontKeeper::Get().Drop(added.Kept);
  FWithdrawn.push_back(std::move(added.File));
  if (FBatchDepth == 0)
    ForgetWithdrawn();
}

void TSessionFontTable::ForgetWithdrawn() {
  std::vector<render::TFontFileRef> files;
  files.reserve(FWithdrawn.size());
  for (const TCheckedFontFile& file : FWithdrawn)
    files.push_back(render::TFontFileRef::FromDescriptor(file.Descriptor()));
  render::ForgetFontFiles(files);
  FWithdrawn.clear();
}

void TSessionFontTable::BroadcastFontChange() {
  if (FBatchDepth > 0)
    return;  // the batch's end tells of all its changes at once
  TSessionFontKeeper::Get().Flush();
  TellChangedFolders();
}

// After the keeper holds the copies: the links lead to their files before anyone looks.
void TSessionFontTable::TellChangedFolders() {
  if (FChangedFolders.empty())
    return;
  FLinks.MarkChanged();
  for (const auto& [folder, present] : FChangedFolders)
    FCache.FolderChanged(folder, present);
  FChangedFolders.clear();
}

void TSessionFontTable::BeginBatch() {
  ++FBatchDepth;
}

void TSessionFontTable::EndBatch() {
  if (--FBatchDepth > 0)
    return;
  ForgetWithdrawn();
  TSessionFontKeeper::Get().Flush();  // a batch's links lead to their files once it ends
  TellChangedFolders();
}

void TSessionFontTable::WaitForFontCaches() {
  TSessionFontKeeper::Get().Flush();
  FLinks.Seal();
  FCache.Wait();
}

std::vector<std::string> TSessionFontTable::ScreenFonts() {
  return Families().Names();
}

std::optional<TAddedFace> TSessionFontTable::FaceOfFile(const std::string& path) const {
  const auto found = FAdded.find(FullPath(path));
  if (found == FAdded.end())
    return std::nullopt;
  return TAddedFace{found->second.File.Descriptor(), 0};
}

std::optional<TAddedFace> TSessionFontTable::FaceOfFamily(const QString& family) const {
  for (const auto& [path, added] : FAdded) {
    for (std::size_t i = 0; i < added.FamilyFaces.size(); ++i) {
      if (added.Families[static_cast<qsizetype>(i)].compare(family, Qt::CaseInsensitive) == 0)
        return TAddedFace{added.File.Descriptor(), added.FamilyFaces[i]};
    }
  }
  return std::nullopt;
}

}  // namespace glyphdeck
