/*
 * Decides by a single ReadPathInfo per name, asking for a folder first, so Files receives whatever
 * else exists, not just regular files.
 */
#include "iDroppedNames.h"

#include "model/iFileTimes.h"

namespace glyphdeck {

void TDroppedNames::AddDroppedName(const std::string& name) {
  const TPathInfo info = ReadPathInfo(name);
  if (info.IsFolder) {
    Folders.push_back(name);
  } else if (info.Exists) {
    Files.push_back(name);
  }
}

TDroppedNames SortDroppedNames(const std::vector<std::string>& names) {
  TDroppedNames dropped;
  for (const std::string& name : names)
    dropped.AddDroppedName(name);
  return dropped;
}

}  // namespace glyphdeck
