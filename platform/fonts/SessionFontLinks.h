// The links in the session font folder, in group folders of up to kLinksPerGroup links each,
// so that the session's other programs read a fontconfig cache per group rather than per font.
// The files added together (in one turn of the event loop: a batch) fill groups of their own;
// a group takes no more links once it is sealed, so that an addition never has fontconfig
// read again more fonts than one group holds. Everything below the session font folder is
// reached through a descriptor of that folder and never through a symbolic link, so a link
// planted where a group folder belongs cannot make Glyphdeck delete anything elsewhere.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace glyphdeck {

inline constexpr std::size_t kLinksPerGroup = 64;

// A link: its group folder's name in the session font folder and its own name there.
struct TSessionLink {
  std::string Group;
  std::string Name;
};

class TSessionFontLinks {
 public:
  // Opens the folder (which must be a real folder, not a link). Throws TStartRefusal
  // with the reason when it cannot.
  explicit TSessionFontLinks(std::string fontFolder);
  ~TSessionFontLinks();
  TSessionFontLinks(const TSessionFontLinks&) = delete;
  TSessionFontLinks& operator=(const TSessionFontLinks&) = delete;

  const std::string& Folder() const { return FFolder; }
  int Descriptor() const { return FFd; }
  // The path of a group folder.
  std::string PathOf(const std::string& group) const { return FFolder + "/" + group; }

  // The link's own name: the file's name made valid UTF-8, so that the link's path survives
  // the trip through Qt's QString file names whatever bytes the real name holds, with "_"
  // before a leading "." (fontconfig passes over names that begin with one), and cut to the
  // file system's name limit with the suffix (which tells apart links of the same name in a
  // group) and the extension kept.
  static std::string LinkName(const std::string& fullPath, const std::string& suffix = {});

  // Creates a link named after fullPath, pointing at `target`, in the open group (a new one
  // when there is none or it is full). Returns nothing when it cannot be made.
  std::optional<TSessionLink> Add(const std::string& fullPath, const std::string& target);
  // Removes the link, and its group folder when that leaves it empty. Returns whether the
  // group is gone.
  bool Remove(const TSessionLink& link);
  // Has the next addition open a new group.
  void Seal() { FOpen.clear(); }
  // Moves the folder's time forward (see MarkFolderChanged).
  void MarkChanged() const;

 private:
  std::string OpenGroup();

  const std::string FFolder;
  int FFd;
  std::map<std::string, std::set<std::string>> FGroups;  // the links of each group
  std::string FOpen;  // the group that takes additions; empty once sealed
  unsigned FLastGroup = 0;
};

// Removes every symbolic link in the group folders of the open session font folder, and the
// folders, never following a link; returns the names of the folders removed. What a planted
// link stands in the place of a folder is removed itself.
std::vector<std::string> RemoveEveryLink(int fontFolderFd);

}  // namespace glyphdeck
