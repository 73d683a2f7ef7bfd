#include "SessionFontTable.h"

#include <fontconfig/fontconfig.h>

#include <QCryptographicHash>
#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "FontFaces.h"
#include "RuntimeFolder.h"
#include "SessionFontConfig.h"
#include "iText.h"

namespace glyphdeck {
namespace {

namespace fs = std::filesystem;

// The per-font folder: 16 hex digits of the SHA-1 of the full path, so files of the same name
// in different folders never meet.
std::string FolderFor(const std::string& fontFolder, const std::string& fullPath) {
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray::fromStdString(fullPath), QCryptographicHash::Sha1);
  return fontFolder + "/" + hash.toHex().left(16).toStdString();
}

// The link's own name is the file's name made valid UTF-8, so that the link's path survives
// the trip through Qt's QString file names whatever bytes the real name holds.
std::string LinkNameFor(const std::string& fullPath) {
  const QByteArray name = QString::fromUtf8(std::string(FileNamePart(fullPath))).toUtf8();
  return name.isEmpty() ? "font" : name.toStdString();
}

// The link's target: the path made absolute (empty when that fails).
std::string FullPath(const std::string& path) {
  std::error_code error;
  std::string fullPath = fs::absolute(path, error).string();
  return error ? std::string() : fullPath;
}

// Removes the symbolic links in the folder, then the folder when that leaves it empty.
void RemoveLinkFolder(const fs::path& folder) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_symlink(ignored))
      fs::remove(entry.path(), ignored);
  }
  fs::remove(folder, ignored);
}

}  // namespace

std::string SessionFontFolder() {
  // Spelt as fontconfig spells the folder, which names its caches after the spelling.
  const std::string folder = fs::path(RuntimeFolder() + "/fonts").lexically_normal().string();
  EnsurePrivateFolder(folder);
  return folder;
}

void RemoveLeftoverSessionFonts() {
  const std::string fontFolder = SessionFontFolder();
  std::vector<std::string> removed;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(fontFolder, ignored)) {
    if (!entry.is_directory(ignored) || entry.is_symlink(ignored))
      continue;
    RemoveLinkFolder(entry.path());
    removed.push_back(entry.path().string());
  }
  if (removed.empty())
    return;
  MarkFolderChanged(fontFolder);
  TSessionFontCache cache(fontFolder);
  for (const auto& folder : removed)
    cache.FolderChanged(folder, false);
}

TSessionFontTable::TSessionFontTable() : FFontFolder(SessionFontFolder()), FCache(FFontFolder) {
  if (qGuiApp == nullptr)
    throw std::logic_error("TSessionFontTable needs a QGuiApplication");
  EnsureSessionFontConfig(FFontFolder);
  // This program has its own additions as application fonts. Were its fontconfig
  // configuration to reload by itself (which Qt lets it do when it lists the fonts again), it
  // would read them from the session font folder as well, and go on listing a removed font
  // until its next reload.
  FcConfigSetRescanInterval(FcConfigGetCurrent(), 0);
  // Qt changes its font list only through calls that announce the change.
  FFontDatabaseChanged = QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged,
                                          [this] { FScreenFonts.reset(); });
}

TSessionFontTable::~TSessionFontTable() {
  for (const auto& [path, added] : FAdded)
    Withdraw(added);
  FAdded.clear();
  BroadcastFontChange();
  QObject::disconnect(FFontDatabaseChanged);
}

int TSessionFontTable::AddFontResource(const std::string& path) {
  const std::string fullPath = FullPath(path);
  if (const auto found = FAdded.find(fullPath); found != FAdded.end()) {
    ++found->second.Additions;
    return found->second.Faces;
  }
  const int faces = fullPath.empty() ? 0 : CountFontFaces(fullPath);
  if (faces == 0)
    return 0;

  const std::string folder = FolderFor(FFontFolder, fullPath);
  const std::string link = folder + "/" + LinkNameFor(fullPath);
  FChangedFolders[folder] = false;
  std::error_code error;
  if (!fs::create_directory(folder, error)) {
    RemoveLinkFolder(folder);  // a stale one cannot stay in the way
    if (!fs::create_directory(folder, error))
      return 0;
  }
  fs::create_symlink(fullPath, link, error);
  const int fontId = error ? -1 : QFontDatabase::addApplicationFont(QString::fromStdString(link));
  if (fontId < 0) {
    RemoveLinkFolder(folder);
    return 0;
  }
  FAdded.emplace(fullPath, TAddedFile{fontId, faces, 1, folder});
  FChangedFolders[folder] = true;
  return faces;
}

void TSessionFontTable::RemoveFontResource(const std::string& path) {
  const auto found = FAdded.find(FullPath(path));
  if (found == FAdded.end() || --found->second.Additions > 0)
    return;
  Withdraw(found->second);
  FAdded.erase(found);
}

void TSessionFontTable::Withdraw(const TAddedFile& added) {
  if (qGuiApp != nullptr)
    QFontDatabase::removeApplicationFont(added.FontId);
  RemoveLinkFolder(added.Folder);
  FChangedFolders[added.Folder] = false;
}

void TSessionFontTable::BroadcastFontChange() {
  if (FChangedFolders.empty())
    return;
  MarkFolderChanged(FFontFolder);
  for (const auto& [folder, present] : FChangedFolders)
    FCache.FolderChanged(folder, present);
  FChangedFolders.clear();
}

void TSessionFontTable::WaitForFontCaches() {
  FCache.Wait();
}

std::vector<std::string> TSessionFontTable::ScreenFonts() {
  if (FScreenFonts)
    return *FScreenFonts;
  QStringList families = QFontDatabase::families();
  const auto caseless = [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  };
  // Qt keeps its families in this order already; sorting costs more than the check.
  if (!std::is_sorted(families.begin(), families.end(), caseless)) {
    std::sort(families.begin(), families.end(), caseless);
  }
  auto& names = FScreenFonts.emplace();
  names.reserve(static_cast<std::size_t>(families.size()));
  for (const QString& family : families)
    names.push_back(family.toStdString());
  return names;
}

}  // namespace glyphdeck
