/*
 * Answers font table calls from memory. An added path that Fonts knows goes into FAdded, and the
 * screen fonts are rebuilt from that set and Installed on each request. Add and remove calls are
 * logged even when they change nothing.
 */
#include "FakePlatform.h"

#include <strings.h>
#include <algorithm>

namespace glyphdeck::test {
namespace {

bool CaselessLess(const std::string& a, const std::string& b) {
  return ::strcasecmp(a.c_str(), b.c_str()) < 0;
}

bool Holds(const std::vector<std::string>& families, const std::string& family) {
  return std::any_of(families.begin(), families.end(), [&](const std::string& f) {
    return ::strcasecmp(f.c_str(), family.c_str()) == 0;
  });
}

}  // namespace

TAddedFonts FakeFontTable::AddFontResource(const std::string& path) {
  Calls.push_back("add " + path);
  const auto it = Fonts.find(path);
  if (it == Fonts.end())
    return {};
  // Taken before the insert, or the file's own families would already count as present.
  const std::vector<std::string> before = ScreenFonts();
  FAdded.insert(path);
  TAddedFonts added{static_cast<int>(it->second.size()), {}};
  for (const auto& family : it->second) {
    // A file listing "A" and "a" counts two fonts but brings at most one new family.
    if (!Holds(before, family) && !Holds(added.NewFamilies, family))
      added.NewFamilies.push_back(family);
  }
  std::sort(added.NewFamilies.begin(), added.NewFamilies.end(), CaselessLess);
  return added;
}

void FakeFontTable::RemoveFontResource(const std::string& path) {
  Calls.push_back("remove " + path);
  // Erasing by iterator drops a single entry, so a path added twice needs two removals.
  if (const auto it = FAdded.find(path); it != FAdded.end())
    FAdded.erase(it);
}

std::vector<std::string> FakeFontTable::ScreenFonts() {
  std::vector<std::string> families = Installed;
  for (const auto& path : FAdded) {
    for (const auto& family : Fonts.at(path)) {
      if (!Holds(families, family))
        families.push_back(family);
    }
  }
  std::sort(families.begin(), families.end(), CaselessLess);
  return families;
}

}  // namespace glyphdeck::test
