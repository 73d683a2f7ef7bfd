/*
 * Holds each code list behind a shared pointer, null for an empty set, and finds equal sets again
 * by a joined-string key.
 */
#include "iLanguageSet.h"

namespace glyphdeck {

TLanguageSet::TLanguageSet(std::vector<std::string> codes)
    : FCodes(codes.empty() ? nullptr
                           : std::make_shared<const std::vector<std::string>>(std::move(codes))) {}

const std::vector<std::string>& TLanguageSet::Codes() const {
  // Static, so that references and iterators into an empty set outlive the call.
  static const std::vector<std::string> none;
  return FCodes != nullptr ? *FCodes : none;
}

TLanguageSet TLanguageSets::Share(const TLanguageSet& set) {
  if (set.empty())
    return set;
  std::string key;
  for (const std::string& code : set)
    key.append(code).push_back(' ');
  return FSets.try_emplace(std::move(key), set).first->second;
}

}  // namespace glyphdeck
