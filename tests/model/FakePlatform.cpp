/*
 * Keeps a font table in memory: adding a path that Fonts knows makes its families part of the
 * screen's list, next to the installed ones, until it is removed. Calls logs every add and remove,
 * even one without effect. An added path has to stay in Fonts, since listing throws otherwise.
 */
#include "FakePlatform.h"

#include <strings.h>
#include <algorithm>

namespace glyphdeck::test {

int FakeFontTable::AddFontResource(const std::string& path) {
  Calls.push_back("add " + path);
  const auto it = Fonts.find(path);
  if (it == Fonts.end())
    return 0;
  FAdded.insert(path);
  return static_cast<int>(it->second.size());
}

void FakeFontTable::RemoveFontResource(const std::string& path) {
  Calls.push_back("remove " + path);
  if (const auto it = FAdded.find(path); it != FAdded.end())
    FAdded.erase(it);
}

std::vector<std::string> FakeFontTable::ScreenFonts() {
  std::vector<std::string> families = Installed;
  for (const auto& path : FAdded) {
    for (const auto& family : Fonts.at(path)) {
      // Names that differ only in case are one family, and the spelling met first stays.
      const bool known = std::any_of(families.begin(), families.end(), [&](const std::string& f) {
        return ::strcasecmp(f.c_str(), family.c_str()) == 0;
      });
      if (!known)
        families.push_back(family);
    }
  }
  std::sort(families.begin(), families.end(), [](const std::string& a, const std::string& b) {
    return ::strcasecmp(a.c_str(), b.c_str()) < 0;
  });
  return families;
}

}  // namespace glyphdeck::test
