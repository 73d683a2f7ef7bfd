// The links in the session font folder: one folder per font file (named after a hash of its
// path), holding one symbolic link that leads to the file. Everything below the session font folder
// is reached through a descriptor of that folder and never through a symbolic link, so a link
// planted where a per-font folder belongs cannot make Glyphdeck delete anything elsewhere.
#pragma once

#include <string>
#include <vector>

namespace glyphdeck {

class TSessionFontLinks {
 public:
  // Opens the folder (which must be a real folder, not a link). Throws std::runtime_error
  // with the reason when it cannot.
  explicit TSessionFontLinks(std::string fontFolder);
  ~TSessionFontLinks();
  TSessionFontLinks(const TSessionFontLinks&) = delete;
  TSessionFontLinks& operator=(const TSessionFontLinks&) = delete;

  const std::string& Folder() const { return FFolder; }
  // The path of a per-font folder.
  std::string PathOf(const std::string& folderName) const { return FFolder + "/" + folderName; }

  // The per-font folder of a file (16 hex digits of the SHA-1 of its full path, so files of
  // the same name in different folders never meet).
  static std::string FolderName(const std::string& fullPath);
  // The link's own name: the file's name made valid UTF-8, so that the link's path survives
  // the trip through Qt's QString file names whatever bytes the real name holds, and cut to
  // the file system's name limit with its extension kept.
  static std::string LinkName(const std::string& fullPath);

  // Creates <folder>/<FolderName>/<LinkName> of fullPath, pointing at `target`; whatever is
  // in the way of the per-font folder is cleared as Remove clears it. Returns the link's
  // path, or an empty text when it cannot be made.
  std::string Add(const std::string& fullPath, const std::string& target);
  // Removes the symbolic links in the per-font folder, then the folder when that leaves it
  // empty. A symbolic link in the per-font folder's place is removed itself, not followed.
  void Remove(const std::string& folderName);
  // The per-font folders there are (real folders only).
  std::vector<std::string> FolderNames() const;
  // Moves the folder's time forward (see MarkFolderChanged).
  void MarkChanged() const;

 private:
  const std::string FFolder;
  int FFd;
};

}  // namespace glyphdeck
