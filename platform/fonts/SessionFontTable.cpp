#include "SessionFontTable.h"

#include <fontconfig/fontconfig.h>

#include <QGuiApplication>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "SessionFontConfig.h"
#include "SessionFontKeeper.h"
#include "platform/desktop/RuntimeFolder.h"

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

// The font that asks for the file's own faces, made once per addition rather than at every
// paint of the file's row.
std::optional<QFont> FaceFont(const TQtAppFont& added) {
  if (added.FaceFamily.isEmpty())
    return std::nullopt;
  QFont font;
  font.setFamilies({added.FaceFamily});
  if (!added.FaceStyleName.isEmpty())
    font.setStyleName(added.FaceStyleName);
  font.setWeight(added.FaceWeight);
  font.setStyle(added.FaceSlant);
  return font;
}

// The tables that exist (one in the program; tests may make more).
std::vector<const TSessionFontTable*>& Tables() {
  static std::vector<const TSessionFontTable*> tables;
  return tables;
}

}  // namespace

std::optional<QFont> FaceFontOfAddedFile(const std::string& path) {
  for (const TSessionFontTable* table : Tables()) {
    if (std::optional<QFont> face = table->FaceFontOf(path))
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
  if (qGuiApp == nullptr)
    throw std::logic_error("TSessionFontTable needs a QGuiApplication");
  TSessionFontKeeper::Get().Watch(FLinks.Descriptor(), FLinks.Folder(), SessionFontConfigPath());
  EnsureSessionFontConfig(FLinks.Folder());
  // This program has its own additions as application fonts. Were its fontconfig
  // configuration to reload by itself (which Qt lets it do when it lists the fonts again), it
  // would read them from the session font folder as well, and go on listing a removed font
  // until its next reload.
  FcConfigSetRescanInterval(FcConfigGetCurrent(), 0);
  ReserveKeptDescriptors();  // where the program has not done it at its start
  Tables().push_back(this);
}

TSessionFontTable::~TSessionFontTable() {
  std::erase(Tables(), this);
  FDrawing = false;  // nothing draws the table's fonts any more
  for (const auto& [path, added] : FAdded)
    Withdraw(added);
  FAdded.clear();
  BroadcastFontChange();
}

TSessionFamilies& TSessionFontTable::Families() {
  if (!FFamilies)
    FFamilies.emplace(QtFontFamilies());
  return *FFamilies;
}

TAddedFonts TSessionFontTable::AddFontResource(const std::string& path) {
  const std::string fullPath = FullPath(path);
  if (const auto found = FAdded.find(fullPath); found != FAdded.end()) {
    ++found->second.Additions;
    return {found->second.Qt.Faces, {}};
  }
  TCheckedFontFile file(fullPath);
  if (fullPath.empty() || !file.Usable())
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
  const std::string folder = FLinks.PathOf(link->Group);
  JoinBatch();
  TQtAppFont added = AddQtAppFont(file.Name());
  if (added.Id < 0) {
    if (FLinks.Remove(*link))
      FChangedFolders[folder] = false;
    keeper.Drop(kept);
    return {};
  }
  const int faces = added.Faces;
  std::vector<std::string> newFamilies = families.Add(added.Families);
  std::optional<QFont> face = FaceFont(added);
  FAdded.emplace(fullPath,
                 TAddedFile{std::move(file), std::move(added), std::move(face), 1, *link, kept});
  FChangedFolders[folder] = true;
  return {faces, std::move(newFamilies)};
}

void TSessionFontTable::RemoveFontResource(const std::string& path) {
  const auto found = FAdded.find(FullPath(path));
  if (found == FAdded.end() || --found->second.Additions > 0)
    return;
  Withdraw(found->second);
  FAdded.erase(found);
}

void TSessionFontTable::Withdraw(const TAddedFile& added) {
  const bool alone = Families().Remove(added.Qt.Families);
  if (qGuiApp != nullptr) {
    JoinBatch();
    RemoveQtAppFont(added.Qt, alone, FDrawing);
  }
  FChangedFolders[FLinks.PathOf(added.Link.Group)] = !FLinks.Remove(added.Link);
  TSessionFontKeeper::Get().Drop(added.Kept);
}

void TSessionFontTable::BroadcastFontChange() {
  if (FBatchDepth == 0)
    TSessionFontKeeper::Get().Flush();  // a batch's links lead to their files once it ends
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

void TSessionFontTable::JoinBatch() {
  if (FBatchDepth > 0 && FDrawing)
    BeginQtAppFontBatch();
}

void TSessionFontTable::EndBatch() {
  if (--FBatchDepth > 0)
    return;
  EndQtAppFontBatch();
  TSessionFontKeeper::Get().Flush();
}

void TSessionFontTable::WaitForFontCaches() {
  TSessionFontKeeper::Get().Flush();
  FLinks.Seal();
  FCache.Wait();
}

std::vector<std::string> TSessionFontTable::ScreenFonts() {
  return Families().Names();
}

std::optional<QFont> TSessionFontTable::FaceFontOf(const std::string& path) const {
  const auto found = FAdded.find(FullPath(path));
  return found != FAdded.end() ? found->second.Face : std::nullopt;
}

}  // namespace glyphdeck
