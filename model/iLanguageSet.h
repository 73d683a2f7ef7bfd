// A font file's languages: fontconfig's codes, sorted, in one copy shared by every file of the
// same coverage. A real font covers a few hundred languages and most files of a collection
// cover the same ones, so a copy each would cost kilobytes a file.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace glyphdeck {

class TLanguageSet {
 public:
  using value_type = std::string;
  using const_iterator = std::vector<std::string>::const_iterator;
  using iterator = const_iterator;

  TLanguageSet() = default;
  // Codes sorted and without repeats.
  explicit TLanguageSet(std::vector<std::string> codes);

  const_iterator begin() const { return Codes().begin(); }
  const_iterator end() const { return Codes().end(); }
  std::size_t size() const { return Codes().size(); }
  bool empty() const { return Codes().empty(); }
  const std::vector<std::string>& Codes() const;
  // Whether both share one copy.
  bool SharesCodesWith(const TLanguageSet& other) const { return FCodes == other.FCodes; }

  bool operator==(const TLanguageSet& other) const { return Codes() == other.Codes(); }

 private:
  std::shared_ptr<const std::vector<std::string>> FCodes;
};

// The sets met so far, so that an equal set met again shares the first one's copy.
class TLanguageSets {
 public:
  TLanguageSet Share(const TLanguageSet& set);

 private:
  std::unordered_map<std::string, TLanguageSet> FSets;  // by the codes joined with blanks
};

}  // namespace glyphdeck
