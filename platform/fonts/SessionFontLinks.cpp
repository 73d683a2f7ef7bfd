/*
 * Keeps symbolic links in numbered group folders, all reached from one open folder descriptor. Add
 * gets a group from OpenGroup and a name from LinkName, and records the new link in FGroups;
 * Remove undoes both. FOpen is either empty or a key of FGroups. RemoveEveryLink goes by what is
 * on the disk and not by those records, so it can also clear what an ended run left.
 */
#include "SessionFontLinks.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <climits>
#include <cstring>

#include "SessionFontCache.h"
#include "model/iText.h"
#include "platform/desktop/StartRefusal.h"

namespace glyphdeck {
namespace {

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Longer "extensions" are part of the name.
constexpr std::size_t kLongestExtension = 16;

// The longest prefix of valid UTF-8 text that fits in `bytes`.
std::size_t Utf8Prefix(const std::string& text, std::size_t bytes) {
  if (bytes >= text.size())
    return text.size();
  // A byte of the form 10xxxxxx continues a character, so the cut moves back to that character's
  // start: "aé" (61 C3 A9) cut at 2 bytes becomes 1, which leaves "a".
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
    --bytes;
  return bytes;
}

// Removes the symbolic links in the folder, then the folder when that leaves it empty.
void RemoveLinksIn(int parentFd, const std::string& name) {
  const int folder = ::openat(parentFd, name.c_str(), kOpenFolder);
  if (folder < 0)
    return;
  if (DIR* entries = ::fdopendir(folder)) {
    while (const dirent* entry = ::readdir(entries)) {
      struct stat st {};
      if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
        ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);  // closes `folder` too
  } else {
    ::close(folder);
  }
  ::unlinkat(parentFd, name.c_str(), AT_REMOVEDIR);
}

}  // namespace

// FFolder is declared before FFd and so is set first; the open relies on that order.
TSessionFontLinks::TSessionFontLinks(std::string fontFolder)
    : FFolder(std::move(fontFolder)), FFd(::open(FFolder.c_str(), kOpenFolder)) {
  if (FFd < 0) {
    throw TStartRefusal(
        QT_TRANSLATE_NOOP("glyphdeck::StartRefusal", "Cannot use the folder %1: %2"),
        {FFolder, std::strerror(errno)});
  }
}

TSessionFontLinks::~TSessionFontLinks() {
  ::close(FFd);
}

std::string TSessionFontLinks::LinkName(const std::string& fullPath, const std::string& suffix) {
  // Invalid bytes become U+FFFD, three bytes each, so the name can grow here and is cut to length
  // only afterwards.
  std::string name = QString::fromUtf8(std::string(FileNamePart(fullPath))).toStdString();
  // A name that only an extension would leave empty has none.
  std::size_t firstDot = 0;
  if (name.empty()) {
    name = "font";
  } else if (name.front() == '.') {
    name.insert(0, "_");
    firstDot = 1;
  }
  std::string extension;
  // ".ttf" has become "_.ttf" by now: its last dot is at 1, not beyond firstDot, so the whole name
  // is kept as the stem.
  if (const auto dot = name.rfind('.');
      dot != std::string::npos && dot > firstDot && name.size() - dot <= kLongestExtension) {
    extension = name.substr(dot);
    name.resize(dot);
  }
  // With ".ttf" and " (2)" the stem keeps at most 255 - 4 - 4 = 247 bytes. The suffix must stay
  // short, as the subtraction is unsigned and would wrap.
  name.resize(Utf8Prefix(name, NAME_MAX - extension.size() - suffix.size()));
  return name + suffix + extension;
}

std::string TSessionFontLinks::OpenGroup() {
  if (!FOpen.empty() && FGroups[FOpen].size() < kLinksPerGroup)
    return FOpen;
  FOpen.clear();
  // Numbers only go up, so a removed group's name is not used again by this object.
  for (int tries = 0; tries < 1000 && FOpen.empty(); ++tries) {
    const std::string name = std::to_string(++FLastGroup);
    if (::mkdirat(FFd, name.c_str(), 0700) == 0) {
      FOpen = name;
      break;
    }
    // A real folder there is another table's; anything else is no one's and goes.
    struct stat st {};
    if (errno == EEXIST && ::fstatat(FFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISDIR(st.st_mode) && ::unlinkat(FFd, name.c_str(), 0) == 0 &&
        ::mkdirat(FFd, name.c_str(), 0700) == 0) {
      FOpen = name;
    }
  }
  // Gives the new group its entry even before it has a link; if Add then fails, the next one tries
  // the same group.
  if (!FOpen.empty())
    FGroups[FOpen];
  return FOpen;
}

std::optional<TSessionLink> TSessionFontLinks::Add(const std::string& fullPath,
                                                   const std::string& target) {
  const std::string group = OpenGroup();
  if (group.empty())
    return std::nullopt;
  std::set<std::string>& names = FGroups[group];
  std::string name = LinkName(fullPath);
  // A second "a.ttf" in the group becomes "a (2).ttf".
  for (int copy = 2; names.contains(name); ++copy)
    name = LinkName(fullPath, " (" + std::to_string(copy) + ")");
  const int folder = ::openat(FFd, group.c_str(), kOpenFolder);
  // symlinkat does not look at the target, so the link can be made before the keeper holds the
  // copy it leads to.
  const bool linked = folder >= 0 && ::symlinkat(target.c_str(), folder, name.c_str()) == 0;
  if (folder >= 0)
    ::close(folder);
  if (!linked)
    return std::nullopt;
  names.insert(name);
  return TSessionLink{group, name};
}

bool TSessionFontLinks::Remove(const TSessionLink& link) {
  const auto group = FGroups.find(link.Group);
  if (group == FGroups.end())
    return true;
  if (const int folder = ::openat(FFd, link.Group.c_str(), kOpenFolder); folder >= 0) {
    ::unlinkat(folder, link.Name.c_str(), 0);
    ::close(folder);
  }
  group->second.erase(link.Name);
  if (!group->second.empty())
    return false;
  ::unlinkat(FFd, link.Group.c_str(), AT_REMOVEDIR);
  // Left set, FOpen would have OpenGroup hand out a group whose folder is gone.
  if (FOpen == link.Group)
    FOpen.clear();
  FGroups.erase(group);
  return true;
}

void TSessionFontLinks::MarkChanged() const {
  MarkFolderChanged(FFd);
}

std::vector<std::string> RemoveEveryLink(int fontFolderFd) {
  std::vector<std::string> removed;
  // Opening "." gives a read position of its own, and closedir then closes this descriptor and not
  // the caller's.
  const int top = ::openat(fontFolderFd, ".", kOpenFolder);
  DIR* entries = top < 0 ? nullptr : ::fdopendir(top);
  if (entries == nullptr) {
    if (top >= 0)
      ::close(top);
    return removed;
  }
  while (const dirent* entry = ::readdir(entries)) {
    const std::string name = entry->d_name;
    struct stat st {};
    if (name == "." || name == ".." ||
        ::fstatat(fontFolderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      continue;
    }
    if (S_ISLNK(st.st_mode)) {
      ::unlinkat(fontFolderFd, name.c_str(), 0);
    } else if (S_ISDIR(st.st_mode)) {
      RemoveLinksIn(fontFolderFd, name);
      removed.push_back(name);
    }
  }
  ::closedir(entries);
  return removed;
}

}  // namespace glyphdeck
