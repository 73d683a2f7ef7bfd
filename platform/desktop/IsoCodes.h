// The names of languages and territories from the iso-codes package: its tables, in English,
// and their translations, gettext catalogues in the system's locale folder.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace glyphdeck {

class TGettextCatalog;

class TIsoCodes {
 public:
  // The package's tables in jsonFolder, its catalogues below localeFolder.
  TIsoCodes(const std::string& jsonFolder, std::string localeFolder);
  ~TIsoCodes();
  TIsoCodes(const TIsoCodes&) = delete;
  TIsoCodes& operator=(const TIsoCodes&) = delete;

  // The English name of the language of an ISO 639 code of two or three letters, in any case;
  // empty where the tables have none, or where the code names no language ("und", "zxx").
  std::string LanguageName(std::string_view code) const;
  // The English name of the territory of an ISO 3166 code of two letters, in any case.
  std::string TerritoryName(std::string_view code) const;

  // Those names translated into the language of a locale folder's name ("ja", "pt_BR");
  // empty where there is no translation there.
  std::string TranslatedLanguageName(std::string_view code, const std::string& locale) const;
  std::string TranslatedTerritoryName(std::string_view code, const std::string& locale) const;

 private:
  struct TName {
    std::string English;
    std::string Domain;  // the catalogues' name, that of the table it came from
  };
  std::string Translated(const std::map<std::string, TName>& names, std::string_view code,
                         const std::string& locale) const;

  std::string FLocaleFolder;
  std::map<std::string, TName> FLanguages;  // by lower-case code
  std::map<std::string, TName> FTerritories;
  // By domain and locale, read when first asked for.
  mutable std::map<std::string, std::unique_ptr<TGettextCatalog>> FCatalogs;
};

// Where the system's iso-codes package puts its tables, and the system its catalogues.
inline constexpr char kSystemIsoCodesTables[] = "/usr/share/iso-codes/json";
inline constexpr char kSystemLocaleFolder[] = "/usr/share/locale";

}  // namespace glyphdeck
