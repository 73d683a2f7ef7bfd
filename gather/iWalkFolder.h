// The depth-first walk of a folder tree, as the scan for dropped font files does it.
#pragma once

#include <functional>
#include <string>

namespace glyphdeck {

// An entry that is not a folder: its path, and whether it is a regular file (after links).
using TWalkFileEvent = std::function<void(const std::string& fileName, bool isFile, bool& abort)>;
// A subfolder, before it is entered.
using TWalkFolderEvent = std::function<void(const std::string& folderName, bool& abort)>;

// Walks folder depth-first and pre-order: every entry of each listing (hidden ones too, "."
// and ".." aside) in the order the file system gives them; a subfolder is reported to onFolder
// and walked where it is met, every other entry goes to onFile. Names are the walked folder,
// a "/" unless it ends with one, and the entry's name. Links to folders are followed, except
// to a folder that is being walked already (same device and inode), so a link loop ends. A
// folder that cannot be listed is passed over. False when a callback set abort; true when the
// walk ran to its end, also when there was nothing to walk. Exceptions from the callbacks pass
// on, with every listing that was open closed.
bool WalkFolder(const std::string& folder, const TWalkFileEvent& onFile,
                const TWalkFolderEvent& onFolder);

}  // namespace glyphdeck
