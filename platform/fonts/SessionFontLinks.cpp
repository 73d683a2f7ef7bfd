/*
 * Gives each font file a folder of its own with one symbolic link in it, and clears such folders
 * again. Adding derives both names from the file's path, makes the folder, then the link, and
 * undoes the folder when the link fails. Calls work relative to the descriptor opened at
 * construction, which stays open for the object's lifetime.
 */
#include "SessionFontLinks.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QString>
#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "SessionFontCache.h"
#include "model/iText.h"

namespace glyphdeck {
namespace {

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Longer "extensions" are part of the name.
constexpr std::size_t kLongestExtension = 16;

// The longest prefix of valid UTF-8 text that fits in `bytes`.
std::size_t Utf8Prefix(const std::string& text, std::size_t bytes) {
  if (bytes >= text.size())
    return text.size();
  // Steps back while the first byte cut off is a continuation byte: "aé" is 61 C3 A9, so a limit
  // of 2 would split the é and becomes 1.
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
    --bytes;
  return bytes;
}

}  // namespace

// The open reads FFolder, not the moved-from parameter, so FFolder has to stay declared before
// FFd.
TSessionFontLinks::TSessionFontLinks(std::string fontFolder)
    : FFolder(std::move(fontFolder)), FFd(::open(FFolder.c_str(), kOpenFolder)) {
  if (FFd < 0) {
    throw std::runtime_error("Cannot use the folder " + FFolder + ": " + std::strerror(errno));
  }
}

TSessionFontLinks::~TSessionFontLinks() {
  ::close(FFd);
}

std::string TSessionFontLinks::FolderName(const std::string& fullPath) {
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray::fromStdString(fullPath), QCryptographicHash::Sha1);
  return hash.toHex().left(16).toStdString();
}

std::string TSessionFontLinks::LinkName(const std::string& fullPath) {
  // An invalid byte can turn into the three-byte U+FFFD and lengthen the name, hence the length
  // check comes after the conversion.
  std::string name = QString::fromUtf8(std::string(FileNamePart(fullPath))).toStdString();
  if (name.empty())
    return "font";
  if (name.size() <= NAME_MAX)
    return name;
  std::string extension;
  if (const auto dot = name.rfind('.');
      dot != std::string::npos && dot > 0 && name.size() - dot <= kLongestExtension) {
    extension = name.substr(dot);
  }
  // With ".ttf" and a NAME_MAX of 255, at most 251 bytes of the stem remain.
  name.resize(Utf8Prefix(name, NAME_MAX - extension.size()));
  return name + extension;
}

std::string TSessionFontLinks::Add(const std::string& fullPath, const std::string& target) {
  const std::string folderName = FolderName(fullPath);
  if (::mkdirat(FFd, folderName.c_str(), 0700) != 0) {
    Remove(folderName);  // a stale one cannot stay in the way
    if (::mkdirat(FFd, folderName.c_str(), 0700) != 0)
      return {};
  }
  const std::string linkName = LinkName(fullPath);
  const int folder = ::openat(FFd, folderName.c_str(), kOpenFolder);
  const bool linked = folder >= 0 && ::symlinkat(target.c_str(), folder, linkName.c_str()) == 0;
  if (folder >= 0)
    ::close(folder);
  if (!linked) {
    Remove(folderName);
    return {};
  }
  return PathOf(folderName) + "/" + linkName;
}

void TSessionFontLinks::Remove(const std::string& folderName) {
  const int folder = ::openat(FFd, folderName.c_str(), kOpenFolder);
  // O_NOFOLLOW makes this fail on a symbolic link, which is then unlinked itself; a plain file in
  // this place is left alone.
  if (folder < 0) {
    struct stat st {};
    if (::fstatat(FFd, folderName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
      ::unlinkat(FFd, folderName.c_str(), 0);
    return;
  }
  if (DIR* entries = ::fdopendir(folder)) {
    // Only links are unlinked, so any other entry keeps the folder from being empty and the final
    // AT_REMOVEDIR leaves it standing.
    while (const dirent* entry = ::readdir(entries)) {
      struct stat st {};
      if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
        ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);  // closes `folder` too
  } else {
    ::close(folder);
  }
  ::unlinkat(FFd, folderName.c_str(), AT_REMOVEDIR);
}

std::vector<std::string> TSessionFontLinks::FolderNames() const {
  std::vector<std::string> names;
  // Opened anew because closedir closes the descriptor it was given, and FFd has to outlive this
  // call.
  const int folder = ::openat(FFd, ".", kOpenFolder);
  DIR* entries = folder < 0 ? nullptr : ::fdopendir(folder);
  if (entries == nullptr) {
    if (folder >= 0)
      ::close(folder);
    return names;
  }
  while (const dirent* entry = ::readdir(entries)) {
    const std::string name = entry->d_name;
    struct stat st {};
    if (name != "." && name != ".." &&
        ::fstatat(FFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
      names.push_back(name);
    }
  }
  ::closedir(entries);
  return names;
}

void TSessionFontLinks::MarkChanged() const {
  MarkFolderChanged(FFd);
}

}  // namespace glyphdeck
