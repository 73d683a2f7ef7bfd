// The session's font families, each with the number of its sources: the fonts the system had
// when the table first looked, and every file added since. A family brought by two files, or
// by a file and a system font, stays until its last source goes.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glyphdeck {

class TSessionFamilies {
 public:
  // Families are told apart without regard to case, as Qt tells them apart.
  explicit TSessionFamilies(const QStringList& systemFamilies);

  // Counts the families of a file that was added; returns those the session had no font of
  // before, as UTF-8, sorted without regard to case.
  std::vector<std::string> Add(const QStringList& families);
  // Takes back an Add; returns true when none of these families has a source left.
  bool Remove(const QStringList& families);
  // Every family, as UTF-8, sorted without regard to case.
  const std::vector<std::string>& Names();

 private:
  struct TFamily {
    QString Name;  // as its first source spelt it
    int Sources;
  };

  // A file that holds several faces of one family is one source of it.
  static std::vector<QString> Keys(const QStringList& families);

  std::map<QString, TFamily> FFamilies;  // by case-folded name, so in Qt's caseless order
  std::optional<std::vector<std::string>> FNames;
};

}  // namespace glyphdeck
