#include "iDroppedNames.h"

#include "iFileTimes.h"

namespace glyphdeck {

void TDroppedNames::AddDroppedName(const std::string& name) {
  const TPathInfo info = ReadPathInfo(name);
  if (info.IsFolder) {
    Folders.push_back(name);
  } else if (info.Exists) {
    Files.push_back(name);
  }
}

}  // namespace glyphdeck
