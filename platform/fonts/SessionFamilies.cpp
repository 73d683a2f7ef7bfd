/*
 * Counts the sources of each family under its case-folded name, so spellings that differ only in
 * case share an entry. Adding and removing reduce a file's families to the same distinct keys, so
 * each file counts once both ways. The name list is built on request and dropped when a family
 * appears or disappears.
 */
#include "SessionFamilies.h"

#include <algorithm>

namespace glyphdeck {

TSessionFamilies::TSessionFamilies(const QStringList& systemFamilies) {
  for (const QString& family : systemFamilies)
    FFamilies.try_emplace(family.toCaseFolded(), TFamily{family, 1});
}

std::vector<QString> TSessionFamilies::Keys(const QStringList& families) {
  std::vector<QString> keys;
  for (const QString& family : families)
    keys.push_back(family.toCaseFolded());
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

std::vector<std::string> TSessionFamilies::Add(const QStringList& families) {
  std::vector<std::string> added;
  for (const QString& key : Keys(families)) {
    // A new entry starts at 0 because the increment below counts this file: a new family ends at
    // 1, a system family goes from 1 to 2.
    const auto [found, isNew] = FFamilies.try_emplace(key, TFamily{QString(), 0});
    if (isNew) {
      found->second.Name = *std::find_if(families.begin(), families.end(),
                                         [&](const QString& f) { return f.toCaseFolded() == key; });
      added.push_back(found->second.Name.toStdString());
      FNames.reset();
    }
    ++found->second.Sources;
  }
  return added;
}

bool TSessionFamilies::Remove(const QStringList& families) {
  bool gone = true;
  for (const QString& key : Keys(families)) {
    const auto found = FFamilies.find(key);
    if (found == FFamilies.end())
      continue;
    if (--found->second.Sources > 0) {
      gone = false;
    } else {
      FFamilies.erase(found);
      FNames.reset();
    }
  }
  return gone;
}

// The reference holds only until an Add or Remove changes the set of families, which destroys the
// list.
const std::vector<std::string>& TSessionFamilies::Names() {
  if (!FNames) {
    auto& names = FNames.emplace();
    names.reserve(FFamilies.size());
    for (const auto& [key, family] : FFamilies)
      names.push_back(family.Name.toStdString());
  }
  return *FNames;
}

}  // namespace glyphdeck
