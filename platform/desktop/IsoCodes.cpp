/*
 * Builds maps from lower-case codes to English names out of the JSON tables, and translates those
 * names through gettext catalogues. The constructor reads the tables, and a table that cannot be
 * read adds no names. Each name remembers the domain of its table, because the English text is the
 * key into that domain's catalogue. Catalogues are opened at the first translation that needs them
 * and then kept.
 */
#include "IsoCodes.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "GettextCatalog.h"
#include "model/iFileIO.h"

namespace glyphdeck {
namespace {

// The largest table, ISO 639-3's, holds some 1.5 MiB.
constexpr std::size_t kTableLimit = std::size_t{32} << 20;

// Changes ASCII letters only, whatever the process's locale; the maps' keys and the looked-up
// codes both pass through here, so they match in any case.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// For "639-3" it reads iso_639-3.json and takes the array under the key "639-3". A missing file,
// broken JSON or another structure gives an empty array.
QJsonArray Table(const std::string& jsonFolder, const std::string& standard) {
  std::string bytes;
  bool missing = false;
  if (!ReadWholeFile(jsonFolder + "/iso_" + standard + ".json", bytes, missing, kTableLimit))
    return {};
  return QJsonDocument::fromJson(QByteArray::fromStdString(bytes))
      .object()
      .value(QString::fromStdString(standard))
      .toArray();
}

// Empty when the key is missing or its value is no string.
std::string Text(const QJsonObject& entry, const char* key) {
  return entry.value(QLatin1String(key)).toString().toStdString();
}

// The common name where the table gives one ("Taiwan" beside "Taiwan, Province of China").
std::string NameOf(const QJsonObject& entry) {
  const std::string common = Text(entry, "common_name");
  return common.empty() ? Text(entry, "name") : common;
}

}  // namespace

TIsoCodes::TIsoCodes(const std::string& jsonFolder, std::string localeFolder)
    : FLocaleFolder(std::move(localeFolder)) {
  // ISO 639-3 names the languages one by one; 639-2 adds the collective codes ("ber").
  for (const char* standard : {"639-3", "639-2"}) {
    // The file name of the catalogues without ".mo", such as "iso_639-3".
    const std::string domain = std::string("iso_") + standard;
    for (const QJsonValue value : Table(jsonFolder, standard)) {
      const QJsonObject entry = value.toObject();
      // The special codes, "und" (undetermined) and the like, name no language.
      if (Text(entry, "scope") == "S" || Text(entry, "type") == "S")
        continue;
      // A language with both codes is entered twice, under "de" and under "deu"; an entry without
      // a two-letter code only once.
      for (const char* key : {"alpha_2", "alpha_3"}) {
        const std::string code = Text(entry, key);
        // emplace leaves an existing key alone, so for a code in both tables the name and domain
        // of 639-3, read first, win.
        if (!code.empty() && Text(entry, "alpha_3") != "und")
          FLanguages.emplace(Lower(code), TName{NameOf(entry), domain});
      }
    }
  }
  for (const QJsonValue value : Table(jsonFolder, "3166-1")) {
    const QJsonObject entry = value.toObject();
    FTerritories.emplace(Lower(Text(entry, "alpha_2")), TName{NameOf(entry), "iso_3166-1"});
  }
}

// Defined here, where TGettextCatalog is complete: the header only declares it, and the unique_ptr
// needs the whole type to delete it.
TIsoCodes::~TIsoCodes() = default;

std::string TIsoCodes::LanguageName(std::string_view code) const {
  const auto found = FLanguages.find(Lower(code));
  return found == FLanguages.end() ? std::string() : found->second.English;
}

std::string TIsoCodes::TerritoryName(std::string_view code) const {
  const auto found = FTerritories.find(Lower(code));
  return found == FTerritories.end() ? std::string() : found->second.English;
}

std::string TIsoCodes::TranslatedLanguageName(std::string_view code,
                                              const std::string& locale) const {
  return Translated(FLanguages, code, locale);
}

std::string TIsoCodes::TranslatedTerritoryName(std::string_view code,
                                               const std::string& locale) const {
  return Translated(FTerritories, code, locale);
}

// For "DE" and "ja" it finds the entry "de", opens ja/LC_MESSAGES/iso_639-3.mo below the locale
// folder and looks up the English name there. The locale must match a folder's name exactly:
// "pt_BR" does not fall back to "pt".
std::string TIsoCodes::Translated(const std::map<std::string, TName>& names,
                                  std::string_view code, const std::string& locale) const {
  const auto found = names.find(Lower(code));
  // A locale names one folder of the locale folder.
  if (found == names.end() || locale.empty() || locale.front() == '.' ||
      locale.find('/') != std::string::npos)
    return {};
  const TName& name = found->second;
  // Creates an empty slot on the first request for this domain and locale. This const method
  // changes the map without a lock, so calls on one object must not run at the same time.
  std::unique_ptr<TGettextCatalog>& catalog = FCatalogs[name.Domain + "/" + locale];
  // A catalogue that could not be read is kept as an empty one, so its file is not tried again.
  if (!catalog) {
    catalog = std::make_unique<TGettextCatalog>(FLocaleFolder + "/" + locale + "/LC_MESSAGES/" +
                                                name.Domain + ".mo");
  }
  return catalog->Translate(name.English);
}

}  // namespace glyphdeck
